/*
 * Carries out the end of treaties between nations and what follows from it. `break_treaty` books
 * the breach against the breaker's reputation and then takes one of two paths. An alliance is
 * dissolved by `cancel_alliance`, which sends both sides' units home, without a declaration of
 * war. Otherwise war is set, and when a human broke the treaty, `activate_allies` draws in the
 * victim's allies.
 */
#include "engine/treaties/treaty_breaking.h"

#include "engine/outside/outside.h"
#include "engine/turn/loop_state.h"
#include "model/cities/city_queries.h"
#include "model/map/geometry.h"
#include "model/map/tiles.h"
#include "model/nations/nation_texts.h"
#include "model/nations/treaties.h"
#include "model/nations/wonders.h"
#include "model/rules/rule_tables.h"
#include "model/units/cargo.h"
#include "model/units/stacks.h"
#include "model/units/unit_queries.h"

namespace qor {
namespace {

/// Books one broken treaty. An unprompted breach counts double when it is `flagrant`.
void book_breach(int breaker, int victim, bool urged, bool flagrant)
{
    Nation& nation = nations[breaker];
    // Being excused waives only the basic point; a flagrant breach that nobody urged still costs
    // 1. Otherwise the cost is 1, or 2 when it is flagrant and unprompted.
    const bool excused = game.difficulty == Difficulty::Easiest || nation_has_wonder(breaker, WonderId::Reputation);
    nation.reputation = saturate_u8(nation.reputation + (excused ? 0 : 1) + (flagrant && !urged ? 1 : 0));
    if (!urged && is_human(breaker))
        --nation.breach_credit[victim];
}

// Considers only cities that touch the same body of water as the given square. On equal distance
// the lower city number wins, and the result is `none` when the nation has no such port.
int nearest_port_on_water(int nation, int x, int y)
{
    int nearest = none;
    int nearest_distance = no_distance;
    for (int city = 0; city < game.city_count; ++city) {
        if (cities[city].owner != nation || !city_touches_body(city, tile_body(x, y)))
            continue;
        if (const int distance = real_distance(x, y, cities[city].x, cities[city].y); distance < nearest_distance) {
            nearest = city;
            nearest_distance = distance;
        }
    }
    return nearest;
}

/// The city to which a unit must withdraw from a former ally's neighbourhood, or `none` when it stays.
int withdrawal_city(const Unit& unit, int former_ally)
{
    const int closest = nearest_city(unit.x, unit.y, unit.owner, any_body, former_ally);
    // The unit stays unless the city found nearest belongs to the former ally.
    if (closest == none || cities[closest].owner != former_ally)
        return none;
    // A unit at sea can only go to a port on its own water, and stays where it is when there is
    // none.
    if (is_ocean(unit.x, unit.y))
        return nearest_port_on_water(unit.owner, unit.x, unit.y);
    // Trade units may remain, and so may units on a body of land where the former ally has no
    // city.
    if (unit_types[unit.type].role == UnitRole::Trade ||
        nearest_city(unit.x, unit.y, former_ally, tile_body(unit.x, unit.y)) == none)
        return none;
    return nearest_city(unit.x, unit.y, unit.owner);
}

} // namespace

void break_treaty(int breaker, int victim, int instigator)
{
    const bool urged = instigator >= 0;
    // A copy, since the steps below change the treaty while the old terms are still needed.
    const TreatyFlags broken = treaty(breaker, victim);
    // The instigator gains credit against the breaker; `book_breach` takes it away from a human
    // who breaks a treaty unprompted.
    if (urged)
        ++nations[instigator].breach_credit[breaker];

    // The alliance is handled alone: a ceasefire or peace held beside it is neither booked nor
    // turned into war here.
    if (broken.has(TreatyFlag::Alliance)) {
        book_breach(breaker, victim, urged, true);
        if (urged)
            adjust_attitude(instigator, breaker, -25);
        cancel_alliance(breaker, victim);
        if (is_human(breaker))
            treaty(victim, breaker).set(TreatyFlag::Grievance);
        return;
    }

    // For the strongest nation, once it has five cities, an unprompted breach is flagrant.
    const bool great_power = game.power_rank[breaker] == strongest_rank && nations[breaker].city_count > 4;
    // Each kind is booked separately, so a breaker holding both pays twice.
    for (const TreatyFlag kind : {TreatyFlag::Ceasefire, TreatyFlag::Peace}) {
        if (broken.has(kind))
            book_breach(breaker, victim, urged, great_power);
    }
    // The instigator's attitude moves by -15 when there was a treaty to break and by -5 when there
    // was none.
    if (urged)
        adjust_attitude(instigator, breaker, broken.has_any(any_treaty) ? -15 : -5);
    set_treaty_flags(breaker, victim, TreatyFlag::War);
    if (is_human(breaker)) {
        treaty(victim, breaker).set(TreatyFlag::Grievance);
        treaty(breaker, victim).set(war_marks);
        nations[breaker].last_contact[victim] = game.turn;
        activate_allies(victim, breaker);
    }
}

void activate_allies(int victim, int aggressor)
{
    // Works only between a human and a computer nation that have met; two of the same sort call in
    // no allies.
    if (!in_contact(victim, aggressor) || is_human(victim) == is_human(aggressor))
        return;
    for (int ally = 0; ally < nation_slots; ++ally) {
        // Skips allies that have not met the aggressor, already fight it or are allied with it as
        // well.
        if (ally == victim || ally == aggressor || !allied(victim, ally) || !in_contact(ally, aggressor) ||
            at_war(ally, aggressor) || allied(ally, aggressor))
            continue;
        set_string_slot(1, nation_plural(victim));
        set_string_slot(2, nation_plural(ally));
        set_string_slot(3, nation_plural(aggressor));
        tell(is_human(aggressor) ? "ACTIVATEALLY" : "ALLYHELPS", Picture::alliance());

        // Sets the war directly instead of through `break_treaty`, so the ally's own allies are
        // not called in turn.
        set_treaty_flags(ally, aggressor, {TreatyFlag::War, TreatyFlag::NewContact, TreatyFlag::Contact});
        treaty(ally, aggressor).set(war_marks);
        if (is_human(aggressor)) {
            adjust_attitude(ally, aggressor, 100);
            treaty(victim, aggressor).set(war_marks);
            nations[aggressor].last_contact[ally] = game.turn;
        }
    }
}

void cancel_alliance(int nation, int ally)
{
    // Cleared before the units are sent home, so the withdrawal runs with the alliance already
    // ended.
    clear_treaty_flags(nation, ally, TreatyFlag::Alliance);
    send_units_home_after_alliance(nation, ally);
    send_units_home_after_alliance(ally, nation);
    map_display().redraw_all_map_views(viewing_nation, true);

    if (viewing_nation == nation || viewing_nation == ally) {
        // A party to the alliance is told the other's name; an onlooker gets both names, and only
        // when the news is visible to it.
        const int other = viewing_nation == nation ? ally : nation;
        set_string_slot(1, nation_plural(other));
        set_string_slot(2, nation_adjective(other));
        tell("CANCELALLIANCE0", Picture::alliance());
    } else if (news_is_visible(nation, ally)) {
        set_string_slot(1, nation_plural(nation));
        set_string_slot(2, nation_plural(ally));
        tell("CANCELALLIANCE1", Picture::alliance());
    }
}

// Moves one side only, so `cancel_alliance` calls it once for each nation.
void send_units_home_after_alliance(int nation, int former_ally)
{
    for (int unit = 0; unit < game.unit_count; ++unit) {
        Unit& record = units[unit];
        if (record.owner != nation || !is_on_map(record.x, record.y))
            continue;
        const int city = withdrawal_city(record, former_ally);
        if (city == none)
            continue;
        lift_unit_off_map(unit);
        move_stack(unit, cities[city].x, cities[city].y);
        record.orders = UnitOrder::None;
        if (view_mode == ViewMode::MovePieces && unit == game.active_unit) {
            // Read after the move, so the cursor follows the active unit to its new place.
            cursor_x = record.x;
            cursor_y = record.y;
        }
    }
}

} // namespace qor
