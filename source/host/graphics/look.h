// The look that frames, menus and standard controls share: colours by role, edges and small symbols.
#pragma once

#include "host/graphics/painter.h"
#include "host/graphics/palette.h"

namespace qor::host {

struct Look {
    enum : Pixel {
        Face = Color::LightGrey,
        Highlight = Color::White,
        Shadow = Color::Grey,
        Outline = Color::Black,
        Text = Color::Black,
        DisabledText = Color::Grey,
        Paper = Color::White,
        Selection = Color::Navy,
        SelectedText = Color::White,
        Desktop = Color::Black,
    };
};

enum class Direction { Up, Down, Left, Right };

/// Two pixels wide, just inside `rect`.
void draw_raised_edge(Painter& painter, Rect rect);
/// A blank push button that fills `rect`.
void draw_button_face(Painter& painter, Rect rect, bool pressed);
/// A small solid triangle in the middle of `rect`.
void draw_arrow(Painter& painter, Rect rect, Direction direction, Pixel color);

} // namespace qor::host
