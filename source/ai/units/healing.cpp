// What a damaged unit does: rest where it is, or make for a city.
#include "ai/units/stages.h"
#include "engine/orders/standing_orders.h"
#include "model/units/adjacency.h"

namespace qor::unit_ai {
namespace {

/// Nobody lingers on the land of a peace partner who deserves respect.
bool on_friendly_territory(const Decision& d)
{
    // Allies do not count, since their land may be rested on. The limit is strict here: a
    // reputation of 6 passes in `trusts` but not in this test.
    const int host = tile_territory(d.x, d.y);
    return host != barbarians && at_peace(d.owner, host) && !allied(d.owner, host) &&
           effective_reputation(host, d.owner) < worst_trusted_reputation;
}

/// An aircraft that needs no fuel can heal far from home, while nobody sees it.
bool aircraft_can_hide(const Decision& d)
{
    if (!d.is_air() || d.type.range != 0 || d.own.distance <= 12 || !d.record.seen_by.empty() ||
        foreign_units_adjacent(d.x, d.y, d.owner))
        return false;
    // The flag lets an aircraft that has begun to rest go on after its damage has dropped to
    // light.
    return d.damage_state == Damage::OverQuarter || d.record.flags.has(UnitFlag::HealingInPlace) ||
           (d.damage_state == Damage::OverHalf && d.own.distance > 23 && d.near.distance > 8);
}

bool can_rest_here(const Decision& d)
{
    if (d.is_land())
        return (d.damage_state == Damage::OverHalf || d.type.role != static_cast<int>(d.policy)) && !d.enemy_adjacent;
    // A lone ship, unseen by humans, rests if the port is far for its damage. With damage 6 it
    // stays at distance 6, as 3 >= 3, but not at 5, as 2 < 3.
    return d.is_ship() && d.alone() && (d.damage_state == Damage::Light || d.own.distance / 2 >= d.record.damage / 2) &&
           !d.record.seen_by.has_any(game.human_mask) && !foreign_units_adjacent(d.x, d.y, d.owner);
}

// Sends warships and empty transports to the nearest city, though an attack on the way may still
// take precedence. Other units carry on as if sound.
Stage limp_to_port(Decision& d)
{
    if (!d.is_ship() || !(d.role == UnitRole::NavalCombat || (d.is_transport() && d.alone())))
        return Stage::Undecided;
    send_unit_to_nearest_city(d.unit);
    if (moves_left(d.unit) == 0)
        return Stage::Finish;
    return d.on_goto() ? d.keep_order_unless_attacking() : Stage::Undecided;
}

bool stands_its_ground(const Decision& d)
{
    const bool dug_in = d.role <= UnitRole::Defend && (d.is_defensive() || terrain_rules[d.terrain].defence > 2);
    // Running makes no sense for a defender, for a unit no faster than one full move, with no
    // enemy beside it, or with home more than 8 away. A fortress holds any land unit without these
    // tests.
    const bool flight_is_pointless =
        d.role == UnitRole::Defend || move_allowance(d.unit) <= full_move() || !d.enemy_adjacent || d.own.distance > 8;
    return d.is_land() && ((dug_in && flight_is_pointless) || d.fortress);
}

Stage retreat(Decision& d, bool friendly_territory)
{
    d.record.ai_tag = AiTag::Retreating;
    // The courtesy to a peace partner outweighs good ground, so there the unit goes on to look for
    // a city.
    if (!friendly_territory && stands_its_ground(d))
        return d.stay();
    // A loaded transport is not turned back, for its passengers have somewhere to go.
    if (d.is_transport() && !d.alone())
        return Stage::Undecided;
    send_unit_to_nearest_city(d.unit);
    return d.on_goto() || moves_left(d.unit) == 0 ? Stage::Finish : Stage::Undecided;
}

} // namespace

// Takes the cases in order of ease: a city underfoot, our own city one step away, an empty enemy
// city, rest on the spot, and last the journey home. Light damage that allows no rest is ignored.
Stage tend_damage(Decision& d)
{
    if (d.damage_state == Damage::None)
        return Stage::Undecided;
    if (d.near.distance == 0) {
        d.hold = d.stay_candidate = true;
        return Stage::Garrison;
    }
    if (d.near.distance == 1 && d.near_city_is_own())
        return d.go_to(AiTag::Healing, d.near.x, d.near.y);
    if (d.empty_enemy_city) {
        // Taking the city comes first, so the later rules are told that the unit is sound. Only
        // the mark changes, not the damage itself.
        d.damage_state = Damage::None;
        return Stage::Undecided;
    }

    const bool friendly_territory = on_friendly_territory(d);
    const bool may_rest = !d.has_moved() && !friendly_territory;
    const bool hides = may_rest && aircraft_can_hide(d);
    // Written after `aircraft_can_hide` has read last time's value, and cleared again once hiding
    // is no longer possible.
    d.record.flags.set(UnitFlag::HealingInPlace, hides);
    if (hides || (may_rest && can_rest_here(d)))
        return d.stay(AiTag::Healing);

    if (d.damage_state == Damage::OverQuarter)
        return limp_to_port(d);
    return d.damage_state == Damage::OverHalf ? retreat(d, friendly_territory) : Stage::Undecided;
}

} // namespace qor::unit_ai
