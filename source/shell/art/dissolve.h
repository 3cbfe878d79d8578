// Bringing a picture to the screen cell by cell.
#pragma once

#include "base/geometry.h"

#include <optional>

namespace qor {

class GameWin;

/// A sweep has a ragged front.
enum class Dissolve { FromLeft = 1, FromRight = 2, FromBottom = 3, FromTop = 4, Random = 5 };

/// Copies `rect` (or all) of the window's port to the screen in squares of `cell` pixels, in about half a second; a
/// strip that no whole cell covers is left out. Takes no input. False when `cell` is no size.
bool dissolve_rect(GameWin& window, std::optional<Rect> rect, int cell, Dissolve order);

} // namespace qor
