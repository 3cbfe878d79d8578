#include "host/graphics/look.h"

#include <algorithm>

namespace qor::host {

void draw_raised_edge(Painter& painter, Rect rect)
{
    painter.bevel(rect, Look::Highlight, Look::Outline);
    painter.bevel(rect.inflated(-1, -1), Look::Face, Look::Shadow);
}

void draw_button_face(Painter& painter, Rect rect, bool pressed)
{
    painter.fill(rect, pressed ? Pixel{Color::MediumGrey} : Pixel{Look::Face});
    if (pressed)
        painter.bevel(rect, Look::Outline, Look::Highlight);
    else
        draw_raised_edge(painter, rect);
}

void draw_arrow(Painter& painter, Rect rect, Direction direction, Pixel color)
{
    const int depth = std::clamp(std::min(rect.width(), rect.height()) / 4, 2, 5);
    const Point middle{rect.left + (rect.width() - 1) / 2, rect.top + (rect.height() - 1) / 2};
    const bool tip_first = direction == Direction::Up || direction == Direction::Left;
    for (int i = 0; i < depth; ++i) {
        const int reach = tip_first ? i : depth - 1 - i;
        const int along = i - (tip_first ? depth : depth - 1) / 2;
        if (direction == Direction::Up || direction == Direction::Down)
            painter.fill(Rect::from_size(middle.x - reach, middle.y + along, 2 * reach + 1, 1), color);
        else
            painter.fill(Rect::from_size(middle.x + along, middle.y - reach, 1, 2 * reach + 1), color);
    }
}

} // namespace qor::host
