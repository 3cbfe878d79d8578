// The table through which menus and keys reach the screens and editors that lie above the shell. The program fills it;
// a command without an action does nothing. Actions that concern a nation take `viewing_nation`.
//
//     set_command_action(Command::TradeReport, [] { show_trade_report(viewing_nation); });
//
// These commands need an action:
// - ViewPalace, FindCity and Revolution;
// - Council, CheatCouncil, the six advisors' reports, WondersReport, TopCities and Demographics;
// - all of the Cheat and Editor menus, and CheatRepeatTerrain. The shell has already tested for cheat mode.
// The shell carries out the others itself, or through `screens()` and `shell_hooks()`.
#pragma once

#include "shell/commands/command_ids.h"

#include <functional>

namespace qor {

using CommandAction = std::function<void()>;

/// Replaces the command's action; an empty one removes it. `reset_process_state` empties the table.
void set_command_action(Command command, CommandAction action);
bool has_command_action(Command command);
void run_command_action(Command command);

} // namespace qor
