// A line of text that takes no input, drawn in `qx_radio_font` over the dialog's own picture.
#pragma once

#include "klomb/controls/dlg_control.h"

#include <string>
#include <string_view>

namespace qor {

enum class StaticFrame { None = 0, Plain = 1, Sunken = 2, Raised = 4 };

/// Makes the window of a plain `DlgControl` that is attached to its dialog.
host::WindowId QXInitStatic(const Rect& rect, DlgControl& control, std::string_view text, StaticFrame frame);

void QXStaticSetText(host::WindowId label, std::string_view text);
std::string QXStaticGetText(host::WindowId label);
void QXStaticSetFrame(host::WindowId label, StaticFrame frame);
StaticFrame QXStaticGetFrame(host::WindowId label);

} // namespace qor
