// Keeps the menu bar in step with the game: which items are shown, enabled and ticked, and what they say.
#pragma once

#include "model/text/label_ids.h"
#include "shell/commands/command_ids.h"

namespace qor {

/// Due whenever the active unit, the view mode, cheat mode or scenario editing changes. True when a bar was redrawn.
bool update_menu_state();

/// The Cheat and Editor menus alone.
void update_cheat_menus();

/// Gives the item the label's text, with its markers replaced.
void set_menu_item_label(Command item, Label label, bool disabled);

/// Cheat mode is on, in a scenario that has a folder of its own.
bool is_scenario_editing();

} // namespace qor
