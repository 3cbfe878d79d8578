// Units recover from their wounds, or wear out in the air, at the start of their nation's turn.
#include "base/numbers.h"
#include "engine/outside/map_display.h"
#include "engine/turn/game_loop.h"
#include "model/cities/city_queries.h"
#include "model/map/geometry.h"
#include "model/map/tiles.h"
#include "model/rules/rule_tables.h"
#include "model/units/unit_queries.h"

namespace qor {
namespace {

constexpr int supply_distance = 3;

int repair_shop_for(int domain)
{
    if (domain == Domain::Land)
        return ImprovementId::Barracks;
    return domain == Domain::Air ? ImprovementId::Airport : ImprovementId::Dockyard;
}

int hit_points_recovered(const Unit& unit)
{
    const UnitType& type = unit_types[unit.type];
    // The search is limited to the unit's own nation and the body it stands on. It may find no
    // city, so the tests of `distance` below must come before each use of `city` as an index.
    const int city = nearest_city(unit.x, unit.y, unit.owner, tile_body(unit.x, unit.y));
    const int distance = city == none ? no_distance : step_distance(unit.x, unit.y, cities[city].x, cities[city].y);
    const bool in_city = distance == 0;
    if (in_city && city_has_improvement(city, repair_shop_for(type.domain)))
        return unit.damage;
    if (type.domain == Domain::Air && airbase_occupant_at(unit.x, unit.y) != none)
        return unit.damage;

    // On open ground, a land unit 2 steps from a city with barracks gets 1 + 2 = 3 tenths; inside
    // a city without them, and with no fortress, it gets (1 + 1) * 2 = 4. The hit points are
    // divided by the scale first, so any remainder is lost.
    int tenths = has_fortress(tile_improvements(unit.x, unit.y)) ? 2 : 1;
    if (distance <= supply_distance && type.domain == Domain::Land)
        tenths += city_has_improvement(city, ImprovementId::Barracks) ? 2 : 1;
    if (in_city)
        tenths *= 2;
    return tenths * (type.hit_points / hit_point_scale);
}

void rest(Unit& unit)
{
    unit.damage = saturate_u8(unit.damage - hit_points_recovered(unit));
    // A healed land unit on an ocean square stays on sentry; elsewhere full health ends the sentry
    // order.
    const bool aboard_ship = unit_types[unit.type].domain == Domain::Land && is_ocean(unit.x, unit.y);
    if (unit.damage == 0 && unit.orders == UnitOrder::Sentry && !aboard_ship)
        unit.orders = UnitOrder::None;
}

/// An aircraft that never has to land pays for it, though never with its last hit point.
void wear(Unit& unit)
{
    const UnitType& type = unit_types[unit.type];
    // The upper limit is one below the full hit points: a type with 20 of them whose damage has
    // reached 19 stays at 19.
    if (type.domain == Domain::Air && type.range == 0 && !has_city(tile_improvements(unit.x, unit.y)))
        unit.damage = saturate_u8(clamp(unit.damage + type.hit_points / hit_point_scale, 0, type.hit_points - 1));
}

} // namespace

void heal_units(int nation)
{
    for (int index = 0; index < game.unit_count; ++index) {
        Unit& unit = units[index];
        if (unit.owner != nation)
            continue;
        // Read before the flag is cleared on the next line, for it decides between wear and rest.
        // Units off the map have their flags cleared too, but neither wear nor rest.
        const bool moved = unit.flags.has(UnitFlag::Moved);
        unit.flags.clear({UnitFlag::Moved, UnitFlag::Paradropped});
        if (!is_on_map(unit.x, unit.y))
            continue;

        if (moved)
            wear(unit);
        else if (unit.damage > 0)
            rest(unit);
        if (nation == viewing_nation || unit.seen_by.has(viewing_nation))
            map_display().redraw_map_tile(unit.x, unit.y);
    }
}

} // namespace qor
