// The small pictures of the message box and the file chooser, drawn in the static colours.
#pragma once

#include "host/dialogs/message_box.h"
#include "host/graphics/painter.h"

namespace qor::host {

constexpr int box_icon_size = 34;
void draw_box_icon(Painter& painter, BoxIcon icon, Point corner);

enum class EntryIcon { File, Folder, ParentFolder };
constexpr Size entry_icon_size{15, 13};
void draw_entry_icon(Painter& painter, EntryIcon icon, Point corner);

} // namespace qor::host
