// The mouse cursor.
#pragma once

#include "host/handle.h"

#include <string_view>

namespace qor::host {

enum class StockCursor { Arrow, Hourglass, IBeam, SizeHorizontal, SizeVertical, SizeFalling, SizeRising };

CursorId stock_cursor(StockCursor which);
/// From text as described in graphics/glyph_picture.h; none when it is malformed. The same text gives the same
/// cursor, so a caller may load a resource again and again without destroying it.
CursorId create_cursor(std::string_view text);
/// Stock cursors are never destroyed.
void destroy_cursor(CursorId cursor);

/// No cursor hides the pointer. Returns the previous one.
CursorId set_cursor(CursorId cursor);
CursorId current_cursor();
/// Raises or lowers the display count and returns it; the cursor shows while it is 0 or more.
int show_cursor(bool show);

} // namespace qor::host
