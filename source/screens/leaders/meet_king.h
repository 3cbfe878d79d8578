// The foreign-leader screen: a throne room that fills the display behind the popups of a meeting. It has no loop of
// its own, and the talks go on without it when it is switched off or its pictures are missing.
#pragma once

#include "engine/outside/screens.h"

namespace qor {

void open_meet_king(int player, int other);
void set_king_mood(LeaderMood mood);
void close_meet_king();

} // namespace qor
