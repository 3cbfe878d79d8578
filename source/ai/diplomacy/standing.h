// How nations measure each other: the small facts from which every diplomatic judgement is made.
#pragma once

#include "base/numbers.h"
#include "base/random.h"
#include "model/map/bodies.h"
#include "model/nations/character.h"
#include "model/nations/treaties.h"
#include "model/nations/wonders.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"

#include <algorithm>

namespace qor::diplomacy {

/// Sums of gold are bargained over in purses of this size.
inline constexpr int purse = 50;

/// After this turn the computer nations begin to worry about who will win.
inline constexpr int late_game_turn = 200;

/// The nations in play, without the barbarians and up to two others, in slot order. It is its own iterator.
class NationsBesides {
public:
    explicit NationsBesides(int one = barbarians, int another = barbarians)
        : left_(game.alive_mask.without(barbarians).without(one).without(another))
    {
    }

    NationsBesides begin() const { return *this; }
    NationSet end() const { return {}; }
    int operator*() const { return std::countr_zero(left_.bits()); }
    void operator++() { left_.clear(**this); }
    bool operator!=(NationSet end) const { return left_ != end; }

    template <typename Test>
    int count(Test test) const
    {
        int found = 0;
        for (const int nation : *this)
            found += test(nation) ? 1 : 0;
        return found;
    }

private:
    NationSet left_;
};

// clang-format off
inline int rank_of(int nation)       { return game.power_rank[nation]; }
inline int strength_of(int nation)   { return nations[nation].military_strength; }
inline int advances_of(int nation)   { return nations[nation].advance_count; }
inline int gold_of(int nation)       { return nations[nation].treasury; }
inline int reputation_of(int nation) { return nations[nation].reputation; }
inline int nukes_of(int nation)      { return nations[nation].units_alive[UnitTypeId::NuclearMissile]; }

inline bool is_strongest(int nation) { return rank_of(nation) == strongest_rank; }

inline bool has_grievance(int nation, int against) { return treaty(nation, against).has(TreatyFlag::Grievance); }
inline bool is_aggressor(int nation, int toward)   { return treaty(nation, toward).has(TreatyFlag::Aggressor); }
inline bool has_fought(int nation, int other)      { return treaty(nation, other).has(TreatyFlag::Fought); }
// clang-format on

inline bool either_has(int nation, int other, TreatyFlag flag)
{
    return treaty(nation, other).has(flag) || treaty(other, nation).has(flag);
}

inline bool is_great_power(int nation)
{
    return is_strongest(nation) && nations[nation].city_count > 4;
}

/// A great power late in a game in which the computer nations play to win.
inline bool is_running_away(int nation)
{
    return is_great_power(nation) && game.difficulty > Difficulty::Easiest && game.turn > late_game_turn;
}

inline bool outranks_or_equals_both(int nation, int one, int another)
{
    return rank_of(nation) >= std::max(rank_of(one), rank_of(another));
}

/// Either wonder that obliges rivals to keep the peace.
inline bool has_peace_wonder(int nation)
{
    return nation_has_wonder(nation, WonderId::Walls) || nation_has_wonder(nation, WonderId::Peacekeeping);
}

inline int count_wars(int nation)
{
    return NationsBesides(nation).count([&](int other) { return at_war(nation, other); });
}

inline int count_allies(int nation)
{
    return NationsBesides(nation).count([&](int other) { return allied(nation, other); });
}

/// A land mass on which the nation has more than a lone outpost.
inline bool is_homeland(int nation, int body)
{
    return nations[nation].body_cities[body] > (nations[nation].city_count > 1 ? 1 : 0);
}

/// How badly the other nation's forces outmatch the nation's own on one of its homelands; 0 where they do not.
inline int menace_on(int body, int nation, int other)
{
    const int defence = nations[nation].body_units[body];
    const int attack = nations[other].body_attack[body];
    if (!is_homeland(nation, body) || attack <= defence)
        return 0;
    return attack * (game.difficulty == Difficulty::Easiest ? 4 : 2) / (defence + 1);
}

/// Whether these are the two nations, in either order, of a rule made for the scripted scenario.
inline bool is_scripted_pair(int nation, int other, int one, int another)
{
    return scenario_has(ScenarioFlag::ScriptedComputer) && std::minmax(nation, other) == std::minmax(one, another);
}

inline bool odd_draw()
{
    return rand() % 2 != 0;
}

inline void note_contact(int nation, int other, int turn = game.turn)
{
    nations[nation].last_contact[other] = wrap_i16(turn);
}

/// Puts off the next meeting, and never brings it forward.
inline void postpone_contact(int nation, int other, int turn)
{
    note_contact(nation, other, std::max<int>(nations[nation].last_contact[other], turn));
}

/// A computer nation seeks a meeting with the human at most this often.
inline constexpr int turns_between_meetings = 16;

} // namespace qor::diplomacy
