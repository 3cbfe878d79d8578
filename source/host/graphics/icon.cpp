#include "host/graphics/icon.h"

#include "host/backend.h"
#include "host/graphics/look.h"
#include "host/graphics/screen.h"
#include "host/handle_table.h"

namespace qor::host {
namespace {

using Icons = HandleTable<IconId, GlyphPicture>;

/// A little window.
void draw_stock_icon(Painter& painter, Point corner)
{
    const Rect window = Rect{2, 4, 30, 28}.moved(corner);
    painter.fill(window, Look::Paper);
    painter.fill({window.left, window.top, window.right, window.top + 6}, Look::Selection);
    painter.frame(window, Look::Outline);
    for (int y = window.top + 10; y < window.bottom - 3; y += 4)
        painter.line({window.left + 4, y}, {window.right - 4, y}, Look::Shadow);
}

} // namespace

IconId create_icon(std::string_view text)
{
    auto picture = parse_glyph_picture(text);
    return picture ? lasting<Icons>().add(std::move(*picture)) : IconId{};
}

void destroy_icon(IconId icon)
{
    lasting<Icons>().remove(icon);
}

void forget_icons()
{
    lasting<Icons>().clear();
}

void draw_icon(Painter& painter, IconId icon, Point corner)
{
    if (const GlyphPicture* picture = lasting<Icons>().find(icon))
        picture->draw(painter, corner);
    else
        draw_stock_icon(painter, corner);
}

void set_desktop_icon(IconId icon)
{
    if (const GlyphPicture* picture = lasting<Icons>().find(icon); picture && is_running())
        backend().set_icon(*picture);
}

} // namespace qor::host
