// Ending treaties, and what the allies do about it.
#pragma once

namespace qor {

/// `instigator` is the nation that urged it, or `none`.
void break_treaty(int breaker, int victim, int instigator);
void activate_allies(int victim, int aggressor);
void cancel_alliance(int nation, int ally);
void send_units_home_after_alliance(int nation, int former_ally);

} // namespace qor
