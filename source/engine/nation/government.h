// Forms of government, revolutions and the senate.
#pragma once

namespace qor {

bool government_allowed(int nation, int government);
void set_government(int nation, int government);
void pick_government(int nation, bool offer_all);
void change_government(int nation, int government);
void choose_ai_government(int nation, bool under_attack);
bool senate_forces_peace(int nation, int other);

} // namespace qor
