// A ship takes stock of its passengers, and a transport that has too few looks for a port to fetch them from.
#include "ai/units/ships.h"

#include "ai/planning/strategy.h"
#include "ai/units/stages.h"
#include "base/random.h"
#include "model/cities/city_queries.h"
#include "model/map/bodies.h"

namespace qor::unit_ai {
namespace {

constexpr int worthwhile_load = 3;
// Being far above the limits of 6 and 12 in fetch_passengers, this cost also sends a ship that
// found no port to wait_in_port, so the missing port is never claimed.
constexpr int no_port_cost = 999;
constexpr int port_drawback = 16; ///< in squares of extra distance
constexpr CityFlags port_claim{CityFlag::PortClaimed, CityFlag::PortClaimedRecently};

/// Frees the land units of the stack to sail, all but the garrison that a port needs.
Cargo take_census(const Decision& d)
{
    // The census also gives orders: passengers that may sail are woken, and missing defenders are
    // told to fortify. It must therefore run before anything that relies on who is free to leave.
    Cargo cargo;
    int kept = 0;
    for (const int member : stack_of(d.unit)) {
        Unit& passenger = units[member];
        const UnitType& type = type_of(member);
        if (type.domain != Domain::Land)
            continue;
        if (passenger.orders == UnitOrder::Fortified) {
            // With two defenders wanted, the first two fortified units stay and the third may go.
            // Unless the policy is Full, it goes only if no passenger has been counted before it.
            if (!d.in_own_city() || ++kept <= d.wanted_defenders ||
                (d.policy != ContinentPolicy::Full && cargo.count > 0))
                continue;
        } else if (type.role == UnitRole::Defend && kept < d.wanted_defenders) {
            passenger.orders = UnitOrder::Fortify;
            ++kept;
            continue;
        }
        passenger.orders = UnitOrder::None;
        cargo.roles |= role_bit(type.role);
        ++cargo.count;
    }
    // Caravans are ignored in this test, and a full ship never counts as settlers only, since it
    // has no room for an escort.
    cargo.settlers_only =
        (cargo.roles & ~role_bit(UnitRole::Trade)) == role_bit(UnitRole::Settle) && cargo.count < d.type.capacity;
    return cargo;
}

std::uint8_t claim_on(int city)
{
    // City 5 gives 250, which is negative when read as a signed byte, and that is how holds_claim
    // knows a claim. Only six bits of the index are kept, so city 69 leaves the same mark.
    return wrap_u8(~(city & 63));
}

bool holds_claim(const Unit& transport)
{
    return wrap_i8(transport.aux) < 0;
}

bool needs_passengers(const Decision& d, const Cargo& cargo)
{
    // In a city, or with nothing but settlers and no journey, a ship wants three passengers, or
    // its capacity if that is less. Otherwise one is enough.
    const bool choosy = d.in_city() || (cargo.is_all(UnitRole::Settle) && !d.on_goto());
    return cargo.count < (choosy ? std::min<int>(d.type.capacity, worthwhile_load) : 1) || cargo.settlers_only;
}

struct Port {
    int city = none;
    int cost = no_port_cost;
    bool caravans_only = false;
    ContinentPolicy policy = ContinentPolicy::Attack;
};

Port find_port(const Decision& d)
{
    Port best;
    for (int index = 0; index < game.city_count; ++index) {
        const City& city = cities[index];
        // A port claimed by another ship is skipped; the mark in aux lets this ship recognise its
        // own claim and keep to it.
        if (city.owner != d.owner || !city.flags.has(CityFlag::Coastal) ||
            (city.flags.has(CityFlag::PortClaimed) && d.record.aux != claim_on(index)))
            continue;
        const int body = body_of(city);
        const ContinentPolicy policy = d.nation.body_policy[body];
        const int distance = d.distance_to(city);
        const bool contested = policy != ContinentPolicy::Full && !d.nation.body_flags[body].empty();
        // A port at distance 10 costs 26 on a contested land mass. If it is not contested and the
        // attack value there is 20, it costs 10 - 5 = 5.
        int cost = distance + (contested ? port_drawback : -(d.nation.body_attack[body] / 4));
        if (cost >= best.cost || !can_sail_to_city(d, index))
            continue;

        // A land mass that wants more troops itself can offer only caravans, and is skipped if it
        // has no marked units either.
        const bool no_troops = wants_more_troops(d.owner, body);
        if (no_troops && d.nation.body_unit_marks[body] == 0)
            continue;
        // At distance 0 the ship counts itself, so one transport in port is no drawback there. The
        // cost has to be compared again afterwards because it may have risen.
        if (count_stack_role(first_unit_at(city.x, city.y), UnitRole::SeaTransport) > (distance == 0 ? 1 : 0))
            cost += port_drawback;
        if (cost < best.cost)
            best = {index, cost, no_troops, policy};
    }
    return best;
}

int boarding_priority(ContinentPolicy policy)
{
    return policy == ContinentPolicy::Full ? 4 : 2;
}

/// Calls every kind of unit to the port that its land mass has no pressing use for.
void call_passengers(int nation, const Port& port)
{
    City& city = cities[port.city];
    city.flags.set(port_claim);
    const auto call = [&](int kind, int priority) { add_ai_goal(nation, city.x, city.y, kind, priority); };
    if (!port.caravans_only) {
        const int priority = boarding_priority(port.policy);
        // An expanding land mass keeps its settlers for itself, and a settler already in port
        // makes a further call needless.
        if (port.policy != ContinentPolicy::Expand &&
            count_stack_role(first_unit_at(city.x, city.y), UnitRole::Settle) == 0) {
            call(UnitRole::Settle, priority);
            call(GoalKind::Worker, priority - 1);
        }
        if (port.policy != ContinentPolicy::Defend)
            call(UnitRole::Defend, priority);
        if (port.policy != ContinentPolicy::Attack)
            call(UnitRole::Attack, priority);
        if (port.policy == ContinentPolicy::Full || port.policy == ContinentPolicy::Expand)
            call(UnitRole::Diplomacy, priority);
    }
    call(UnitRole::Trade, 2);
}

/// A `patient` transport waits for certain; another may think better of it.
Stage wait_in_port(Decision& d, bool patient)
{
    // Waiting makes sense only in an own city with no second transport competing for passengers
    // and no threat to the land mass.
    if (!d.in_own_city() || count_stack_role(d.unit, UnitRole::SeaTransport) > 1 ||
        d.nation.body_flags[d.body].has(BodyFlag::Threat) || (!patient && random_range(0, 3) == 0))
        return Stage::Undecided;
    const bool no_troops = wants_more_troops(d.owner, d.body);
    if (no_troops && d.nation.body_unit_marks[d.body] == 0)
        return Stage::Undecided;
    call_passengers(d.owner, {.city = d.own.index, .caravans_only = no_troops, .policy = d.policy});
    return d.stay();
}

Stage fetch_passengers(Decision& d, const Cargo& cargo)
{
    const Port port = find_port(d);
    if (port.city != none)
        set_ai_goto(d.unit, AiTag::ToPort, cities[port.city].x, cities[port.city].y);

    // While aux ends in the bits 2, patience gives out one turn in four, such as turn 7 or 11,
    // because 6 & 3 and 10 & 3 are both 2.
    const bool patient = d.in_city() && (d.record.aux & 3) != ((game.turn - 1) & 3) &&
                         (!cargo.has(UnitRole::Settle) || cargo.settlers_only || cargo.count < d.type.capacity);
    // The limit is 12 for a port under the Full policy and 6 for others, so a cost of 8 is worth
    // the voyage only in the first case.
    if (patient || port.cost >= 3 * boarding_priority(port.policy))
        return wait_in_port(d, patient);
    d.record.aux = claim_on(port.city);
    call_passengers(d.owner, port);
    return Stage::Undecided;
}

Stage command_transport(Decision& d, const Cargo& cargo)
{
    bool searching = false;
    if (!d.sail_without_moves) {
        // On reaching a city the claim has done its work and is overwritten, as aux holds either a
        // claim or the rhythm of waiting.
        if (d.in_city() && holds_claim(d.record))
            set_rhythm(d.record, game.turn);
        searching = needs_passengers(d, cargo);
        if (searching) {
            if (const Stage next = fetch_passengers(d, cargo); next != Stage::Undecided)
                return next;
        }
        if (d.in_own_city())
            move_unit_to_stack_top(nth_unit_of_role(d.unit, UnitRole::Settle, 0)); // so that it boards first
    }
    // A ship still in search of passengers keeps its cargo aboard, unless it carries only settlers
    // or has been run again for a landing.
    return !searching || cargo.settlers_only || d.landing_rerun ? unload_cargo(d, cargo) : Stage::Undecided;
}

} // namespace

bool can_sail_to_city(const Decision& d, int city)
{
    // In a city the ship's square belongs to the land mass, so the waters next to the city are
    // compared; at sea its own body is the water.
    return d.in_own_city() ? cities_share_water(d.own.index, city) : city_touches_body(city, d.body);
}

bool can_sail_to_land(const Decision& d, int body)
{
    return d.in_own_city() ? city_near_body(d.own.index, body) : bodies_touch(body, d.body);
}

bool wants_more_troops(int nation, int body)
{
    return nations[nation].body_policy[body] != ContinentPolicy::Full &&
           nations[nation].body_units[body] < continent_score(nation, body);
}

int caravan_home(const Decision& d, int x, int y)
{
    int home = none;
    for (const int member : stack_of(d.unit)) {
        if (type_of(member).role == UnitRole::Trade)
            home = units[member].home();
    }
    // The last caravan in the stack decides. Without a home the nearest own city stands in, and
    // the lower limit of 0 keeps the result a valid index if none is found.
    return home != none ? home : std::max(0, nearest_city(x, y, d.owner));
}

Stage command_ship(Decision& d)
{
    if (!d.is_ship())
        return d.sail_without_moves ? Stage::StepOver : Stage::Undecided;

    // The census runs even for a ship that has no moves left, because its passengers may still be
    // unloaded before it is stepped over.
    const Cargo cargo = take_census(d);
    if (d.role == UnitRole::NavalCombat) {
        drop_secondary_ai_goals_near(d.owner, UnitRole::NavalCombat, d.x, d.y, 0);
        drop_secondary_ai_goals_near(d.owner, GoalKind::HuntSubmarine, d.x, d.y, 0);
    }
    const Stage next = d.is_transport() ? command_transport(d, cargo) : Stage::Undecided;
    if (d.sail_without_moves)
        return Stage::StepOver;
    // A warship beside an enemy gets no new destination, which leaves it free to fight; transports
    // look for one regardless.
    if (next == Stage::Undecided && (d.is_transport() || !d.enemy_adjacent))
        choose_destination(d, cargo);
    return next;
}

} // namespace qor::unit_ai
