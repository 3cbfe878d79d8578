// What the standard controls have in common. Each is a child window; `set_procedure` puts another procedure in front
// of its own. A control notifies its parent with a Command message. Routines given a window that is dead, or is not a
// control of their kind, do nothing and answer 0, an empty text or "no line".
#pragma once

#include "base/geometry.h"
#include "host/handle.h"
#include "host/text/font.h"
#include "host/windows/scroll_bar.h"

#include <string>
#include <string_view>

namespace qor::host {

struct ControlSpec {
    WindowId parent = {};
    Rect rect = {}; ///< With the border, in the parent's client area.
    int id = 0;
    bool visible = true;
    FontRef font = {};           ///< None for the interface font.
    std::string class_name = {}; ///< A tag for the creator's own use.
};

/// The control keeps the font alive. None means the interface font.
void set_control_font(WindowId control, FontRef font);

/// Its state is read and set with the routines of host/windows/scroll_bar.h.
WindowId create_scroll_bar(const ControlSpec& wanted, Axis axis);

/// Shows its title, wrapped, on the dialog colour, and lets the mouse through.
WindowId create_static_text(const ControlSpec& wanted, std::string_view text);
void set_static_text(WindowId control, std::string_view text);

} // namespace qor::host
