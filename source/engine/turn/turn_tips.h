// The tutorial tips that come with a turn or a unit.
#pragma once

namespace qor {

/// First the high council's call when it is due, then the tips of the turn.
void council_and_tutorial_tips();

/// For a unit that is about to ask the player for orders.
void unit_tutorial_tips(int unit);

/// Shows nothing more once it has shown a tip, until `allow_settler_tip`.
void settler_tutorial_tips(int unit);
void allow_settler_tip();

} // namespace qor
