// The look that frames, menus and standard controls share: colours by role, edges and small symbols.
#pragma once

#include "host/graphics/painter.h"
#include "host/graphics/palette.h"

namespace qor::host {

namespace Look {
inline constexpr Pixel Face = Color::LightGrey;
inline constexpr Pixel Highlight = Color::White;
inline constexpr Pixel Shadow = Color::Grey;
inline constexpr Pixel Outline = Color::Black;
inline constexpr Pixel Text = Color::Black;
inline constexpr Pixel DisabledText = Color::Grey;
inline constexpr Pixel Paper = Color::White;
inline constexpr Pixel Selection = Color::Navy;
inline constexpr Pixel SelectedText = Color::White;
inline constexpr Pixel Desktop = Color::Black;
} // namespace Look

enum class Direction { Up, Down, Left, Right };

/// Two pixels wide, just inside `rect`.
void draw_raised_edge(Painter& painter, Rect rect);
/// A blank push button that fills `rect`.
void draw_button_face(Painter& painter, Rect rect, bool pressed);
/// A small solid triangle in the middle of `rect`.
void draw_arrow(Painter& painter, Rect rect, Direction direction, Pixel color);

} // namespace qor::host
