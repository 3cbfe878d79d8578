// The diplomatic meeting, or the evaluation for one, that is in progress. It is not saved.
#pragma once

#include "model/records/nation_set.h"

namespace qor {

enum class MeetingMode { Friendly = 0, Neutral = 1, Demanding = 2 };

struct MeetingState {
    int tribute = 0; ///< gold that the computer demands
    int fear = 0;
    MeetingMode mode = MeetingMode::Friendly;
    bool will_demand = false;
    bool planned_demand = false;
    bool war_plan = false; ///< the computer hides a decision to attack
    bool runaway = false;  ///< the human is so far ahead that everyone is against it
    int alliance_need = 0;
    int target = 0; ///< a third nation that the computer wants the human to turn against
    int strongest_enemy = 0;
    int weakest_enemy = 0;
    int attitude = 0; ///< may leave 0..100
    bool wonder_blocked = false;
    bool had_ceasefire = false;
    bool city_threat = false;
    int wanted_advance = 0;
    int second_wanted_advance = 0;
    int offered_advance = 0;
    int gifts = 0;
    bool space_alarm = false;
    bool outranked = false;
    int last_contact = 0;
    bool in_progress = false;
    bool first_pass = false;
    int human = 0;
    int computer = 0;
    int lost_cities = 0;
    bool greeted = false; ///< while set, the leader's screen is up
    bool emissary_received = false;
    int result = 0;
};

extern MeetingState meeting;

/// String slot 0 becomes the mood of the meeting and the computer nation's adjective.
void format_addressee(int human, int computer);

} // namespace qor
