// The three ways in which the rules and the shell reach the screens and editors above them. To connect a new screen,
// add a line under its heading in the file named.
#pragma once

#include "engine/outside/screens.h"
#include "shell/shell_hooks.h"

#include <memory>

namespace qor {

/// plug_in_screens.cpp: what the rules open and refresh.
std::unique_ptr<Screens> make_screens();

/// plug_in_hooks.cpp: what the shell itself needs.
std::unique_ptr<ShellHooks> make_shell_hooks();

/// plug_in_commands.cpp: what the menus and keys do.
void plug_in_commands();

} // namespace qor
