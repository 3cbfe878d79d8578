// What happens to the world at the start of a turn.
#pragma once

namespace qor {

void activate_barbarians();

void update_warming_counter();
void apply_global_warming(int earlier_warmings);

void rank_nations_by_power();

int palace_reward_threshold(int piece);
void check_palace_reward();

} // namespace qor
