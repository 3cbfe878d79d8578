// A barbarian ship makes for the richest city in reach, lands its band and vanishes.
#include "ai/units/ships.h"
#include "ai/units/stages.h"
#include "engine/conquest/capture.h"
#include "engine/outside/map_display.h"
#include "engine/outside/question.h"
#include "model/map/bodies.h"

namespace qor::unit_ai {
namespace {

constexpr int longest_voyage = 30; ///< decisions
constexpr int landing_range = 8;

// The square must be free land on the same body as the nearest city, so that the band can walk
// there.
bool is_landing_place(const Decision& d, int x, int y)
{
    return d.near.distance <= landing_range && land_body_at(x, y) == d.near.body &&
           city_or_unit_owner_at(x, y) == none && is_inner_row(y);
}

void announce_landing(const Decision& d, int x, int y)
{
    mark_stack_seen(d.unit, viewing_nation);
    map_display().bring_tile_into_view(x, y, viewing_nation);
    map_display().redraw_map_tile(x, y);
    // The city named is the one nearest the landing square, which need not be the one nearest the
    // ship.
    set_string_slot(0, cities[find_near_city(x, y).index].name.view());
    tell("BARBARIANSLAND", Picture::unit(d.unit));
}

Stage land_band(Decision& d, int x, int y)
{
    const int fighters = count_stack_role(d.unit, UnitRole::Attack) + count_stack_role(d.unit, UnitRole::Defend);
    // A tiny band without fighters that is already within 2 squares of a city is dropped rather
    // than landed.
    if (stack_size(d.unit) <= 2 && fighters == 0 && d.near.distance <= 2)
        return d.disband();

    if (d.near.owner == viewing_nation && tile_seen_by(x, y, viewing_nation))
        announce_landing(d, x, y);
    for (int nation = first_nation; nation < nation_slots; ++nation) {
        if (tile_seen_by(x, y, nation))
            mark_unit_seen(d.unit, nation);
    }
    // The ship does not enter the landing square; it wakes its sentried passengers and ends its
    // own moves.
    d.record.ai_tag = AiTag::Unloading;
    release_sentried_units(d.unit, all_roles, false);
    end_unit_moves(d.unit);
    return Stage::Finish;
}

Stage set_course(Decision& d)
{
    Best<> richest;
    for (int index = 0; index < game.city_count; ++index) {
        const City& city = cities[index];
        // At sea only cities whose land touches this body of water count, since the ship could not
        // reach the others.
        if (city.owner != barbarians && (!d.at_sea() || bodies_touch(body_of(city), d.body)))
            richest.offer(index, (plunder_amount(index) + 50) / (d.distance_to(city) + 1));
    }
    if (!richest.found)
        return d.disband();
    goto_next_to_target(d.unit, AiTag::Raiding, cities[richest.choice].x, cities[richest.choice].y);
    return Stage::Finish;
}

} // namespace

Stage sail_barbarian_ship(Decision& d)
{
    // One unit or none besides diplomats means that no band is left aboard. Only when that test
    // fails is the decision counted, and the 31st one ends the voyage.
    if (stack_size(d.unit) - count_stack_role(d.unit, UnitRole::Diplomacy) <= 1 || ++d.record.aux > longest_voyage)
        return d.disband();
    // The first square that fits wins, be it a landing place or a ship of some nation to run into,
    // even while a goto is under way.
    for (const auto [x, y, direction] : neighbours(d.x, d.y)) {
        if (is_landing_place(d, x, y))
            return land_band(d, x, y);
        if (is_ocean(x, y) && units_owner_at(x, y) >= first_nation)
            return d.step(direction);
    }
    return d.on_goto() ? Stage::Finish : set_course(d);
}

} // namespace qor::unit_ai
