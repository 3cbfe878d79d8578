// A nation breaks in two, along the sea where it can and otherwise by distance from the capital.
#include "base/scoped_value.h"
#include "engine/conquest/conquest.h"
#include "engine/events/triggers.h"
#include "engine/nation/nation_lifecycle.h"
#include "engine/outside/outside.h"
#include "model/cities/city_queries.h"
#include "model/map/bodies.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/nations/nation_texts.h"
#include "model/units/stacks.h"

#include <climits>

namespace qor {
namespace {

// How many turns back the other nations' last contact with newly made rebels is dated.
constexpr int turns_since_imagined_contact = 8;

// Searches from the highest slot down and returns none if no slot is free, in which case there is
// no civil war.
int find_rebel_slot()
{
    for (int slot = nation_slots - 1; slot >= first_nation; --slot) {
        if (is_human(slot)) // a player who has yet to settle is still in the game
            continue;
        // The tally of cities lags behind captures, so the table has its say too.
        if (nations[slot].military_count == 0 && nations[slot].city_count == 0 && has_lost_last_city(slot))
            return slot;
    }
    return none;
}

// A nation may own more than one palace. The first one found serves until one turns up whose
// column matches capital_x.
int find_seat_of_government(int nation)
{
    int capital = none;
    for (int city = 0; city < game.city_count; ++city) {
        if (cities[city].owner == nation && city_has_improvement(city, ImprovementId::Palace) &&
            (capital == none || cities[city].x == nations[nation].capital_x))
            capital = city;
    }
    return capital;
}

void share_inheritance(int loyal, int rebel)
{
    Nation& parent = nations[loyal];
    Nation& heir = nations[rebel];
    // The odd coin stays with the parent: of 101 gold the heir gets 50 and the parent keeps 51.
    heir.treasury = parent.treasury / 2;
    parent.treasury -= heir.treasury;
    heir.military_strength = parent.military_strength / 2;
    heir.government = parent.government;
    heir.research_progress = parent.research_progress;
    heir.advance_count = parent.advance_count;
    heir.advances = parent.advances;

    for (int nation = first_nation; nation < nation_slots; ++nation)
        nations[nation].last_contact[rebel] = wrap_i16(game.turn - turns_since_imagined_contact);
    // Assigning the whole set drops whatever an earlier user of the slot had agreed. The two sides
    // begin at war, with the loyal side marked as aggressor.
    treaty(rebel, loyal) = {TreatyFlag::Contact, TreatyFlag::War};
    treaty(loyal, rebel) = {TreatyFlag::Contact, TreatyFlag::War, TreatyFlag::Aggressor, TreatyFlag::AggressorRecent};
    for (const auto [x, y] : all_squares()) {
        if (tile_seen_by(x, y, loyal))
            set_tile_seen(x, y, rebel, true);
    }
}

/// The nation's land masses dealt out to the two sides; the sizes count citizens.
struct Partition {
    PerBody<bool> rebels{};
    int loyal_size = 0;
    int rebel_size = 0;

    // The rebels must have more than half the loyal size but no more than all of it. Against 30
    // loyal citizens, 16 to 30 rebels pass and 15 do not.
    bool is_even() const { return rebel_size <= loyal_size && 2 * rebel_size > loyal_size; }
};

// The capital's body stays loyal; each other settled body, in index order, goes to the rebels
// unless they are already the larger side. With a homeland of 10 and bodies of 6, 8 and 5, the
// rebels get 6 and 8, the loyal side gets 5, and 14 against 15 is even.
Partition deal_bodies(int nation, int capital)
{
    PerBody<int> citizens{};
    for (int city = 0; city < game.city_count; ++city) {
        if (cities[city].owner == nation)
            citizens[body_of(cities[city])] += cities[city].size;
    }
    const int homeland = body_of(cities[capital]);
    Partition partition{.loyal_size = citizens[homeland]};
    for (int body = 0; body < map_body_count; ++body) {
        if (citizens[body] == 0 || body == homeland)
            continue;
        partition.rebels[body] = partition.rebel_size <= partition.loyal_size;
        (partition.rebels[body] ? partition.rebel_size : partition.loyal_size) += citizens[body];
    }
    return partition;
}

void split_by_bodies(int loyal, int rebel, const Partition& partition)
{
    for (int city = 0; city < game.city_count; ++city) {
        if (cities[city].owner != loyal)
            continue;
        const bool secedes = partition.rebels[body_of(cities[city])];
        // Each side is shown the cities that the other one keeps or gains.
        reveal_city(city, secedes ? loyal : rebel);
        if (secedes)
            transfer_city(city, loyal, rebel);
    }
}

/// The remotest cities go until the rebels have a third of the people. Those overseas count as a head start, unless
/// that alone would leave the rebels without a city.
void split_by_distance(int loyal, int rebel, int capital, int head_start)
{
    // Read once before the loop, since transfer_city lowers the parent's total as cities leave.
    const int whole = nations[loyal].total_city_size;
    // Of 60 citizens the rebels are due 20. With 12 overseas the count starts at 12; with 25
    // overseas it would end at once, so it starts at 0.
    for (int share = head_start * 3 >= whole ? 0 : head_start; share * 3 < whole;) {
        int remotest = none;
        // A city must lie more than one step away to go, so the capital itself, at distance 0,
        // never does.
        int farthest = 1;
        for (int city = 0; city < game.city_count; ++city) {
            if (cities[city].owner != loyal)
                continue;
            reveal_city(city, loyal);
            reveal_city(city, rebel);
            const int distance = real_distance(cities[city].x, cities[city].y, cities[capital].x, cities[capital].y);
            if (distance > farthest) {
                remotest = city;
                farthest = distance;
            }
        }
        // Nothing is left beyond that distance, so the rebels make do with less than a third.
        if (remotest == none)
            return;
        transfer_city(remotest, loyal, rebel);
        share += cities[remotest].size;
    }
}

// Moves a whole stack to the city's side, so that no square holds units of both. A member whose
// home city is now on the other side is given this city as its home; one without a home stays
// without.
void stack_follows_city(int stack, int city)
{
    const int side = cities[city].owner;
    set_tile_occupant(units[stack].x, units[stack].y, side);
    for (const int member : stack_of(stack)) {
        Unit& unit = units[member];
        transfer_unit(member, side);
        if (unit.home() != none && cities[unit.home()].owner != side)
            unit.home_city = wrap_u8(city);
    }
}

void divide_army(int loyal, int rebel)
{
    for (int index = 0; index < game.unit_count; ++index) {
        const Unit& unit = units[index];
        if (unit.owner != loyal || !is_on_map(unit.x, unit.y))
            continue;
        // The city a unit stands in decides before its home city does. A unit with neither stays
        // loyal, as does one that depends on a third nation's city.
        const int garrisoned = city_at(unit.x, unit.y);
        const int city = garrisoned != none ? garrisoned : unit.home();
        if (city != none && (cities[city].owner == loyal || cities[city].owner == rebel))
            stack_follows_city(index, city);
    }
}

void make_capital(int nation, int city)
{
    if (city == none)
        return;
    set_city_improvement(city, ImprovementId::Palace, true);
    nations[nation].capital_x = cities[city].x;
}

} // namespace

// Picks the city with the smallest sum of distances to the nation's other cities; the lower index
// wins a tie. For three cities in a row at 0, 2 and 10 the sums are 12, 10 and 18, so the middle
// one is chosen. Returns none for a nation without cities.
int find_central_city(int nation)
{
    int best = none;
    int best_sum = INT_MAX;
    for (int city = 0; city < game.city_count; ++city) {
        if (cities[city].owner != nation)
            continue;
        int sum = 0;
        for (int other = 0; other < game.city_count; ++other) {
            if (cities[other].owner == nation)
                sum += real_distance(cities[city].x, cities[city].y, cities[other].x, cities[other].y);
        }
        if (sum < best_sum) {
            best = city;
            best_sum = sum;
        }
    }
    return best;
}

int central_city_without(int nation, int lost_city)
{
    // The city has no owner while the search runs, so it can neither win nor weigh on the sums.
    // Its owner is put back on return.
    const ScopedValue<std::int8_t> disowned(cities[lost_city].owner, none);
    return find_central_city(nation);
}

// Moves the tallies, the owner and the square's occupant. Units and improvements stay as they are,
// so split_nation_in_civil_war calls divide_army afterwards.
void transfer_city(int city, int from, int to)
{
    City& record = cities[city];
    --nations[from].city_count;
    ++nations[to].city_count;
    nations[from].total_city_size = wrap_i16(nations[from].total_city_size - record.size);
    nations[to].total_city_size = wrap_i16(nations[to].total_city_size + record.size);
    record.owner = wrap_i8(to);
    set_tile_occupant(record.x, record.y, to);
}

void transfer_unit(int unit, int to)
{
    Unit& record = units[unit];
    // The old owner's tally has to be lowered before the owner is overwritten.
    --nations[record.owner].units_alive[record.type];
    ++nations[to].units_alive[record.type];
    record.owner = wrap_i8(to);
    record.seen_by.clear(to);
}

// Returns true only if the nation was really divided. After false its cities, units and treasury
// have not been shared out, and the caller may name a successor capital itself.
bool split_nation_in_civil_war(int nation)
{
    if (!check_no_schism_events(nation))
        return false;
    const int rebel = find_rebel_slot();
    const TrackedCity capital(find_seat_of_government(nation));
    if (rebel == none || !capital.exists())
        return false;
    game.alive_mask.clear(rebel);
    const UnitTypeTally wanderers = nations[rebel].units_alive; // a slot that has only settlers brings them along
    if (create_nation(rebel) != NationSetUp::Done)
        return false;
    // Put back after create_nation, so that settlers already alive in the slot remain counted.
    nations[rebel].units_alive = wanderers;
    game.alive_mask.set(rebel);

    set_string_slot(0, nation_adjective(nation));
    set_string_slot(1, nation_adjective(rebel));
    tell("SCHISM");
    share_inheritance(nation, rebel);

    const Partition partition = deal_bodies(nation, capital);
    if (partition.is_even())
        split_by_bodies(nation, rebel, partition);
    else
        split_by_distance(nation, rebel, capital, partition.rebel_size);
    // Has to follow the division of the cities, because units take their side from the city's new
    // owner.
    divide_army(nation, rebel);

    make_capital(rebel, find_central_city(rebel));
    // The old seat is passed over even while the nation still owns it, since it is the city about
    // to fall. If it is the only one left, no palace is placed.
    make_capital(nation, central_city_without(nation, capital));
    map_display().redraw_all_map_views(viewing_nation, true);
    return true;
}

} // namespace qor
