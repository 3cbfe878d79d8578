// The high council's call on the player, every fifty turns when the option is on.
#pragma once

namespace qor {

/// Names a city of the viewing nation, and opens the council if the player accepts.
void summon_council_when_due();

} // namespace qor
