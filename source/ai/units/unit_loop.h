// Moving a computer nation's units.
#pragma once

namespace qor {

void move_ai_units();
void think_active_unit();

/// The type's role, except that a settler marked for work is a `GoalKind::Worker`.
int effective_unit_role(int unit);

/// Sends loaded computer transports within reach to a city that stands empty.
void send_transports_to_city(int city);

} // namespace qor
