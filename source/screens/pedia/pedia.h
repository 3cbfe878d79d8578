// The encyclopedia. A request goes to the outside encyclopedia program where one is installed, and otherwise to the
// game's own pages (fact_pages.h).
#pragma once

#include "engine/outside/screens.h"
#include "shell/commands/command_ids.h"

namespace qor {

/// `topic` is one of the encyclopedia's commands, and `index` a row of its rule table, or `none` to let the player
/// pick. Terrain, concepts and controls have no pages in the game itself.
void open_pedia(Command topic, int index);
void open_pedia(PediaKind kind, int index);

} // namespace qor
