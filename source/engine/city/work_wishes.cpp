// The work that a city asks of its nation's computer-driven settlers.
#include "base/scoped_value.h"
#include "engine/city/current_city.h"
#include "engine/city/turn_steps.h"
#include "engine/movement/path_finding.h"
#include "model/cities/city_queries.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/nations/goals.h"

#include <algorithm>
#include <optional>

namespace qor {
namespace {

// Turns the needs of the current city into goals for its nation's workers. post_city_work_wish
// leads: pollution near the city comes first and ends the matter, otherwise it looks for one
// missing piece of road or railway toward another city. find_road_link_wish leaves its result in
// the work_wish fields of city_calc, from which the goal is then posted. The same fields may hold
// a wish before the call, and work_wish_count carries the weight that wish_priority turns into a
// priority.
constexpr int clean_up_priority = 6;
constexpr int ordinary_priority = 2;
constexpr int railway_wishes = 3;

constexpr int max_link_distance = 22;
constexpr int max_link_steps = 51;
constexpr int link_cost_limit = 99;

bool ask_for_clean_up()
{
    bool polluted = false;
    // The loop does not stop at the first polluted square, so each one gets a goal of its own.
    for (const NearSquare square : city_surroundings(this_city::record().x, this_city::record().y)) {
        if (tile_has(square.x, square.y, TileFlag::Pollution)) {
            add_ai_goal(this_city::owner(), square.x, square.y, GoalKind::Worker, clean_up_priority);
            polluted = true;
        }
    }
    return polluted;
}

// Size and palace add only to a count above 2. A railway wish that counts 5 in a palace city of
// size 6 comes to 7, while an ordinary 2 in a city of size 3 drops to 1.
int wish_priority()
{
    int priority = city_calc.work_wish_count;
    if (priority > ordinary_priority)
        priority += (this_city::size() > 4) + this_city::has(ImprovementId::Palace);
    return priority - (this_city::size() <= 3);
}

// A square without a road is a gap unless a river bars the work for want of Bridges. A square with
// a road becomes a gap again once the owner knows Railways.
bool lacks_track(int x, int y)
{
    if (has_city(tile_improvements(x, y)))
        return false;
    if (!tile_has(x, y, TileFlag::Road))
        return !has_river(x, y) || this_city::owner_knows(AdvanceId::Bridges);
    return !tile_has(x, y, TileFlag::Railroad) && this_city::owner_knows(AdvanceId::Railways);
}

// Walks from the current city toward the target, asking for a new direction at each step, and
// returns the first square that lacks track. The result is empty when the link is complete, but
// also when no direction is found or 51 steps are used up.
std::optional<Point> first_gap_toward(const City& target)
{
    const ScopedValue search(
        path_search, {.goal_x = target.x, .goal_y = target.y, .unit_type = UnitTypeId::Militia, .flat_cost = true});
    Point at{this_city::record().x, this_city::record().y};
    for (int step = 0; step < max_link_steps && at != Point{target.x, target.y}; ++step) {
        const int direction = flood_path_costs(at.x, at.y, link_cost_limit);
        if (direction < 0 || direction >= direction_count)
            break;
        at = step_from(at.x, at.y, direction);
        if (!is_on_map(at.x, at.y))
            break;
        if (lacks_track(at.x, at.y))
            return at;
    }
    return std::nullopt;
}

bool is_open_to_work(Point square)
{
    const int holder = city_or_unit_owner_at(square.x, square.y);
    return (holder == none || holder == this_city::owner()) &&
           peace_territory_owner_at(square.x, square.y, this_city::owner()) == none;
}

// Tries just the first gap on the way: if others hold that square, the target is given up. The
// wish fields are written on success alone.
bool wish_for_link_to(const City& target)
{
    const City& city = this_city::record();
    if (tile_body(target.x, target.y) != body_of(city) ||
        step_distance(city.x, city.y, target.x, target.y) > max_link_distance)
        return false;
    const std::optional<Point> gap = first_gap_toward(target);
    if (!gap || !is_open_to_work(*gap))
        return false;
    city_calc.work_wish = 1;
    city_calc.work_wish_x = gap->x;
    city_calc.work_wish_y = gap->y;
    return true;
}

} // namespace

bool find_road_link_wish()
{
    const City& city = this_city::record();
    // With no second city of the nation on this land, partners abroad are not tried either.
    if (this_city::nation().body_cities[body_of(city)] <= 1)
        return false;
    // Own cities are tried before those of nations at peace or allied. Within a pass the first
    // success in table order wins, not the nearest city.
    for (const bool abroad : {false, true}) {
        for (int other = 0; other < game.city_count; ++other) {
            const int owner = cities[other].owner;
            const bool eligible =
                owner == city.owner ? !abroad : abroad && (at_peace(city.owner, owner) || allied(city.owner, owner));
            if (eligible && other != current_city && wish_for_link_to(cities[other]))
                return true;
        }
    }
    return false;
}

void post_city_work_wish()
{
    CityFlags& flags = this_city::record().flags;
    if (ask_for_clean_up()) {
        flags.set(CityFlag::WantsSettlerWork);
        return;
    }
    // A human city keeps a wish that it already has, while a computer city looks for a link
    // regardless. If none is found, no goal is posted and the flag stays as it was.
    if (this_city::owner_knows(AdvanceId::Railways) && (!this_city::owner_is_human() || city_calc.work_wish == 0)) {
        city_calc.work_wish_count = std::max(city_calc.work_wish_count, railway_wishes);
        if (!find_road_link_wish())
            return;
    }
    // Lifts a railway wish from 3 to 5, past the threshold at which wish_priority adds its
    // bonuses.
    city_calc.work_wish_count += ordinary_priority;
    if (city_calc.work_wish == 0) {
        // A plain road link starts from exactly 2, whatever was counted before, and so gets no
        // bonus.
        city_calc.work_wish_count = ordinary_priority;
        find_road_link_wish();
    }
    flags.set(CityFlag::WantsSettlerWork, city_calc.work_wish != 0);
    if (city_calc.work_wish != 0)
        add_ai_goal(this_city::owner(), city_calc.work_wish_x, city_calc.work_wish_y, GoalKind::Worker,
                    wish_priority());
}

} // namespace qor
