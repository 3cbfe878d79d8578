// The window that tells the player why the program has to end. It leans on as little as it can: neither the program's
// windows nor its fonts, since those may be what is broken.
#pragma once

#include <string>

namespace qor::host {

/// Shows `text` under `caption`, both in UTF-8, with a button to close it, and returns once the player has. The host's
/// message box serves while the host runs; before it runs, or without the fonts of its windows, the desktop's own box.
/// While message boxes are intercepted the interceptor answers, and on the headless back end nothing is shown.
void show_report_window(const std::string& caption, const std::string& text);

} // namespace qor::host
