/*
 * Picks the advice shown to the player. One entry point works once for the viewing nation, from
 * the turn number and its growth, and the other looks at a single unit without orders. Repetition
 * is held back by three memories: a flag that allows one settler tip until it is cleared, the
 * damage tips recorded in the game, and the nation's `last_city_turn`. That field doubles as the
 * clock for advice to expand, so giving such advice rewrites it although no city was founded.
 */
#include "engine/turn/turn_tips.h"

#include "base/resettable.h"
#include "engine/outside/outside.h"
#include "engine/turn/council_summons.h"
#include "engine/turn/human_turn.h"
#include "model/cities/city_queries.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/rules/rule_tables.h"
#include "model/units/terrain_work.h"
#include "model/units/unit_queries.h"

namespace qor {
namespace {

/// A nation with this few cities is urged on when it has founded none for this many turns.
constexpr int few_cities = 5;
constexpr int idle_turns = 25;

bool settler_tip_shown = false;
const OnReset reset_tips{allow_settler_tip};

void give_timed_tip()
{
    if (game.turn == 1)
        tell_tip("FIRSTMOVE");
    else if (game.turn == 20 || game.turn == 60)
        tell_tip("HELP1");
    else if (game.turn == 40 || game.turn == 80)
        tell_tip("HELP2");
}

bool has_stopped_expanding(const Nation& nation)
{
    // With the last city founded in turn 10, this becomes true in turn 35 for up to five cities; a
    // sixth city silences it.
    return game.turn - nation.last_city_turn >= idle_turns && nation.city_count <= few_cities;
}

void urge_new_settlers()
{
    Nation& nation = nations[viewing_nation];
    if (nation.units_alive[UnitTypeId::Settlers] != 0)
        return;
    if (game.turn == 35 && nation.city_count == 1 && nation.total_city_size >= 3 &&
        nation.units_in_production[UnitTypeId::Settlers] == 0) {
        const int city = nearest_city(world_map.width / 2, world_map.height / 2, viewing_nation);
        tell_tip("ONECITY", city == none ? Picture() : Picture::city(city));
        // Backdating the clock makes the nation count as idle at once. Turn 35 stores 10, so if
        // there are still no settlers in turn 36, the general advice to expand follows.
        nation.last_city_turn = wrap_i16(game.turn - idle_turns);
    } else if (has_stopped_expanding(nation)) {
        tell_tip("EXPAND0");
        // Restarting the clock holds this advice back for another 25 turns.
        nation.last_city_turn = game.turn;
    }
}

void give_damage_tip(int unit)
{
    const Unit& record = units[unit];
    if (unit_types[record.type].attack == 0 || record.damage <= 4)
        return;
    // With 30 hit points, damage of 5 to 9 is the light case and 10 or more the heavy one.
    const Tip tip = record.damage < full_hit_points(unit) / 3 ? Tip::Damage : Tip::HeavyDamage;
    if (game.tips_shown.has(tip))
        return;
    // The heavy case marks the light one as shown too, so a milder warning cannot follow a
    // stronger one. The other way round, a heavy warning can still come after a light one.
    game.tips_shown.set({Tip::Damage, tip});
    tell_tip("DAMAGE", Picture::unit(unit));
}

bool is_good_city_site(int x, int y)
{
    const TerrainRule& terrain = terrain_rules[tile_terrain(x, y)];
    const int rating = city_site_rating(x, y);
    if (terrain.food + terrain.shields <= 1 || rating < 10)
        return false;
    // A neighbour must be strictly better to rule the square out, so equally good squares next to
    // each other all pass.
    for (const NearSquare square : neighbours(x, y)) {
        if (city_site_rating(square.x, square.y) > rating)
            return false;
    }
    return true;
}

void give_settler_tip(std::string_view key, int unit)
{
    settler_tip_shown = true;
    tell_tip(key, Picture::unit(unit));
}

void suggest_terrain_work(int unit)
{
    const int x = units[unit].x;
    const int y = units[unit].y;
    const int city = nearest_city(x, y, units[unit].owner);
    const int distance = city == none ? no_distance : step_distance(x, y, cities[city].x, cities[city].y);
    // Work is suggested right beside a city, or two steps away on a special resource. Having no
    // city at all also ends here, so the lambda below can rely on a valid index.
    if (distance != 1 && (distance != 2 || special_resource_at(x, y) == 0))
        return;

    const auto suggest = [&](std::string_view key) {
        set_string_slot(0, cities[city].name.view());
        centre_view_on(x, y);
        give_settler_tip(key, unit);
    };
    const Nation& nation = nations[units[unit].owner];
    const int terrain = tile_terrain(x, y);
    const bool unworked = !tile_improvements(x, y).has_any({TileFlag::Irrigation, TileFlag::Mine});
    // Grassland counts only under a monarchy; under other governments the irrigation tip is kept
    // for plains.
    const bool gains_food =
        terrain == Terrain::Plains || (terrain == Terrain::Grassland && nation.government == Government::Monarchy);
    const int workers = nation.units_alive[UnitTypeId::Settlers] + nation.units_alive[UnitTypeId::Engineers];

    if (terrain == Terrain::Hills && unworked)
        suggest("MINING");
    if (gains_food && unworked && has_irrigation_water(x, y))
        suggest("IRRIGATE");
    else if (workers <= 1 && !tile_has(x, y, TileFlag::Road) && terrain_rules[terrain].move_cost == 1 &&
             !has_river(x, y))
        suggest("ROAD");
}

} // namespace

void council_and_tutorial_tips()
{
    summon_council_when_due();
    if (option_on(GameOption::Tutorial)) {
        give_timed_tip();
        urge_new_settlers();
    }
}

void unit_tutorial_tips(int unit)
{
    const Unit& record = units[unit];
    // A unit that is automated or already has orders needs no advice.
    if (record.flags.has(UnitFlag::Automated) || record.orders != UnitOrder::None)
        return;
    if (unit_types[record.type].role == UnitRole::Settle && can_activate_unit(unit))
        settler_tutorial_tips(unit);
    give_damage_tip(unit);
}

// Tries the most valuable advice first: found a city here, then expand, then improve the land. If
// the last step finds nothing to suggest, the flag stays clear and another settler may still bring
// a tip.
void settler_tutorial_tips(int unit)
{
    if (settler_tip_shown)
        return;
    Nation& nation = nations[units[unit].owner];
    if (is_good_city_site(units[unit].x, units[unit].y)) {
        give_settler_tip("BUILDCITY", unit);
    } else if (has_stopped_expanding(nation)) {
        give_settler_tip("EXPAND1", unit);
        // This is the same clock that the nation-wide advice uses, so the two do not urge the
        // player in quick succession.
        nation.last_city_turn = game.turn;
    } else {
        suggest_terrain_work(unit);
    }
}

void allow_settler_tip()
{
    settler_tip_shown = false;
}

} // namespace qor
