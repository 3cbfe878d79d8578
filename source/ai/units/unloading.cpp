// Where a transport puts its passengers ashore.
#include "ai/units/ships.h"
#include "model/cities/city_queries.h"
#include "model/map/bodies.h"

namespace qor::unit_ai {
namespace {

// Decides whether a ship puts its passengers ashore, which of them, and from which square.
// `unload_cargo` offers each neighbouring square with room to `try_beach`, which describes it as a
// `Beach` and lets `plan_landing` choose between nobody, one scout and everyone. `land_troops`
// then either moves the ship to a better berth or has `drop_anchor` end its move and wake the
// chosen roles. The first beach that gives an answer ends the search. What is learnt on the way is
// kept in the nation's flags for the land mass and in the ship's own record.
constexpr int shortest_good_route = 17;
constexpr int smallest_land_to_scout = 50; ///< squares
constexpr int fewest_sites_to_land_on = 5;
constexpr int empty_city_bonus = 12;

/// A land square beside the transport.
struct Beach {
    int x;
    int y;
    int body;
    bool arrived; ///< on the land mass that the transport set out for
    bool good_for_caravans;
};

// Scout and Everyone lead to the same landing, except that for Scout only the first suitable unit
// is released.
enum class Landing { None, Scout, Everyone };

bool is_near_peace_partner(const Decision& d)
{
    return d.near.distance <= 3 && !d.near_city_is_own() && at_peace(d.owner, d.near.owner);
}

bool is_rushing_to_relief(const Decision& d)
{
    // A ship on its way to relieve a city passes other beaches by, but every sixteenth turn it
    // looks at them all the same.
    if (d.record.ai_tag != AiTag::Relieving || d.in_city() || !d.on_goto() || game.turn % 16 == 0)
        return false;
    const int city = city_at(d.record.goto_x, d.record.goto_y);
    // The exception holds only while the target is a coastal city on the ship's own water.
    return city != none && cities[city].flags.has(CityFlag::Coastal) && city_touches_body(city, d.body);
}

bool is_good_market(const Decision& d, int x, int y)
{
    if (d.near.body != tile_body(x, y) || d.record.ai_tag == AiTag::ToPort)
        return false;
    const City& home = cities[caravan_home(d, x, y)];
    // A distance of 16 is close and 17 is not.
    const bool close = real_distance(home.x, home.y, d.near.x, d.near.y) < shortest_good_route;
    if (close && body_of(home) == d.near.body)
        return false;
    // One of the nation's own cities is worth a caravan only when it is far from home and has
    // reached size 8.
    if (d.near_city_is_own() && (close || cities[d.near.index].size < 8))
        return false;
    return !has_route_to(home, d.near.index);
}

bool land_calls_for_cargo(const Decision& d, const Cargo& cargo, int body)
{
    const ContinentPolicy policy = d.nation.body_policy[body];
    const bool far_raid = d.near.body == body && d.near.distance <= 3 && is_human(d.near.owner) &&
                          at_war(d.owner, d.near.owner) && d.own.distance > 10;
    // Land without any of the nation's cities accepts every cargo until 8 of its units are there.
    // Beyond that the cargo has to suit the policy, or an enemy human city has to be near while
    // the nation's own cities are more than 10 away.
    return wants_more_troops(d.owner, body) || (d.nation.body_cities[body] == 0 && d.nation.body_units[body] < 8) ||
           (cargo.has(UnitRole::Attack) && (policy == ContinentPolicy::Attack || far_raid)) ||
           (cargo.has(UnitRole::Defend) && policy == ContinentPolicy::Defend);
}

Landing plan_landing(Decision& d, const Cargo& cargo, const Beach& beach)
{
    bool unload = beach.arrived || land_calls_for_cargo(d, cargo, beach.body);
    bool one_scout = false;
    BodyFlags& known = d.nation.body_flags[beach.body];
    // No flags at all means land the nation knows nothing of. Without settlers aboard, only a mass
    // of 50 squares or more with none of its units gets a scout; one of 49 is refused even if the
    // ship set out for it.
    if (!cargo.has(UnitRole::Settle) && known.empty()) {
        one_scout = d.nation.body_units[beach.body] == 0 && map_bodies[beach.body].land_tiles >= smallest_land_to_scout;
        // This writes to the nation's record. Once Explored is set the flags are no longer empty,
        // so the next ship skips this branch and can land everyone.
        known.set(BodyFlag::Explored, one_scout);
        unload = unload && one_scout;
    }
    if (cargo.settlers_only && known.has_any({BodyFlag::HostileCities, BodyFlag::HostileUnits}))
        unload = false;

    const int city_owner = city_owner_at(beach.x, beach.y);
    const bool prize = city_owner != none && city_owner != d.owner && wants_war(d.owner, city_owner);
    // These two cases come after the refusals above because they override them: a damaged ship
    // saves its cargo, and fighters take an ungarrisoned city.
    if (d.damage_state >= Damage::OverQuarter || (prize && !cargo.settlers_only))
        unload = true;
    // A cargo of nothing but caravans is left to the market branch of `try_beach`.
    if (!unload || cargo.is_all(UnitRole::Trade))
        return Landing::None;
    return one_scout ? Landing::Scout : Landing::Everyone;
}

/// The transport stops, and of those aboard only the `roles` are left awake to go ashore.
Stage drop_anchor(Decision& d, const Beach& beach, char tag, RoleMask roles, bool only_first)
{
    if (d.nation.body_policy[beach.body] == ContinentPolicy::Attack)
        add_ai_goal(d.owner, d.x, d.y, UnitRole::NavalCombat, 5);
    end_unit_moves(d.unit);
    // At sea, land units without orders are put to sleep first and the chosen roles are woken
    // afterwards. In the reverse order, those just woken would be put back to sleep.
    for (const int member : stack_of(d.unit)) {
        if (d.at_sea() && type_of(member).domain == Domain::Land && units[member].orders == UnitOrder::None)
            set_unit_sentry(member);
    }
    release_sentried_units(d.unit, roles, only_first);
    return d.work(UnitOrder::None, tag);
}

Stage land_troops(Decision& d, const Cargo& cargo, const Beach& beach, Landing landing)
{
    // With less than one full step left there is no time to look for a better berth, so the ship
    // unloads where it is.
    const bool at_once = moves_left(d.unit) < full_move() || (d.in_city() && d.policy == ContinentPolicy::Defend);
    const int better = at_once ? Direction::Centre : choose_unload_tile(d.unit);
    if (better != Direction::Centre && better != Direction::None)
        return d.step(AiTag::ToBeach, better);
    // Caravans stay aboard when the beach leads to no good market.
    const RoleMask roles = beach.good_for_caravans ? cargo.roles : cargo.roles & ~role_bit(UnitRole::Trade);
    return drop_anchor(d, beach, AiTag::Unloading, roles, landing == Landing::Scout);
}

Stage try_beach(Decision& d, const Cargo& cargo, int x, int y)
{
    const bool near_peace = is_near_peace_partner(d);
    if (near_peace && !cargo.has(UnitRole::Trade))
        return Stage::Undecided;

    // The target counts even after its order was cleared, as it is when somebody turns out to stand there.
    const int body = tile_body(x, y);
    const bool arrived =
        d.record.ai_tag != AiTag::ToPort && d.target_on_map() && land_body_at(d.record.goto_x, d.record.goto_y) == body;
    const Beach beach{x, y, body, arrived, cargo.has(UnitRole::Trade) && is_good_market(d, x, y)};
    const Landing landing = plan_landing(d, cargo, beach);
    // Having arrived for nothing, the ship takes a new rhythm from the turn: on turn 45 it is 5,
    // and `invade` then looks at cities 5, 13, 21 and so on.
    if (arrived && landing == Landing::None)
        set_rhythm(d.record, game.turn);

    if (is_inner_row(y)) {
        // Troops need land with at least 5 sites; the caravans below do not.
        if (landing != Landing::None && map_bodies[body].site_count >= fewest_sites_to_land_on)
            return land_troops(d, cargo, beach, landing);
        if (beach.good_for_caravans) {
            // Defenders go ashore with the caravans, except near a peace partner, where they would
            // be intruders.
            const RoleMask escort = near_peace ? 0 : role_bit(UnitRole::Defend);
            return drop_anchor(d, beach, AiTag::UnloadingCaravans, role_bit(UnitRole::Trade) | escort, false);
        }
    }
    // Every fourth turn a rejected beach also cancels the go-to, since `choose_destination` does
    // nothing while there is one.
    if (game.turn % 4 == 0)
        d.record.orders = UnitOrder::None;
    return Stage::Undecided;
}

bool has_room_to_land(const Decision& d, int x, int y)
{
    const int holder = units_owner_at(x, y);
    // An empty foreign city passes this test, and `plan_landing` counts on that to find its prize.
    return !is_ocean(x, y) && (holder == none || (holder == d.owner && stands_alone(first_unit_at(x, y))));
}

void ask_for_escort(const Decision& d)
{
    const Point halfway = snap_to_tile((d.x + d.record.goto_x) / 2, (d.y + d.record.goto_y) / 2);
    add_ai_goal(d.owner, halfway.x, halfway.y, UnitRole::NavalCombat, 3);
}

int count_landing_squares(int nation, NearSquare berth)
{
    int count = 0;
    for (const auto [x, y, direction] : neighbours(berth.x, berth.y)) {
        const int host = tile_territory(x, y);
        if (is_ocean(x, y) || has_units(x, y) || (is_human(host) && word_has(nation, host, ceasefire_or_peace)))
            continue;
        ++count;
        const int city_owner = city_owner_at(x, y);
        // Only the ship's present berth earns the bonus, which keeps it from sailing away from an
        // empty enemy city. With three free squares, one of them that city, the berth scores 3 +
        // 12 = 15.
        if (berth.index == Direction::Centre && city_owner != none && city_owner != nation &&
            wants_war(nation, city_owner))
            count += empty_city_bonus;
    }
    return count;
}

} // namespace

int choose_unload_tile(int unit)
{
    Best<> best{.choice = Direction::None};
    for (const NearSquare berth : neighbours_and_centre(units[unit].x, units[unit].y)) {
        // The ship itself occupies the centre, so only the other berths have to be free of units.
        // In port the centre is not sea and cannot be chosen.
        if (is_ocean(berth.x, berth.y) && (berth.index == Direction::Centre || !has_units(berth.x, berth.y)))
            best.offer_winning_ties(berth.index, count_landing_squares(units[unit].owner, berth));
    }
    return best.choice;
}

Stage unload_cargo(Decision& d, const Cargo& cargo)
{
    if (!is_rushing_to_relief(d)) {
        for (const auto [x, y, direction] : neighbours(d.x, d.y)) {
            if (!has_room_to_land(d, x, y))
                continue;
            if (const Stage next = try_beach(d, cargo, x, y); next != Stage::Undecided)
                return next;
        }
    }
    // The escort is requested only when at most one full step is left, close to where the ship
    // will end its turn.
    if (d.on_goto() && d.target_on_map() && moves_left(d.unit) <= full_move())
        ask_for_escort(d);
    return Stage::Undecided;
}

} // namespace qor::unit_ai
