/*
 * Compares the game's tables with each other and with the map, and returns a line of text for each
 * disagreement. A `Checker` is made afresh for every call and gathers its faults as it goes. The
 * full check first proves that counts, links and positions are in range, and only then runs the
 * checks that index tables with them. The two tally checks instead recount one nation's cities and
 * units and compare the result with what the nation's record claims.
 */
#include "harness/invariants.h"

#include "base/numbers.h"
#include "model/cities/production_item.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

namespace qor {
namespace {

// Only squares whose coordinates add up to an even number exist: (3, 1) is one, (4, 1) is not.
bool is_square(int x, int y)
{
    return is_on_map(x, y) && (x + y) % 2 == 0;
}

/// What one nation has in the tables.
struct Holdings {
    int city_count = 0;
    int total_city_size = 0;
    int just_captured = 0;  ///< cities, in this turn
    int military_count = 0; ///< without nuclear weapons, as planning counts it
    UnitTypeTally units_alive{};
    UnitTypeTally units_in_production{};
};

// Recounts from the city and unit tables alone and never reads the nation's own tallies, so the
// result can be held against them. The counts in `game` must be within the tables, and the unit
// types in range, before this is called.
Holdings holdings_of(int nation)
{
    Holdings held;
    for (const City& city : std::span(cities).first(game.city_count)) {
        if (city.owner != nation)
            continue;
        ++held.city_count;
        held.total_city_size += city.size;
        // The turn of capture is compared as a byte, so the current turn is wrapped too: in turn
        // 300 both sides are 44. The previous owner must be another nation as well.
        held.just_captured += city.previous_owner != nation && city.captured_turn == wrap_u8(game.turn) ? 1 : 0;
        if (is_unit_item(city.production))
            ++held.units_in_production[city.production];
    }
    for (const Unit& unit : std::span(units).first(game.unit_count)) {
        if (unit.owner != nation)
            continue;
        const UnitType& type = unit_types[unit.type];
        ++held.units_alive[unit.type];
        // Relies on the order of `UnitRole`: the roles before `Settle` are the ones that count as
        // military.
        held.military_count += type.role < UnitRole::Settle && !type.is_nuclear() ? 1 : 0;
    }
    return held;
}

// Holds the faults of one check and the stack counts that one step leaves for another.
class Checker {
public:
    std::vector<std::string> run()
    {
        // Every later loop runs up to these counts, so nothing else is looked at when they are out
        // of range.
        if (!require(game.unit_count >= 0 && game.unit_count <= max_units && game.city_count >= 0 &&
                         game.city_count <= max_cities,
                     "counts of {} units and {} cities", game.unit_count, game.city_count))
            return faults_;
        for (int unit = 0; unit < game.unit_count; ++unit)
            check_unit(unit);
        for (int city = 0; city < game.city_count; ++city)
            check_city(city);
        if (!faults_.empty())
            return faults_; // the rest follows indices that were just found wrong
        // Must come before `check_tiles`, which reads the stack counts gathered here.
        check_stacks();
        check_tiles();
        check_wonders();
        check_homes();
        for (int nation = 0; nation < nation_slots; ++nation) {
            check_treaties(nation);
            check_by_type(nation, "units", nations[nation].units_alive, holdings_of(nation).units_alive);
        }
        return faults_;
    }

    // Straight after planning the tallies must match the recount exactly, so there is no allowance
    // for cities just captured.
    std::vector<std::string> after_planning(int nation)
    {
        const Nation& tallies = nations[nation];
        const Holdings held = holdings_of(nation);
        check_tally(nation, "cities", tallies.city_count, held.city_count);
        check_tally(nation, "citizens", tallies.total_city_size, held.total_city_size);
        check_tally(nation, "military units", tallies.military_count, held.military_count);
        check_by_type(nation, "orders for units", tallies.units_in_production, held.units_in_production);
        return faults_;
    }

    std::vector<std::string> after_moves(int nation)
    {
        const Holdings held = holdings_of(nation);
        const int tally = nations[nation].city_count;
        // Captures do not move the tally, so it may lag by as many cities as were just taken. With
        // 7 cities, 2 of them just captured, 5 to 7 pass, while 4 and 8 are faults.
        require(tally <= held.city_count && tally >= held.city_count - held.just_captured,
                "nation {} counts {} cities but has {}, {} of them just captured", nation, tally, held.city_count,
                held.just_captured);
        return faults_;
    }

private:
    // Records a fault when the rule does not hold and hands the outcome back, so that a caller can
    // skip what depends on it. The values are evaluated even when the rule holds, so they must be
    // legal to read either way.
    template <typename... Values>
    bool require(bool holds, fmt::format_string<const Values&...> fault, const Values&... values)
    {
        if (!holds)
            faults_.push_back(fmt::format(fault, values...));
        return holds;
    }

    void check_unit(int index)
    {
        const Unit& unit = units[index];
        require(is_nation_slot(unit.owner), "unit {} has owner {}", index, unit.owner);
        require(unit.type < unit_type_slots, "unit {} has type {}", index, unit.type);
        require(unit.home() == none || is_valid_city(unit.home()), "unit {} has home city {}", index, unit.home());
        if (!require(is_square(unit.x, unit.y), "unit {} stands at ({}, {})", index, unit.x, unit.y))
            return;
        const int next = unit.next_in_stack;
        const int previous = unit.prev_in_stack;
        // The index is tested before it is used, since a bad link could point outside the table.
        // Each neighbour must also point back, and `check_stacks` relies on that to end its walk.
        require(next == none || (is_valid_unit(next) && units[next].prev_in_stack == index),
                "unit {} has a bad next link {}", index, next);
        require(previous == none || (is_valid_unit(previous) && units[previous].next_in_stack == index),
                "unit {} has a bad previous link {}", index, previous);
        // Only the next unit is compared: the previous one makes the same comparison from its
        // side, so a pair is not reported twice.
        if (is_valid_unit(next)) {
            require(units[next].x == unit.x && units[next].y == unit.y, "stacked units {} and {} stand apart", index,
                    next);
            require(units[next].owner == unit.owner, "the stack at ({}, {}) has two owners", unit.x, unit.y);
        }
    }

    void check_city(int index)
    {
        const City& city = cities[index];
        require(is_nation_slot(city.owner), "city {} has owner {}", index, city.owner);
        require(city.size > 0, "city {} is empty", index);
        // Both bounds are exclusive. The upper one keeps a unit item inside the tally that
        // `holdings_of` indexes with it.
        require(city.production > -improvement_slots && city.production < unit_type_slots, "city {} builds {}", index,
                city.production);
        // The map is asked for the owner only when the position exists on it.
        if (require(is_square(city.x, city.y), "city {} lies at ({}, {})", index, city.x, city.y))
            require(city_owner_at(city.x, city.y) == city.owner, "the square of city {} is not its owner's city",
                    index);
        // The number of routes bounds the loop below, so a bad one must not get that far.
        if (!require(city.route_count >= 0 && city.route_count <= max_routes, "city {} has {} routes", index,
                     city.route_count))
            return;
        for (int route = 0; route < city.route_count; ++route)
            require(is_valid_city(city.route_partner[route]), "city {} trades with city {}", index,
                    city.route_partner[route]);
    }

    /// With the links sound, a cycle shows as units that no stack's first unit leads to.
    void check_stacks()
    {
        stacks_on_tile_.assign(world_map.tiles.size(), 0);
        int reached = 0;
        for (int first = 0; first < game.unit_count; ++first) {
            const Unit& unit = units[first];
            // A stack is counted and walked from its first unit only, the one with nothing before
            // it.
            if (unit.prev_in_stack != none)
                continue;
            ++stacks_on_tile_[tile_index(unit.x, unit.y)];
            require(units_owner_at(unit.x, unit.y) == unit.owner, "the square ({}, {}) does not show its units' owner",
                    unit.x, unit.y);
            // This ends because links agree in both directions: a walk that starts at a unit
            // without a predecessor cannot run into a circle.
            for (int member = first; member != none; member = units[member].next_in_stack)
                ++reached;
        }
        // Say units 0 and 1 form a stack while 2 and 3 point at each other. Neither of the latter
        // is a first unit, so 2 of 4 are reached and 2 are reported.
        require(reached == game.unit_count, "{} units are linked in a circle", game.unit_count - reached);
    }

    void check_tiles()
    {
        int city_squares = 0;
        for (const auto [x, y] : all_squares()) {
            const int stacks = stacks_on_tile_[tile_index(x, y)];
            // A marked square needs exactly one stack and an unmarked one none, so two separate
            // stacks on a square are a fault whatever the mark says.
            require(stacks == (tile_has(x, y, TileFlag::Units) ? 1 : 0),
                    "the unit mark of ({}, {}) disagrees with its {} stacks", x, y, stacks);
            city_squares += has_city(tile_improvements(x, y)) ? 1 : 0;
        }
        // Only the totals are compared here: a mark left behind by a lost city makes the sum too
        // high, and two cities on one square make it too low.
        require(city_squares == game.city_count, "{} squares are marked for {} cities", city_squares, game.city_count);
    }

    void check_wonders()
    {
        for (int wonder = 0; wonder < wonder_count; ++wonder) {
            const int city = game.wonder_city[wonder];
            // Two special values stand beside the city indices, for a wonder not built yet and for
            // one that is lost.
            require(city == wonder_not_built || city == wonder_lost || is_valid_city(city), "wonder {} is in city {}",
                    wonder, city);
        }
    }

    void check_homes()
    {
        for (int unit = 0; unit < game.unit_count; ++unit) {
            // `check_unit` has already shown that a home other than `none` is a valid city, so it
            // can index the table here.
            if (const int home = units[unit].home(); home != none)
                require(cities[home].owner == units[unit].owner,
                        "unit {} of nation {} is at home in nation {}'s city {}", unit, units[unit].owner,
                        cities[home].owner, home);
        }
    }

    void check_tally(int nation, std::string_view what, int tally, int counted)
    {
        require(tally == counted, "nation {} counts {} {} but has {}", nation, tally, what, counted);
    }

    /// Both sides are bytes, so they wrap alike.
    void check_by_type(int nation, std::string_view what, const UnitTypeTally& tally, const UnitTypeTally& counted)
    {
        for (int type = 0; type < unit_type_slots; ++type)
            require(tally[type] == counted[type], "nation {} counts {} {} of type {} but has {}", nation, tally[type],
                    what, type, counted[type]);
    }

    void check_treaties(int nation)
    {
        // Each pair comes up in both orders as `run` goes through the nations, so an alliance
        // recorded on one side only is tested from that side too.
        for (int other = 0; other < nation_slots; ++other)
            require(!allied(nation, other) || at_peace(nation, other), "nations {} and {} are allied without peace",
                    nation, other);
    }

    std::vector<std::string> faults_;
    std::vector<int> stacks_on_tile_;
};

} // namespace

std::vector<std::string> check_invariants()
{
    return Checker().run();
}

std::vector<std::string> check_tallies_after_planning(int nation)
{
    return Checker().after_planning(nation);
}

std::vector<std::string> check_tallies_after_moves(int nation)
{
    return Checker().after_moves(nation);
}

} // namespace qor
