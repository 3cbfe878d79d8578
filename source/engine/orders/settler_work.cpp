// A settler's work on the land, turn by turn.
#include "engine/orders/standing_orders.h"
#include "engine/outside/outside.h"
#include "engine/turn/loop_state.h"
#include "model/map/tiles.h"
#include "model/nations/advances.h"
#include "model/rules/rule_tables.h"
#include "model/units/stacks.h"
#include "model/units/unit_queries.h"

#include <utility>

namespace qor {
namespace {

constexpr int standard_work_turns = 4;

// Worked out afresh each turn, in the units of `aux`, where Engineers add 2 a turn and other types
// 1. With a move_cost of 2, a first road needs 4 and a railroad over it 8; a river adds 2 to
// either.
int turns_needed(UnitOrder work, int x, int y)
{
    const TerrainRule& terrain = terrain_rules[tile_terrain(x, y)];
    switch (work) {
    case UnitOrder::BuildFortress: return terrain.move_cost / 2 + 3;
    case UnitOrder::BuildRoad:
        return terrain.move_cost * (tile_has(x, y, TileFlag::Road) ? 4 : 2) + (has_river(x, y) ? 2 : 0);
    case UnitOrder::Irrigate: return terrain.irrigation_turns;
    case UnitOrder::Mine: return terrain.mining_turns;
    case UnitOrder::Transform: return terrain.move_cost * cosmic.work_time_factor;
    default: return standard_work_turns;
    }
}

bool is_settler_at_work(int unit, UnitOrder work)
{
    return type_of(unit).role == UnitRole::Settle && units[unit].orders == work;
}

/// Settlers at the same task hand their progress on, so that it all adds up in the last to work.
int take_over_progress(int unit, UnitOrder work)
{
    // The mate's count is taken and zeroed in one step, so no turn counts twice: a mate at 3 drops
    // to 0, and this settler goes on from 3 plus its own effort.
    for (const int mate : stack_of(unit)) {
        if (mate != unit && is_settler_at_work(mate, work))
            return std::exchange(units[mate].aux, 0);
    }
    return 0;
}

/// What the new terrain cannot bear is lost.
void change_terrain(int x, int y, int terrain)
{
    set_tile_terrain(x, y, terrain);
    const TerrainRule& rule = terrain_rules[terrain];
    // The rule is the new terrain's, but the improvements are still the old ones, so Irrigation
    // decides which result must allow them.
    const int result = tile_has(x, y, TileFlag::Irrigation) ? rule.irrigation_result : rule.mining_result;
    if (result != WorkResult::Improves)
        set_tile_improvements(x, y, farmland_flags, false);
}

void build_road(int x, int y, int nation)
{
    // A city square gets no plain road here; like a square that has one, it goes on to the
    // railroad test. Without Railways nothing changes.
    if (!tile_has(x, y, TileFlag::Road) && !has_city(tile_improvements(x, y)))
        set_tile_improvements(x, y, TileFlag::Road, true);
    else if (knows_advance(nation, AdvanceId::Railways))
        set_tile_improvements(x, y, {TileFlag::Road, TileFlag::Railroad}, true);
}

void irrigate(int x, int y, int nation)
{
    // The first irrigation replaces a mine. A second one sets the farmland flags if the nation
    // knows ColdStorage, and otherwise changes nothing.
    if (!tile_has(x, y, TileFlag::Irrigation)) {
        set_tile_improvements(x, y, TileFlag::Mine, false);
        set_tile_improvements(x, y, TileFlag::Irrigation, true);
    } else if (knows_advance(nation, AdvanceId::ColdStorage)) {
        set_tile_improvements(x, y, farmland_flags, true);
    }
}

void complete_work(UnitOrder work, int x, int y, int nation)
{
    const TerrainRule& terrain = terrain_rules[tile_terrain(x, y)];
    switch (work) {
    case UnitOrder::BuildFortress:
    case UnitOrder::BuildAirbase:
        if (!has_city(tile_improvements(x, y))) {
            // The airbase flags go first, so that a fortress built over an airbase does not keep
            // the rest of them.
            set_tile_improvements(x, y, airbase_flags, false);
            set_tile_improvements(x, y, work == UnitOrder::BuildAirbase ? airbase_flags : TileFlag::Fortress, true);
        }
        break;
    case UnitOrder::BuildRoad: build_road(x, y, nation); break;
    case UnitOrder::Irrigate:
        // A result of 0 or more is the number of the terrain that the square turns into; a
        // negative one means that the land is improved instead.
        if (terrain.irrigation_result >= 0)
            change_terrain(x, y, terrain.irrigation_result);
        else
            irrigate(x, y, nation);
        break;
    case UnitOrder::Mine:
        if (terrain.mining_result >= 0) {
            change_terrain(x, y, terrain.mining_result);
        } else {
            set_tile_improvements(x, y, TileFlag::Irrigation, false);
            set_tile_improvements(x, y, TileFlag::Mine, true);
        }
        break;
    case UnitOrder::Transform:
        if (terrain.transform_result >= 0)
            change_terrain(x, y, terrain.transform_result);
        break;
    case UnitOrder::CleanPollution:
        // The count falls only when the flag is really there, so a square already cleaned is not
        // subtracted twice.
        if (tile_has(x, y, TileFlag::Pollution))
            --game.polluted_tiles;
        set_tile_improvements(x, y, TileFlag::Pollution, false);
        break;
    default: break;
    }
}

} // namespace

void do_terrain_work(int unit, UnitOrder work)
{
    Unit& settler = units[unit];
    const int x = settler.x;
    const int y = settler.y;
    // The order is stored first because the search for finished workers below matches on it; the
    // old value tells whether this is a new order.
    const bool new_order = std::exchange(settler.orders, work) != work;
    awaiting_orders = false;
    end_unit_moves(unit);

    // Progress is stored in one byte, so no work may take longer than a byte can count.
    const int effort = settler.type == UnitTypeId::Engineers ? 2 : 1;
    settler.aux = saturate_u8(settler.aux + take_over_progress(unit, work) + effort);
    // Both sides stop at 255. Without the cap on the right, a task needing 300 would never end.
    const bool finished = settler.aux >= saturate_u8(turns_needed(work, x, y));
    if (finished) {
        // Frees the settlers here that share the task, so that they do not start it again. Mates
        // at other work keep their orders and progress.
        for (const int worker : stack_of(unit)) {
            if (is_settler_at_work(worker, work)) {
                units[worker].aux = 0;
                units[worker].orders = UnitOrder::None;
            }
        }
        complete_work(work, x, y, settler.owner);
        update_tile_memory(x, y, settler.owner);
    }

    map_display().redraw_map_area(x, y, finished ? 1 : 0, viewing_nation, true);
    if (finished && settler.owner == viewing_nation)
        map_display().refresh_status_window(true);
    if (new_order)
        screens().refresh_city_after_unit_move(unit, none, none);
    if (finished)
        screens().refresh_city_near_tile(x, y);
}

} // namespace qor
