// Carries out the player's commands, whether they come from the menu bar or from a key.
#pragma once

#include "shell/commands/command_ids.h"

namespace qor {

/// A menu item was chosen. In cheat mode, Shift gives some items another meaning. Only the item matters.
void dispatch_menu_command(MenuId menu, Command item);

/// The command's plain meaning. Those of the Cheat menu do nothing outside cheat mode.
void run_command(Command command);

/// True when the command reaches a routine: one of the shell's own, a topic of the encyclopedia, or the action that the
/// program plugged in. A menu item for which this is false would do nothing.
bool has_command_routine(Command command);

} // namespace qor
