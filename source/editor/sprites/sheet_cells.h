// The cells of the art sheets that the sprite editor can change, family by family, and the picture each one holds.
#pragma once

#include "base/geometry.h"
#include "editor/sprites/sprite_editor.h"

namespace qor {

inline constexpr Size sheet_size{640, 480};

struct SheetCell {
    Rect rect;
    Sprite* picture = nullptr; ///< Null for a cell that the game does not use.
};

int sheet_cell_count(SheetKind kind);
/// Cells are numbered from 0, in the order in which the import window shows them.
SheetCell sheet_cell(SheetKind kind, int number);

/// The outline of a map square that helps to place a picture of this kind; null when there is none.
const Sprite* cell_guide(SheetKind kind);

} // namespace qor
