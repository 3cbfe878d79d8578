#include "host/dialogs/report_window.h"

#include "base/strings.h"
#include "host/backend.h"
#include "host/dialogs/message_box.h"
#include "host/text/font.h"

namespace qor::host {

void show_report_window(const std::string& caption, const std::string& text)
{
    const MessageBoxSpec box{.caption = from_utf8(caption), .text = from_utf8(text), .icon = BoxIcon::Stop};
    if (message_boxes_intercepted()) {
        show_message_box(box);
        return;
    }
    if (!is_running()) {
        show_lone_desktop_box(caption, text);
        return;
    }
    if (backend_kind() == BackendKind::Headless)
        return;
    // Without its fonts the host's own box would end the program before it is seen.
    if (interface_fonts_available())
        show_message_box(box);
    else
        backend().show_desktop_box(caption, text);
}

} // namespace qor::host
