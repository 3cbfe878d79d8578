// War and peace as the computer nations make them, turn by turn and on contact.
#pragma once

namespace qor {

void make_contact(int nation, int other, int x, int y);
void run_foreign_policy_turn(int nation);
void demand_ally_help(int victim, int aggressor);

} // namespace qor
