#include "harness/invariants.h"

#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"

#include <fmt/core.h>

#include <algorithm>

namespace qor {
namespace {

bool is_square(int x, int y)
{
    return is_on_map(x, y) && (x + y) % 2 == 0;
}

class Checker {
public:
    std::vector<std::string> run()
    {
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
        check_stacks();
        check_tiles();
        check_wonders();
        for (int nation = 0; nation < nation_slots; ++nation)
            check_treaties(nation);
        return faults_;
    }

private:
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
        require(next == none || (is_valid_unit(next) && units[next].prev_in_stack == index),
                "unit {} has a bad next link {}", index, next);
        require(previous == none || (is_valid_unit(previous) && units[previous].next_in_stack == index),
                "unit {} has a bad previous link {}", index, previous);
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
        require(city.production > -improvement_slots && city.production < unit_type_slots, "city {} builds {}", index,
                city.production);
        if (require(is_square(city.x, city.y), "city {} lies at ({}, {})", index, city.x, city.y))
            require(city_owner_at(city.x, city.y) == city.owner, "the square of city {} is not its owner's city",
                    index);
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
            if (unit.prev_in_stack != none)
                continue;
            ++stacks_on_tile_[tile_index(unit.x, unit.y)];
            require(units_owner_at(unit.x, unit.y) == unit.owner, "the square ({}, {}) does not show its units' owner",
                    unit.x, unit.y);
            for (int member = first; member != none; member = units[member].next_in_stack)
                ++reached;
        }
        require(reached == game.unit_count, "{} units are linked in a circle", game.unit_count - reached);
    }

    void check_tiles()
    {
        int city_squares = 0;
        for (const auto [x, y] : all_squares()) {
            const int stacks = stacks_on_tile_[tile_index(x, y)];
            require(stacks == (tile_has(x, y, TileFlag::Units) ? 1 : 0),
                    "the unit mark of ({}, {}) disagrees with its {} stacks", x, y, stacks);
            city_squares += has_city(tile_improvements(x, y)) ? 1 : 0;
        }
        require(city_squares == game.city_count, "{} squares are marked for {} cities", city_squares, game.city_count);
    }

    void check_wonders()
    {
        for (int wonder = 0; wonder < wonder_count; ++wonder) {
            const int city = game.wonder_city[wonder];
            require(city == wonder_not_built || city == wonder_lost || is_valid_city(city), "wonder {} is in city {}",
                    wonder, city);
        }
    }

    void check_treaties(int nation)
    {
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

} // namespace qor
