/*
 * Takes units through the air in two ways. An airlift starts from the player's command, which
 * checks the unit, its airport and a chosen destination, counts the enemy fighters near either end
 * and passes that count on. The unit is then moved first and the rolls for its loss come after. A
 * paradrop tests the target square, settles any treaty with the owner of a city there, shows the
 * drop, lands the unit and captures a foreign city that has no defenders. The treaty and the
 * capture can cost the unit its existence, so the drop follows it by a tracked index and asks
 * again after each.
 */
#include "engine/orders/air_transport.h"

#include "base/random.h"
#include "engine/conquest/capture.h"
#include "engine/movement/move_step.h"
#include "engine/orders/command_support.h"
#include "engine/orders/commands.h"
#include "engine/outside/outside.h"
#include "engine/treaties/aggression.h"
#include "engine/units/unit_lifecycle.h"
#include "engine/units/vision.h"
#include "model/cities/city_queries.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/nations/nation_texts.h"
#include "model/nations/treaties.h"
#include "model/records/tracked_index.h"
#include "model/units/adjacency.h"
#include "model/units/cargo.h"
#include "model/units/stacks.h"
#include "model/units/unit_queries.h"

#include <algorithm>

namespace qor {
namespace {

// With two fighters counted, the unit gets through with a chance of 5/6 * 5/6 = 25/36.
constexpr int interception_odds = 6;

// True when the city has already served an airlift, after telling the player so. Both ends go
// through this test because `airlift_unit` marks both.
bool refuse_second_airlift(int city)
{
    if (!cities[city].flags.has(CityFlag::AirliftUsed))
        return false;
    set_string_slot(0, cities[city].name);
    tell("ALREADYAIRLIFT", Picture::city(city));
    return true;
}

// Each option carries the index of its city, so the answer can be used as a city directly. The
// origin is left out.
int choose_airport(int nation, int origin)
{
    Question question("AIRLIFTSELECT");
    bool any = false;
    for (int city = 0; city < game.city_count; ++city) {
        if (city != origin && cities[city].owner == nation && city_has_improvement(city, ImprovementId::Airport)) {
            question.add_option(cities[city].name, city);
            any = true;
        }
    }
    // A cancelled question also comes back through here, so the caller has to test the result with
    // `is_valid_city`.
    if (any)
        return question.with_cancel().ask().option;
    tell("NOAIRPORT2", Picture::improvement(ImprovementId::Airport));
    return none;
}

struct Interceptors {
    int count = 0; ///< a veteran counts twice
    int owner = none;
};

// Looks at the fighters of nations at war with `nation`. `owner` ends up as that of the last one
// found, so when several nations have fighters in reach, the message names that one alone.
Interceptors fighters_in_reach(int nation, const City& from, const City& to)
{
    Interceptors found;
    for (int unit = 0; unit < game.unit_count; ++unit) {
        const Unit& fighter = units[unit];
        if (unit_types[fighter.type].role != UnitRole::AirSuperiority || !at_war(nation, fighter.owner))
            continue;
        // The nearer end counts, so a fighter that can reach just one of the two cities is enough.
        const int distance = std::min(step_distance(fighter.x, fighter.y, from.x, from.y),
                                      step_distance(fighter.x, fighter.y, to.x, to.y));
        // The allowance is divided by the road multiplier to get whole squares: 30 with a
        // multiplier of 3 reaches 10 squares. The `max` guards against dividing by zero.
        if (distance <= move_allowance(unit) / std::max<int>(1, cosmic.road_multiplier)) {
            found.count += fighter.flags.has(UnitFlag::Veteran) ? 2 : 1;
            found.owner = fighter.owner;
        }
    }
    return found;
}

/// The section that says why the unit cannot jump there; empty when it can.
std::string_view objection_to_drop_zone(const Unit& unit, int x, int y)
{
    if (is_ocean(x, y))
        return "PARADROPTARGET";
    // A negative holder means no units, so a foreign city without defenders passes. That is what
    // makes a capture from the air possible.
    if (const int holder = units_owner_at(x, y); holder >= 0 && holder != unit.owner)
        return "PARADROPTARGET2";
    // The range itself is still allowed: with a range of 10, a target 10 steps away passes and one
    // 11 away does not.
    return step_distance(unit.x, unit.y, x, y) > cosmic.paradrop_range ? "PARADROPTARGET1" : "";
}

// A human is asked about the treaty and may go on. For other nations a treaty of any kind ends the
// attempt, and the unit's moves with it.
bool treaty_stops_drop(int unit, int city_owner)
{
    const int nation = units[unit].owner;
    if (!treaty(nation, city_owner).has_any(any_treaty))
        return false;
    if (is_human(nation))
        return check_treaty_partner_objection(nation, city_owner, any_treaty);
    end_unit_moves(unit);
    return true;
}

/// `victim` owns the city that is dropped on, or is `none`.
bool viewer_sees_drop(int nation, int victim, int x, int y)
{
    return nation == viewing_nation || game.reveal_all != 0 ||
           (victim != none && tile_seen_by(x, y, viewing_nation) && viewer_has_embassy_with(nation, victim)) ||
           city_or_unit_owner_at(x, y) == viewing_nation || nation_adjacent(x, y, viewing_nation);
}

// The map is moved for every drop that is shown, but the message is kept for nations that no human
// plays.
void announce_drop(int unit, int x, int y)
{
    const Unit& record = units[unit];
    map_display().bring_tile_into_view(x, y, record.owner);
    if (is_human(record.owner))
        return;
    std::string place;
    append_city_name(place, nearest_city(x, y));
    set_string_slot(0, nation_adjective(record.owner));
    set_string_slot(1, unit_types[record.type].name);
    set_string_slot(2, place);
    tell("PARADROP", Picture::unit(unit));
}

/// The neighbour that the unit is shown gliding in from: an empty one if possible, and rather across an edge.
std::optional<NearSquare> choose_approach(int x, int y)
{
    std::optional<NearSquare> best;
    // Below the lowest possible score of 0, so the first neighbour is always taken and the result
    // is empty only for a square without neighbours.
    int best_score = -1;
    for (const NearSquare square : neighbours(x, y)) {
        const Point offset = direction_offsets[square.index];
        // The bonus of 200 outweighs the rest: an occupied square scores 8 at most, an empty one
        // 200 at least. Among empty squares chance still has a say, as 5 without the bonus of 3
        // beats 3 + 1 with it.
        const int score = rand() % 6 + (offset.x != 0 && offset.y != 0 ? 3 : 0) +
                          (city_or_unit_owner_at(square.x, square.y) < 0 ? 200 : 0);
        if (score > best_score) {
            best = square;
            best_score = score;
        }
    }
    return best;
}

void jump(int unit, int x, int y, bool animated)
{
    Unit& record = units[unit];
    // Kept because the old square is redrawn after the unit has been lifted off it.
    const Point from{record.x, record.y};
    const bool viewers_own = record.owner == viewing_nation;
    const auto approach = choose_approach(x, y);
    record.orders = UnitOrder::None;
    lift_unit_off_map(unit);
    if (viewers_own || record.seen_by.has(viewing_nation) || game.reveal_all != 0)
        map_display().redraw_map_tile(from.x, from.y);
    // `approach->index` points from the target out to the neighbour, and the unit glides the other
    // way, hence the opposite direction.
    if (animated && approach)
        map_display().animate_unit_move(unit, approach->x, approach->y, opposite_direction(approach->index));
    clear_stack_seen(unit);
    if (viewers_own && unit == game.active_unit) {
        cursor_x = x;
        cursor_y = y;
    }
    move_stack(unit, x, y);
    // `order_paradrop` refuses a unit that carries this flag.
    record.flags.set(UnitFlag::Paradropped);
}

} // namespace

void order_airlift()
{
    const int unit = begin_command();
    if (unit == none)
        return;
    const Unit& record = units[unit];
    if (const int domain = unit_types[record.type].domain; domain != Domain::Land)
        return tell(domain == Domain::Sea ? "LIFTSHIP" : "LIFTPLANE", Picture::unit(unit));
    const int origin = city_at(record.x, record.y);
    if (origin == none || !city_has_improvement(origin, ImprovementId::Airport))
        return tell("NOAIRPORT", origin == none ? Picture::notice() : Picture::city(origin));
    if (refuse_second_airlift(origin))
        return;
    const int destination = choose_airport(record.owner, origin);
    // Catches a cancelled choice and the lack of another airport as well as a destination that has
    // had its airlift.
    if (!is_valid_city(destination) || refuse_second_airlift(destination))
        return;
    const Interceptors fighters = fighters_in_reach(record.owner, cities[origin], cities[destination]);
    // Answer 0 calls the airlift off. Nothing has been changed up to this point, so both cities
    // keep their airlift.
    if (fighters.count > 0 && ask("ENEMYFIGHTERS", Picture::unit_type(UnitTypeId::Fighter)) == 0)
        return;
    airlift_unit(unit, origin, destination, fighters.count, fighters.owner);
    net_finish_request();
}

// Both cities are marked as used before the rolls, so an airlift that is shot down still uses them
// up.
void airlift_unit(int unit, int from_city, int to_city, int fighters, int fighter_owner)
{
    City& from = cities[from_city];
    City& to = cities[to_city];
    const bool viewers_own = units[unit].owner == viewing_nation;
    from.flags.set(CityFlag::AirliftUsed);
    to.flags.set(CityFlag::AirliftUsed);
    end_unit_moves(unit);
    units[unit].orders = UnitOrder::None;
    move_unit_to(unit, to.x, to.y);
    screens().refresh_city_after_unit_move(unit, from.x, from.y);

    for (int fighter = 0; fighter < fighters; ++fighter) {
        if (!one_in(interception_odds))
            continue;
        if (viewers_own) {
            set_string_slot(0, nation_plural(fighter_owner));
            tell("SHOTDOWN", Picture::unit_type(UnitTypeId::Fighter));
        }
        // The index must not be used again after this, so the first hit also ends the loop and
        // skips the message of success.
        delete_unit(unit);
        return;
    }
    if (viewers_own) {
        set_string_slot(0, from.name);
        set_string_slot(1, to.name);
        tell("AIRLIFT", Picture::unit(unit));
    }
}

void paradrop_unit(int unit, int x, int y)
{
    if (!is_valid_unit(unit) || !is_on_map(x, y))
        return;
    const TrackedUnit trooper(unit);
    const int nation = units[unit].owner;
    const Point from{units[unit].x, units[unit].y};
    // Set before the tests, so that the number is in place for whichever refusal is told.
    number_slots[0] = cosmic.paradrop_range;
    if (const std::string_view objection = objection_to_drop_zone(units[unit], x, y); !objection.empty()) {
        if (is_human(nation))
            tell(objection, Picture::unit(unit));
        return;
    }
    const TrackedCity city(city_at(x, y));
    // Stays `none` for open country and for the nation's own city, so neither the treaty nor the
    // capture comes into play there.
    const int victim = city.exists() && tile_occupant(x, y) != nation ? tile_occupant(x, y) : none;
    if ((victim != none && treaty_stops_drop(unit, victim)) || !trooper.exists())
        return;

    // Worked out before the jump, because the test asks who holds the target square and the
    // trooper is about to stand on it.
    const bool shown = viewer_sees_drop(nation, victim, x, y);
    if (shown)
        announce_drop(trooper, x, y);
    jump(trooper, x, y,
         shown && (nation == viewing_nation || option_on(GameOption::ShowForeignMoves) || city.exists()));
    if (victim != none && city.exists()) {
        if (!is_human(nation))
            end_unit_moves(trooper);
        units[trooper].damage = 0;
        // `capture_city` is given no unit, so the trooper is made the moving unit before the call.
        game.moving_unit = wrap_i16(trooper);
        capture_city(city, nation, CaptureKind::ByForce);
    }
    if (trooper.exists())
        update_unit_vision(trooper, true);
    screens().refresh_city_after_unit_move(trooper, from.x, from.y);
    if (trooper.exists())
        units[trooper].flags.clear(UnitFlag::Defensive);
    map_display().refresh_status_window(true);
}

} // namespace qor
