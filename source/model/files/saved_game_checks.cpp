#include "model/files/saved_game_checks.h"

#include "model/units/stacks.h"

#include <algorithm>

namespace qor {
namespace {

constexpr int barbarian_level_count = 4;
constexpr int portrait_count = 2 * tribe_count;

constexpr bool is_index(int value, int count)
{
    return value >= 0 && value < count;
}

constexpr bool is_index_or_none(int value, int count)
{
    return value == none || is_index(value, count);
}

template <typename Values, typename Test>
bool all(const Values& values, Test test)
{
    return std::all_of(values.begin(), values.end(), test);
}

/// A position between two squares would share the tile, and so the marks, of a real square beside it.
bool is_square(const WorldMap& map, int x, int y)
{
    return is_index(x, map.width) && is_index(y, map.height) && (x + y) % 2 == 0;
}

/// Only a square's tile has marks to match; `map.width` is even, so each square has a tile of its own.
int tile_of(const WorldMap& map, int x, int y)
{
    return (x >> 1) + y * (map.width >> 1);
}

/// The places off the map where the rules hold units during an operation, which a game saved from a popup keeps.
bool is_holding_place(int x, int y)
{
    return x == y && (x == off_map || x == cargo_hold || x == sorting_hold);
}

bool is_sound(const GameState& state)
{
    const auto is_wonder_home = [&](int city) {
        return city == wonder_lost || is_index_or_none(city, state.city_count);
    };
    const bool counts = is_index(state.unit_count, max_units + 1) && is_index(state.city_count, max_cities + 1);
    const bool levels =
        is_index(state.difficulty, difficulty_count) && is_index(state.barbarian_level, barbarian_level_count);
    const bool slots = is_nation_slot(state.player_nation) && is_nation_slot(state.saved_viewer) &&
                       is_nation_slot(state.moving_nation) && is_index_or_none(state.forced_viewer, nation_slots);
    const bool ranks = is_nation_slot(state.top_human_rank) && is_nation_slot(state.bottom_human_rank) &&
                       all(state.power_rank, is_nation_slot) && all(state.nation_by_rank, is_nation_slot);
    // These two can outlive the last unit of the table.
    const bool held_units = state.active_unit <= scratch_unit && state.moving_unit <= scratch_unit;
    return counts && levels && slots && ranks && held_units && all(state.wonder_city, is_wonder_home);
}

bool is_sound(const Nation& nation)
{
    return is_index(nation.tribe, tribe_count) && is_index(nation.government, government_count) &&
           is_index_or_none(nation.research_goal, advance_slots) && is_index(nation.leader_portrait, portrait_count);
}

bool is_sound(const Unit& unit, const SavedGame& saved)
{
    return is_nation_slot(unit.owner) && is_index(unit.type, unit_type_slots) &&
           (is_holding_place(unit.x, unit.y) || is_square(saved.map.map, unit.x, unit.y)) &&
           is_index_or_none(unit.home(), saved.game.city_count) &&
           is_index_or_none(unit.prev_in_stack, saved.game.unit_count) &&
           is_index_or_none(unit.next_in_stack, saved.game.unit_count);
}

/// Walks every stack from its first unit. A unit in a circle is never reached, and a walk cannot enter one, because
/// each step must agree with the link that points back.
bool has_sound_stacks(const std::vector<Unit>& table)
{
    int reached = 0;
    for (int first = 0; first < std::ssize(table); ++first) {
        if (table[first].prev_in_stack != none)
            continue;
        for (int unit = first, previous = none; unit != none; previous = unit, unit = table[unit].next_in_stack) {
            const Unit& member = table[unit];
            if (member.prev_in_stack != previous || member.x != table[first].x || member.y != table[first].y)
                return false;
            ++reached;
        }
    }
    return reached == std::ssize(table);
}

bool has_sound_trade(const City& city, int city_count)
{
    // A commodity that is being traded already is negated.
    const auto is_commodity = [](int commodity) { return is_index(std::abs(commodity), commodity_count); };
    if (!is_index(city.route_count, max_routes + 1))
        return false;
    for (int route = 0; route < city.route_count; ++route) {
        if (!is_index(city.route_partner[route], city_count) || city.route_commodity[route] >= commodity_count)
            return false;
    }
    return all(city.supplies, is_commodity) && all(city.demands, is_commodity);
}

bool is_sound(const City& city, const SavedGame& saved)
{
    return is_nation_slot(city.owner) && is_index_or_none(city.previous_owner, nation_slots) &&
           is_square(saved.map.map, city.x, city.y) && city.production > -improvement_slots &&
           city.production < unit_type_slots && has_sound_trade(city, saved.game.city_count);
}

/// A square's tile shows at most one city and at most one stack, of one nation. The stack may belong to another
/// nation than the city: a captor's units stand in the city before it changes hands, and a game saved from a popup
/// of the capture keeps them there. Needs sound stacks and places.
bool has_squares_to_show(const SavedGame& saved)
{
    const WorldMap& map = saved.map.map;
    std::vector<bool> has_city(map.tiles.size(), false);
    for (const City& city : saved.cities) {
        const int tile = tile_of(map, city.x, city.y);
        if (has_city[tile])
            return false;
        has_city[tile] = true;
    }
    std::vector<bool> has_stack(map.tiles.size(), false);
    for (const Unit& first : saved.units) {
        if (first.prev_in_stack != none || is_holding_place(first.x, first.y))
            continue;
        const int tile = tile_of(map, first.x, first.y);
        if (has_stack[tile])
            return false;
        has_stack[tile] = true;
        for (int unit = first.next_in_stack; unit != none; unit = saved.units[unit].next_in_stack) {
            if (saved.units[unit].owner != first.owner)
                return false;
        }
    }
    return true;
}

bool is_sound(const DestroyedNationsLog& log)
{
    if (!is_index(log.count, DestroyedNationsLog::capacity + 1))
        return false;
    for (int entry = 0; entry < log.count; ++entry) {
        if (!is_index_or_none(log.destroyer[entry], nation_slots) || !is_index(log.portrait[entry], portrait_count))
            return false;
    }
    return true;
}

/// The actions check their own nations, unit types and squares, since a script can hold wrong ones too.
bool has_sound_location_count(const ScenarioEvent& event)
{
    return is_index(event.create_location_count, max_event_locations + 1);
}

} // namespace

bool has_sound_state_and_nations(const SavedGame& saved)
{
    return is_sound(saved.game) && all(saved.nations, [](const Nation& nation) { return is_sound(nation); });
}

bool has_sound_tables(const SavedGame& saved)
{
    const auto is_sound_record = [&](const auto& record) { return is_sound(record, saved); };
    return all(saved.units, is_sound_record) && has_sound_stacks(saved.units) && all(saved.cities, is_sound_record) &&
           has_squares_to_show(saved) && is_nation_slot(saved.scenario.special_nation) &&
           is_sound(saved.destroyed_nations) && (!saved.events || all(*saved.events, has_sound_location_count));
}

} // namespace qor
