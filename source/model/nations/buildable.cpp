/*
 * Each question runs through a chain of refusals, and what survives may be built. Units are tested
 * for their advance, obsolescence, port and government; improvements for their advance, site,
 * foundations and redundancy. Wonder numbers are handed on to the wonder test, which ignores the
 * city. A negative city skips the tests that read a city record, leaving an answer about the
 * nation alone.
 */
#include "model/nations/buildable.h"

#include "model/cities/city_queries.h"
#include "model/nations/advances.h"
#include "model/nations/spaceship_state.h"
#include "model/nations/wonders.h"
#include "model/rules/rule_tables.h"

#include <algorithm>

namespace qor {
namespace {

constexpr CityFlags seaport{CityFlag::Coastal, CityFlag::OnLargeWater};

/// Muskets end the weaker defenders, and knights the weaker riders.
bool is_outclassed(int nation, const UnitType& type)
{
    // The comparison is strict, so Musketeers never outclass themselves or a defender of equal
    // strength.
    if (type.role == UnitRole::Defend)
        return type.defence < unit_types[UnitTypeId::Musketeers].defence &&
               knows_advance(nation, AdvanceId::BlackPowder);
    const UnitType& knights = unit_types[UnitTypeId::Knights];
    // Moves are counted in units of the road multiplier: if that is 3, only a type with exactly 6
    // moves is a rider here. Attack may equal that of the Knights but defence must be lower, which
    // keeps Knights from ruling themselves out.
    return type.role == UnitRole::Attack && type.moves == 2 * cosmic.road_multiplier && type.attack <= knights.attack &&
           type.defence < knights.defence && knows_advance(nation, knights.prereq);
}

bool is_fast_land_unit(const UnitType& type)
{
    return type.domain == Domain::Land && type.moves > cosmic.road_multiplier;
}

/// The better type counts even when it is obsolete itself.
bool knows_better_fast_unit(int nation, const UnitType& type)
{
    // One of attack and defence must be strictly higher and neither lower. Otherwise a type would
    // beat itself, and two equal types would bar each other.
    return std::any_of(unit_types.begin(), unit_types.end(), [&](const UnitType& other) {
        return is_fast_land_unit(other) && other.role == type.role && other.attack >= type.attack &&
               other.defence >= type.defence && (other.attack > type.attack || other.defence > type.defence) &&
               knows_advance(nation, other.prereq);
    });
}

bool site_suits(CityFlags site, int improvement)
{
    switch (improvement) {
    case ImprovementId::FishingWharf:
    case ImprovementId::DrillingRig: return site.has(CityFlag::Coastal);
    case ImprovementId::Dockyard:
    case ImprovementId::SeaFort: return site.has_all(seaport);
    case ImprovementId::RiverDam: return site.has(CityFlag::FreshWater);
    default: return true;
    }
}

bool has_foundation_for(int nation, int city, int improvement)
{
    const auto has = [&](int building) { return city_has_improvement(city, building); };
    // The building must stand and its own advance be known, so a Market is no basis for a Bank
    // while the nation lacks the Market's advance.
    const auto masters = [&](int building) {
        return has(building) && knows_advance(nation, improvements[building].prereq);
    };
    switch (improvement) {
    case ImprovementId::Bank: return masters(ImprovementId::Market);
    case ImprovementId::Bourse: return masters(ImprovementId::Bank);
    case ImprovementId::College: return masters(ImprovementId::Archive);
    case ImprovementId::Laboratory: return masters(ImprovementId::College);
    case ImprovementId::RobotWorks: return masters(ImprovementId::Factory);
    case ImprovementId::Sewers: return has(ImprovementId::Aqueduct);
    case ImprovementId::CoalStation:
    case ImprovementId::RiverDam:
    case ImprovementId::AtomicStation:
    case ImprovementId::SunFarm: return has(ImprovementId::Factory) || has(ImprovementId::RobotWorks);
    case ImprovementId::ShipStructure:
    case ImprovementId::ShipComponent:
    case ImprovementId::ShipModule:
        // Neither the city nor the wonder's owner matters: once any nation has built the wonder,
        // the parts are open to all, until a nation's own ship is launched. Only calls with a real
        // city get this far.
        return !game.rule_flags.has(RuleFlag::NoSpaceRace) &&
               game.wonder_city[WonderId::SpaceProgramme] != wonder_not_built && game.year > 0 &&
               !spaceship_launched(nation);
    default: return true;
    }
}

/// Whether a wonder or a better building already does its work.
bool is_redundant(int nation, int city, int improvement)
{
    const auto has = [&](int building) { return city_has_improvement(city, building); };
    switch (improvement) {
    case ImprovementId::Storehouse: return nation_has_wonder(nation, WonderId::Storehouses);
    case ImprovementId::Minster: return nation_has_wonder(nation, WonderId::Minsters);
    case ImprovementId::Laboratory: return nation_has_wonder(nation, WonderId::Laboratories);
    case ImprovementId::Police: return nation_has_wonder(nation, WonderId::Police);
    case ImprovementId::Court: return has(ImprovementId::Palace);
    case ImprovementId::CoalStation:
    case ImprovementId::RiverDam:
    case ImprovementId::AtomicStation:
        // In a city with an AtomicStation a CoalStation is redundant but a RiverDam is not; with a
        // RiverDam or SunFarm all three are. A CoalStation makes none of them redundant, so it can
        // be followed by a better plant.
        return nation_has_wonder(nation, WonderId::Power) || has(ImprovementId::RiverDam) ||
               has(ImprovementId::SunFarm) ||
               (has(ImprovementId::AtomicStation) && improvement != ImprovementId::RiverDam);
    default: return false;
    }
}

} // namespace

bool can_build_unit(int nation, int city, int type)
{
    const UnitType& rule = unit_types[type];
    // Since knows_advance accepts every negative id except Never, the first test is what bars a
    // unit whose prerequisite lies below Never.
    if (rule.prereq <= AdvanceId::Never || !knows_advance(nation, rule.prereq))
        return false;
    // The sign test matters: a negative obsolete_by would otherwise count as known and retire the
    // unit from the start.
    if ((rule.obsolete_by >= 0 && knows_advance(nation, rule.obsolete_by)) || is_outclassed(nation, rule))
        return false;
    if (rule.is_nuclear() && (game.wonder_city[WonderId::NuclearWeapons] == wonder_not_built ||
                              !knows_advance(nation, AdvanceId::ChainReactions)))
        return false;
    if (city >= 0 && rule.domain == Domain::Sea && !cities[city].flags.has_all(seaport))
        return false;
    // Only computer nations have their choice narrowed to the stronger fast units; a human may
    // still build the weaker ones.
    if (!is_human(nation) && is_fast_land_unit(rule) && knows_better_fast_unit(nation, rule))
        return false;
    return type != UnitTypeId::Zealots || nations[nation].government == Government::Theocracy;
}

bool can_build_improvement(int nation, int city, int improvement)
{
    // Wonders follow the ordinary improvements in one numbering, so FirstWonder + 3 is wonder 3.
    if (improvement >= ImprovementId::FirstWonder)
        return can_build_wonder(nation, improvement - ImprovementId::FirstWonder);
    if (!knows_advance(nation, improvements[improvement].prereq))
        return false;
    // The test for a negative city must stay first, because the others use the city as an index.
    return city < 0 || (!city_has_improvement(city, improvement) && site_suits(cities[city].flags, improvement) &&
                        has_foundation_for(nation, city, improvement) && !is_redundant(nation, city, improvement));
}

bool can_build_wonder(int nation, int wonder)
{
    // Where wonders are objectives they cannot be built, unless reveal_all is set or this one
    // exemption holds.
    const bool exempt = wonder == WonderId::NuclearWeapons && scenario_has(ScenarioFlag::ScriptedComputer);
    if (scenario_has(ScenarioFlag::WondersAreObjectives) && game.reveal_all == 0 && !exempt)
        return false;
    return game.wonder_city[wonder] == wonder_not_built &&
           knows_advance(nation, improvements[wonder_improvement(wonder)].prereq);
}

} // namespace qor
