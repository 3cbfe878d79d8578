// Barbarians have no plans: they raid toward the nearest city, hold an empty one to ransom, and drift away when there
// is nothing to be had.
#include "ai/units/stages.h"
#include "base/random.h"
#include "engine/movement/path_finding.h"
#include "engine/orders/standing_orders.h"
#include "engine/outside/map_display.h"
#include "engine/outside/question.h"
#include "engine/units/unit_lifecycle.h"
#include "model/cities/city_queries.h"
#include "model/text/text_reader.h"
#include "model/units/adjacency.h"

#include <optional>

namespace qor::unit_ai {
namespace {

// A raider's score for an empty square is at most 5 + 4 + 8 + 6 + 4 = 27, so reaching this value
// marks real prey, and act_on then moves at once without stopping to pillage.
constexpr int prey_score = 99;
constexpr int raiding_range = 8;

int ransom_amount(const City& city)
{
    const Nation& owner = nations[city.owner];
    // A treasury of 300 and size 8 give the largest of 150, 50 and 200, so 200. The minimum can
    // exceed what the owner has, and then no ransom is offered.
    if (game.power_rank[city.owner] != strongest_rank || game.year <= 200 || owner.city_count <= 4)
        return std::max({owner.treasury / 2, 50, 25 * city.size});
    // From the greatest power they want everything, and from a poor one more than it has.
    const int hundreds = owner.treasury / 100 * 100;
    // A treasury of 1450 is asked for 1400. One of 950 is asked for 951, which demand_ransom finds
    // unpayable, so the city is simply entered.
    return hundreds < 1000 ? owner.treasury + 1 : hundreds;
}

/// Each city always hears from the same chief. False when there is no list of them.
bool name_chief(const City& city)
{
    if (!open_text_section("CITY", "BARBARIANS", Presence::Optional))
        return false;
    next_text_line();
    if (const int count = next_text_number(); count > 0) {
        // The position picks the line: a city at 10, 7 with 8 chiefs gives 71 % 8 = 7, and the
        // loop runs down to 0, reading 8 lines. A count of 0 skips this, which also avoids a
        // division by zero, and leaves slot 0 as it was.
        for (int lines = (city.x * 5 + city.y * 3) % count; lines >= 0; --lines)
            next_text_line();
        set_string_slot(0, text_line);
    }
    close_text_file();
    return true;
}

void disperse_around(int city_x, int city_y)
{
    for (const auto [x, y, index] : city_surroundings(city_x, city_y)) {
        if (const int first = first_unit_at(x, y); first != none && units[first].owner == barbarians) {
            delete_stack(first);
            map_display().redraw_map_tile(x, y);
        }
    }
}

// Undecided means that no ransom was paid and the caller goes on into the city.
Stage demand_ransom(const Decision& d, int city_index)
{
    if (city_index == none)
        return Stage::Undecided;
    const City& city = cities[city_index];
    const int amount = ransom_amount(city);
    number_slots[0] = amount;
    // Checking the treasury here keeps the later subtraction from going below zero.
    if (!is_human(city.owner) || nations[city.owner].treasury < amount)
        return Stage::Undecided;

    set_string_slot(1, city.name.view());
    // Without a list of chiefs the question is not put, and the unit finishes without entering the
    // city.
    if (!name_chief(city))
        return Stage::Finish;
    map_display().bring_tile_into_view(city.x, city.y, city.owner);
    if (ask("RANSOMCITY", Picture::unit(d.unit)) == 0)
        return Stage::Undecided;
    nations[city.owner].treasury -= amount;
    map_display().draw_nation_status(true);
    // This may delete the asking unit along with its stack, so StepOver has to carry the caller
    // out without touching the unit again.
    disperse_around(city.x, city.y);
    return Stage::StepOver;
}

/// In a city or a fortress only those whom the garrison can spare sally out.
bool takes_the_field(const Decision& d)
{
    const bool in_city = d.near.distance == 0;
    if (!in_city && !d.fortress)
        return true;
    const int count = stack_size(d.unit);
    const int warriors = count - count_stack_role(d.unit, UnitRole::Diplomacy);
    // Apart from defenders, a unit leaves if there are two warriors or an enemy is adjacent.
    // Otherwise the stack must be large enough: 4 in a quiet city, 3 in a threatened city or a
    // quiet fortress, 2 in a threatened fortress, and the unit no weaker in attack than in
    // defence.
    return ((warriors > 1 || d.enemy_adjacent) && d.type.role != UnitRole::Defend) ||
           (count >= 2 + (d.enemy_adjacent ? 0 : 1) + (in_city ? 1 : 0) && d.type.attack >= d.type.defence);
}

bool loses_heart(const Decision& d)
{
    // Adding the unit number staggers the test, so each unit faces it one turn in four and a band
    // does not vanish all at once.
    return (d.unit + game.turn) % 4 == 0 && d.near.exists() && !d.at_sea() &&
           (d.near.body != d.body || d.near.distance > raiding_range);
}

/// The signs of the way to the nearest city, when that is a human's with something to lose.
std::optional<Point> scent_plunder(Decision& d)
{
    // When this fails, the goto square and last_direction keep their earlier values.
    if (d.near.body != d.body || !is_human(d.near.owner) || nations[d.near.owner].city_count < 2 ||
        nations[d.near.owner].treasury < 100)
        return std::nullopt;
    d.record.goto_x = wrap_i16(d.near.x);
    d.record.goto_y = wrap_i16(d.near.y);
    // The direction found is stored in last_direction, where raider_score rewards it with 6
    // points.
    const int way = next_goto_direction(d.unit);
    d.record.last_direction = wrap_i8(way == wait_direction ? Direction::None : way);

    const int dx = d.near.x - d.x;
    // On a round world 80 wide, going from x 5 to x 75 gives dx 70, which is at least 40, so the
    // shorter way is west and the sign is turned.
    const bool round_the_back = !is_flat_world() && std::abs(dx) >= world_map.width / 2;
    return Point{sign(round_the_back ? -dx : dx), sign(d.near.y - d.y)};
}

Stage keep_with_band(Decision& d)
{
    if (d.at_sea())
        return d.near.distance < 3 ? d.disband() : Stage::Undecided;
    // The only one of its role in a stack stays with its escort; two of a kind do not hold each
    // other in place.
    if (!d.alone() && count_stack_role(d.unit, d.type.role) == 1)
        return d.stay();
    const int other = nearest_unit(d.x, d.y, barbarians, d.unit);
    // nearest_unit_distance belongs to the search just made, so it must be read before another
    // search.
    if (other != none && nearest_unit_distance <= 3 && type_of(other).role <= UnitRole::Defend)
        return d.go_to(AiTag::JoiningBand, units[other].x, units[other].y);
    // The limit swings between 4 and 11 with the turn. On turn 10 it is 2 + 4 = 6, so a leader 6
    // squares or more from a city gives up.
    return d.near.distance >= (game.turn & 7) + 4 ? d.disband() : Stage::Undecided;
}

/// A leader flees from cities and strangers, to his own men or into rough country.
int leader_score(NearSquare to)
{
    const int holder = units_owner_at(to.x, to.y);
    const int company = holder == none ? 0 : holder == barbarians ? prey_score : -prey_score;
    return company + random_range(0, 3) + terrain_at(to.x, to.y).move_cost + 4 * find_near_city(to.x, to.y).distance;
}

// No value means that the square is closed to this unit, while 0 means that it is open but offers
// nothing.
std::optional<int> company_score(const Decision& d, NearSquare to)
{
    const int holder = units_owner_at(to.x, to.y);
    if (holder == none) {
        const bool pinned = d.type.role == UnitRole::Attack && d.enemy_adjacent &&
                            !d.type.has(UnitAbility::IgnoresZonesOfControl) &&
                            zone_of_control_at(to.x, to.y, barbarians);
        return pinned ? std::nullopt : std::optional(0);
    }
    if (holder == barbarians)
        return d.at_sea() ? std::optional(-20) : std::nullopt;
    // A unit at sea does not attack from its ship.
    if (d.at_sea())
        return std::nullopt;
    const int role = type_of(first_unit_at(to.x, to.y)).role;
    // Partisans avoid military units and hunt only the civilian roles.
    if (d.is_partisan())
        return role < UnitRole::Settle ? std::nullopt : std::optional(prey_score);
    return role == UnitRole::Diplomacy ? 0 : prey_score;
}

std::optional<int> raider_score(const Decision& d, NearSquare to, std::optional<Point> scent)
{
    const TileFlags built = tile_improvements(to.x, to.y);
    // The 4 points for squares not held by barbarians help to spread the raiders out.
    int score = random_range(0, 5) + (tile_occupant(to.x, to.y) == barbarians ? 0 : 4);
    score += built.has(TileFlag::Fortress) ? 8 : built.has_any(worked_land) ? 6 : 0;
    if (to.index == d.record.last_direction)
        score += 6;
    if (scent) {
        const Point offset = direction_offsets[to.index];
        // Each axis counts separately, and 0 can match too: with the city due east, the square to
        // the east gets 4 and the one to the northeast 2.
        score += (sign(offset.x) == scent->x ? 2 : 0) + (sign(offset.y) == scent->y ? 2 : 0);
    }
    const std::optional<int> company = company_score(d, to);
    return company ? std::optional(score + *company) : std::nullopt;
}

/// Only partisans think twice before a defended city.
Stage storm_city(Decision& d, NearSquare city)
{
    const bool empty = !has_units(city.x, city.y);
    if (empty) {
        // An empty city is offered for ransom before anyone steps in; once the ransom is paid the
        // unit may be gone, so the answer is passed straight up.
        if (const Stage next = demand_ransom(d, city_at(city.x, city.y)); next != Stage::Undecided)
            return next;
    }
    return empty || !d.is_partisan() ? d.step(city.index) : Stage::Undecided;
}

Stage act_on(Decision& d, const Best<>& best)
{
    if (best.score >= prey_score)
        return d.step(best.choice);
    if (d.alone() && city_owner_at(d.x, d.y) == barbarians)
        return d.stay();
    // Pillaging waits until no more than a full move is left, and needs a human's city nearest and
    // something on the square worth destroying.
    if (moves_left(d.unit) > full_move() || !is_human(d.near.owner) ||
        !tile_improvements(d.x, d.y).has_any(d.is_partisan() ? worth_raiding : worth_pillaging))
        return d.step(best.choice);

    pillage_tile(d.unit, 0);
    // Pillaging can invalidate the decision, so this must be tested before the unit's moves are
    // ended.
    if (d.is_stale())
        return Stage::StepOver;
    end_unit_moves(d.unit);
    return Stage::Finish;
}

Stage choose_raid(Decision& d, std::optional<Point> scent)
{
    // Staying put starts far below the lowest real score, so it wins only when no square is open
    // or a siege offers it again.
    Best<> best{.choice = Direction::Centre, .score = -999};
    for (const NearSquare to : neighbours(d.x, d.y)) {
        if (is_ocean(to.x, to.y) ? d.is_land() : d.is_ship())
            continue;
        if (d.type.role >= UnitRole::Settle) {
            best.offer_winning_ties(to.index, leader_score(to));
            continue;
        }
        if (city_owner_at(to.x, to.y) >= first_nation) {
            if (d.at_sea())
                continue;
            if (const Stage next = storm_city(d, to); next != Stage::Undecided)
                return next;
            // Only partisans facing a garrison get this far. One turn in eight they ignore the
            // city, which keeps a siege from lasting forever.
            if ((d.unit + game.turn) % 8 == 0)
                continue;
            if (d.alone()) { // it digs in and lays siege
                d.record.orders = UnitOrder::Fortify;
                // Prey on a square looked at later still wins, since raider_score gives it at
                // least 99 and that offer wins ties.
                best.offer(Direction::Centre, prey_score);
            }
        }
        if (const std::optional<int> score = raider_score(d, to, scent))
            best.offer_winning_ties(to.index, *score);
    }
    return act_on(d, best);
}

Stage raid(Decision& d)
{
    if (!takes_the_field(d)) {
        d.record.orders = UnitOrder::Fortify;
        return d.stay();
    }
    if (loses_heart(d))
        return d.disband();
    // This also sets last_direction, so it has to run before choose_raid scores the squares.
    const std::optional<Point> scent = scent_plunder(d);
    if (d.type.role >= UnitRole::Settle) {
        if (const Stage next = keep_with_band(d); next != Stage::Undecided)
            return next;
    }
    return choose_raid(d, scent);
}

void commit(Decision& d)
{
    // The step is not made here but left as an order, with the neighbouring square as its goto
    // target.
    if (d.direction != Direction::Centre) {
        const Point to = step_from(d.x, d.y, d.direction);
        d.record.orders = UnitOrder::ComputerStep;
        d.record.goto_x = wrap_i16(to.x);
        d.record.goto_y = wrap_i16(to.y);
        return;
    }
    // Clearing the direction takes away the bonus for keeping on, so the next choice starts
    // afresh.
    d.record.last_direction = Direction::None;
    end_unit_moves(d.unit);
    if (d.type.role == UnitRole::Defend || d.fortress)
        d.record.orders = d.is_defensive() ? UnitOrder::Fortified : UnitOrder::Fortify;
}

} // namespace

// Returns true when the unit was destroyed here or a stage answered StepOver, and false when it
// still has its record in order.
bool move_barbarian_unit()
{
    Decision d(game.active_unit);
    if (!d.on_goto())
        d.record.orders = UnitOrder::None;
    // A unit off the map or on an outer row is removed before gather_facts looks at its
    // surroundings.
    if (!is_on_map(d.x, d.y) || !is_inner_row(d.y)) {
        destroy_unit(d.unit);
        return true;
    }
    d.gather_facts();

    // Only ships that can carry units follow the landing plan; warships without capacity raid like
    // the rest.
    const Stage outcome = d.is_ship() && d.type.capacity > 0 ? sail_barbarian_ship(d) : raid(d);
    // This must come before anything reads d.record, as the unit may no longer exist.
    if (outcome == Stage::StepOver)
        return true;
    if (outcome == Stage::Commit)
        commit(d);
    // A goto that points at the unit's own square is finished, and left standing it would keep
    // on_goto true next time.
    if (d.on_goto() && d.record.goto_x == d.x && d.record.goto_y == d.y)
        d.record.orders = UnitOrder::None;
    return false;
}

} // namespace qor::unit_ai
