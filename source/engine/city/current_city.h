// Shorthand for the rules in this folder, which all speak of the current city and its owner.
#pragma once

#include "base/numbers.h"
#include "engine/city/city_calc.h"
#include "model/cities/city_queries.h"
#include "model/cities/production_item.h"
#include "model/nations/advances.h"
#include "model/nations/character.h"
#include "model/nations/wonders.h"
#include "model/rules/rule_tables.h"

namespace qor::this_city {

inline City& record()
{
    return cities[current_city];
}
inline int size()
{
    return record().size;
}
inline bool in_disorder()
{
    return record().flags.has(CityFlag::Disorder);
}
inline bool celebrating()
{
    return record().flags.has(CityFlag::Celebrating);
}
inline bool has(int improvement)
{
    return city_has_improvement(current_city, improvement);
}
inline bool is_building(int improvement)
{
    return record().production == improvement_item(improvement);
}
inline bool holds_wonder(int wonder)
{
    return wonder_city(wonder) == current_city;
}

inline int owner()
{
    return record().owner;
}
inline Nation& nation()
{
    return nations[owner()];
}
inline int government()
{
    return nation().government;
}
inline bool owner_is_human()
{
    return is_human(owner());
}
inline bool owner_knows(int advance)
{
    return knows_advance(owner(), advance);
}
inline bool owner_has_wonder(int wonder)
{
    return nation_has_wonder(owner(), wonder);
}
inline int owner_trait(int trait)
{
    return trait_of(nation(), trait);
}

inline bool has_minster()
{
    return has(ImprovementId::Minster) || owner_has_wonder(WonderId::Minsters);
}
inline bool has_police()
{
    return has(ImprovementId::Police) || owner_has_wonder(WonderId::Police);
}

inline bool supports(const Unit& unit)
{
    return unit.home_city == current_city && unit.owner == owner();
}

/// What its citizens and settlers eat in a turn.
inline int food_needed()
{
    return size() * cosmic.food_per_citizen + city_calc.settlers * city_calc.settler_food;
}
inline int spare_shields()
{
    return city_calc.shields - city_calc.shield_upkeep;
}

/// Adds to the owner's tally of how that government would serve it, while statistics are being gathered.
inline void score_government(int government, int points)
{
    if (!city_calc.city_stats_on)
        return;
    std::int16_t& score = nation().government_score[government];
    score = saturate_i16(score + points);
}

} // namespace qor::this_city
