// Draws what is neither a control nor the list: a popup's frame, title, text, pictures and the labels of its fields.
#pragma once

#include "shell/popup/popup_layout.h"

namespace qor {

/// `backdrop`, when given, shows through in place of the background colour.
void paint_popup(GRPort& port, const PopupContent& popup, const PopupLayout& layout, const GRPort* backdrop);

} // namespace qor
