// Finding places for cities and founding them, and what becomes of founders when the land is full.
#include "ai/units/stages.h"
#include "engine/orders/standing_orders.h"
#include "engine/outside/map_display.h"
#include "engine/outside/screens.h"
#include "engine/units/unit_lifecycle.h"
#include "model/cities/city_queries.h"
#include "model/map/bodies.h"

namespace qor::unit_ai {
namespace {

constexpr int poorest_site = site_clear_of_cities;
constexpr int richest_site = 15;
constexpr int founder_patience = 4; ///< looks within one turn

// A candidate square. The index `none` stands for the unit's own square, indexes below
// `direction_count` are neighbours that one step reaches, and higher ones need a journey.
struct Site {
    int rating = 0;
    NearSquare square{0, 0, none};

    bool is_here() const { return square.index == none; }
    bool is_neighbour() const { return square.index >= 0 && square.index < direction_count; }
};

Stage found_here(Decision& d)
{
    found_city(d.unit, none);
    return Stage::StepOver;
}

// Rates the ground underfoot. Within three squares of a city on the same body the rating is capped
// at `poorest_site`, so that a better square further off can easily win.
int rate_own_square(const Decision& d)
{
    if (d.at_sea())
        return 0;
    const int rating = city_site_rating(d.x, d.y);
    return d.near.distance <= 3 && d.near.body == d.body ? std::min(rating, poorest_site) : rating;
}

bool is_on_appointed_start(const Decision& d)
{
    const int tribe = d.nation.tribe;
    return game.turn == 1 && !d.own.exists() && tribe >= 0 && tribe < start_position_count && start_x[tribe] == d.x &&
           start_y[tribe] == d.y;
}

/// The further from any city, the less is asked of a site; and a founder that finds none better gives in at last.
bool is_good_enough(Decision& d, const Site& site)
{
    if (site.rating < poorest_site || d.enemy_adjacent)
        return false;
    // With the nearest city 6 away a site needs 15 - 6 = 9; at distance 2 it needs 13.
    if (site.rating >= richest_site - d.near.distance)
        return true;
    // The order matters: the count goes up only for a founder on its best square whose nation
    // already has cities on this body. The first city on a body is founded without waiting, later
    // ones when the count passes `founder_patience`.
    return d.is_founder() && site.is_here() &&
           (d.nation.body_cities[d.body] == 0 || ++d.record.stuck_count > founder_patience);
}

Stage take_site(Decision& d, const Site& site)
{
    // Units that cannot found only pass the find on as a goal for settlers, and only when it is
    // right beside them.
    if (!d.is_founder()) {
        if (site.is_neighbour())
            add_secondary_ai_goal(d.owner, site.square.x, site.square.y, UnitRole::Settle, 2);
        return Stage::Undecided;
    }
    if (site.is_here())
        return found_here(d);
    if (site.is_neighbour())
        return d.step(AiTag::ToSite, site.square.index);
    // A distant site gets a goto order, but `Undecided` lets the rules that follow still have
    // their say.
    set_ai_goto(d.unit, AiTag::ToSite, site.square.x, site.square.y);
    return Stage::Undecided;
}

} // namespace

Stage look_for_site(Decision& d)
{
    // The unit's own square is the one to beat. Later squares must rate strictly higher, so a tie
    // saves the founder the walk.
    Site best{rate_own_square(d)};
    if (d.is_founder()) {
        drop_secondary_ai_goals_near(d.owner, UnitRole::Settle, d.x, d.y, 0);
        if (best.rating >= poorest_site && is_on_appointed_start(d))
            return found_here(d);
    }
    const bool soldier = d.role <= UnitRole::Defend;
    if (best.rating == 0 || (!soldier && !d.is_settler()) || d.empty_enemy_city)
        return Stage::Undecided;

    // Founders search a wider radius. The others stop at the neighbours, since `take_site` would
    // ignore anything further that they found.
    for (const NearSquare square : radius_squares(d.x, d.y, 0, d.is_founder() ? city_centre_index : direction_count)) {
        if (land_body_at(square.x, square.y) != d.body)
            continue;
        if (const int rating = city_site_rating(square.x, square.y); rating > best.rating)
            best = {rating, square};
        // A hut ends the search at once, and whatever site was found so far is dropped.
        if (soldier && hut_at(square.x, square.y))
            return d.step(AiTag::ToHut, square.index);
    }
    return is_good_enough(d, best) ? take_site(d, best) : Stage::Undecided;
}

// Founds a city on a poorer square than usual when a human with more advances has the nearest
// city. The aim is met on the spot or not at all: no other square is looked at.
Stage claim_land_near_human(Decision& d)
{
    if (!d.is_founder() || game.difficulty == Difficulty::Easiest || !is_human(d.near.owner) || d.enemy_adjacent ||
        d.near.distance <= 1 || d.nation.advance_count >= nations[d.near.owner].advance_count || d.at_sea())
        return Stage::Undecided;
    const int value = tile_site_value(d.x, d.y);
    // One point less is asked than in `is_good_enough`: 15 - 1 - 3 = 11 at distance 3. The value
    // must still be above `poorest_site`, not merely equal to it.
    return value > poorest_site && value >= richest_site - 1 - d.near.distance ? found_here(d) : Stage::Undecided;
}

Stage join_city(Decision& d)
{
    // A land of 40 sites counts as full from the sixth city on, since 40 / 8 = 5 must be less than
    // the number of cities. Comparing the bodies before reading the size also keeps a missing
    // city's index out of `cities`.
    if (!d.is_founder() || d.record.home() == none ||
        map_bodies[d.body].site_count / 8 >= d.nation.body_cities[d.body] || d.own.body != d.body ||
        cities[d.own.index].size > largest_city_to_join)
        return Stage::Undecided;
    if (!d.in_own_city())
        return d.go_to(AiTag::JoiningCity, d.own.x, d.own.y);

    ++cities[d.own.index].size;
    // The unit is gone after this, so the result must be `StepOver` and nothing may read its
    // record again.
    destroy_unit_and_redraw(d.unit);
    screens().redraw_city_window_if_showing(d.own.index);
    map_display().redraw_map_area(d.x, d.y, 1, viewing_nation, true);
    return Stage::StepOver;
}

} // namespace qor::unit_ai
