// The host's own side of cursors.
#pragma once

#include "host/input/cursor.h"

namespace qor::host {

/// Tells the back end of a change. Cursors that were set and replaced since the last call are never seen.
void update_cursor_display();
void forget_cursors();

std::string_view stock_cursor_text(StockCursor which);

} // namespace qor::host
