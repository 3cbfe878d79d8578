// Icons: the pictures that stand for minimised windows.
#pragma once

#include "host/graphics/painter.h"
#include "host/handle.h"

#include <string_view>

namespace qor::host {

/// From text as described in glyph_picture.h; none when it is malformed.
IconId create_icon(std::string_view text);
void destroy_icon(IconId icon);
/// With no icon, draws the stock one.
void draw_icon(Painter& painter, IconId icon, Point corner);
/// Shows the icon on the desktop's task bar too.
void set_desktop_icon(IconId icon);

} // namespace qor::host
