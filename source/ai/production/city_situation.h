// Everything that the choice of a city's production goes by. Private to ai/production/.
#pragma once

#include "engine/city/city_calc.h"
#include "model/cities/city_queries.h"
#include "model/cities/production_item.h"
#include "model/nations/advances.h"
#include "model/nations/humans.h"
#include "model/nations/wonders.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"

namespace qor {

enum class Unrest { Calm, OnEdge, Disorder };

/// The rules also divide by the number.
enum class DefenceNeed { Met = 0, Short = 1, Undefended = 2 };

/// What the nation's other cities, and those of its rivals, hold and build.
struct CityCensus {
    int palaces = 0; ///< built or being built, this city's too
    int largest_capital = 0;
    int same_item = 0;
    int same_item_faster = 0;
    int same_item_abroad = 0;
    int own_ship_parts = 0;
    int human_ship_parts = 0;

    // On this land mass only.
    int barracks = 0; ///< built or being built; the veterans' wonder counts as four
    int airports = 0;
    int dockyards = 0;
    int wonder_projects = 0;
    std::array<int, unit_type_slots> building{};

    /// For each wonder, the other nations that build it, and this one if it does so faster on this land mass. The
    /// barbarians' place is also set when such a city has all the shields it needs.
    std::array<NationSet, wonder_count> wonder_builders{};
};

struct ForceCensus {
    int units = 0;
    int workers = 0;
    int homeless_settlers = 0;
    std::array<int, unit_type_slots> on_body{}; ///< without the homeless settlers
};

struct CitySituation {
    /// The city must be the current one, and computed. A stagnant computer city may get free irrigation.
    explicit CitySituation(int city_index);

    bool has(int improvement) const { return city_has_improvement(index, improvement); }
    bool has_wonder(int wonder) const { return nation_has_wonder(owner, wonder); }
    bool knows(int advance) const { return knows_advance(owner, advance); }
    bool in_disorder() const { return city.flags.has(CityFlag::Disorder); }
    bool on_edge_for_long() const { return city.flags.has_all({CityFlag::MoodOnEdge, CityFlag::KeepsSpecialists}); }
    bool body_is_threatened() const { return nation.body_flags[body].has(BodyFlag::Threat); }
    bool body_is_full() const { return posture == ContinentPolicy::Full; }
    int cities_on_body() const { return nation.body_cities[body]; }
    /// The postures are numbered like the unit roles that serve them.
    int posture_role() const { return static_cast<int>(posture); }
    int shield_cost(int improvement) const { return improvements[improvement].cost * calc.shield_box_factor; }

    const int index;
    const City& city;
    const int owner;
    const Nation& nation;
    const Nation& top_human;
    const bool human;
    const int body;
    const ContinentPolicy posture;
    const int aggression;
    const int expansion;
    const int civility;
    const int size;
    const CityCalc calc; ///< a copy, since a popup may have other cities computed

    bool war_footing = false;
    bool war_elsewhere = false; ///< this land mass is full, and some enemy has no city on it
    int space_interest = 0;     ///< 0..2
    int food_surplus = 0;
    int production_strength = 0;
    int net_trade = 0;
    Unrest unrest = Unrest::Calm;
    bool deep_in_wonder = false;
    int city_wonders = 0;
    int nation_wonders = 0;
    int dockyard_distance = 0;

    // The city's radius.
    int ocean = 0; ///< a worked square counts four
    int foreign_units = 0;
    int farmland = 0;

    CityCensus others;
    ForceCensus forces;
    int settler_wish = 0; ///< 0..2
    int posts_to_man = 0; ///< standing goals for defenders on this land mass

    int navy = 0;
    DefenceNeed need = DefenceNeed::Met;
    bool urgent = false; ///< undefended, or two defenders short
};

/// The units of the defending role in the city.
int count_defenders(const City& city);

} // namespace qor
