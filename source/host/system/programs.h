// Starting other programs, such as an outside reader for the encyclopaedia's pages.
#pragma once

#include <string_view>

namespace qor::host {

/// Starts a program and does not wait for it. No shell is involved: blanks separate the words, and double quotes keep
/// blanks inside one. The program is sought case-blind in the current folder, then on the search path.
bool start_program(std::string_view command_line);
bool last_started_program_runs();

} // namespace qor::host
