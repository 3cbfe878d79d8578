// The record that one unit's decision works on: the facts gathered at its start, and the marks that its stages leave
// for one another. It lives for one call of `decide_unit_move`.
#pragma once

#include "ai/units/unit_intent.h"
#include "model/cities/city_queries.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/nations/treaties.h"
#include "model/records/tracked_index.h"
#include "model/units/stacks.h"
#include "model/units/unit_queries.h"

#include <algorithm>

namespace qor::unit_ai {

/// Where the decision goes next. `unit_decision.cpp` says which rules make up each stage.
enum class Stage {
    Undecided, ///< the rule did not apply, or leaves the rest to the next one
    Prologue,
    Main,
    HoldPoint,
    Garrison,
    Orders,
    AfterOrders,
    Neighbours,
    Commit,   ///< turns `Decision::direction` into an order
    Finish,   ///< the order in the unit's record stands
    Decided,  ///< the order is to be carried out
    StepOver, ///< nothing is to be carried out; the unit may be gone
};

/// A missing city is far away, lies on no body and belongs to nobody.
struct NearCity {
    int index = none;
    int distance = no_distance;
    int body = none;
    int owner = none;
    int x = none;
    int y = none;

    bool exists() const { return index != none; }
};

/// By real distance; of any nation when `owner` is `none`.
NearCity find_near_city(int x, int y, int owner = none);

enum class Damage { None, Light, OverQuarter, OverHalf };
enum class Choke { None = 0, Road = 1, Isthmus = 2 };

struct Decision {
    explicit Decision(int unit_index);
    void gather_facts();

    const int unit;
    Unit& record;
    const UnitType& type;
    const int owner;
    Nation& nation;
    int x;
    int y;

    bool enemy_adjacent = false; ///< the unit stands in a zone of control
    NearCity near;               ///< of any nation
    NearCity own;
    int terrain = Terrain::Ocean;
    int body = 0; ///< land or water
    bool fortress = false;
    int role = UnitRole::Attack; ///< the effective one
    ContinentPolicy policy = ContinentPolicy::Attack;
    bool empty_enemy_city = false; ///< next to the unit, there for the taking
    Damage damage_state = Damage::None;

    bool stay_candidate = false;
    bool hold = false; ///< stay, unless an attack is found
    bool no_garrison = false;
    bool has_target = false; ///< keep the order, unless an attack is found
    bool sail_without_moves = false;
    bool landing_rerun = false; ///< a transport has met somebody on its target, and looks for a beach instead
    int wanted_defenders = 0;
    Choke choke = Choke::None;
    int direction = Direction::Centre;

    bool is_land() const { return type.domain == Domain::Land; }
    bool is_ship() const { return type.domain == Domain::Sea; }
    bool is_air() const { return type.domain == Domain::Air; }
    bool is_settler() const { return type.role == UnitRole::Settle; }
    bool is_founder() const { return role == UnitRole::Settle; }
    bool is_transport() const { return role == UnitRole::SeaTransport; }
    bool is_partisan() const { return record.type == UnitTypeId::Partisans; }
    bool is_defensive() const { return record.flags.has(UnitFlag::Defensive); }

    bool at_sea() const { return terrain == Terrain::Ocean; }
    bool in_city() const { return near.distance == 0; } ///< of any nation
    bool in_own_city() const { return own.distance == 0; }
    bool near_city_is_own() const { return near.owner == owner; }
    bool alone() const { return record.prev_in_stack < 0 && record.next_in_stack < 0; }
    bool has_moved() const { return record.moves_spent != 0; }
    bool on_goto() const { return record.orders == UnitOrder::GoTo; }
    bool target_on_map() const { return is_on_map(record.goto_x, record.goto_y); }
    int distance_to(const City& city) const { return real_distance(x, y, city.x, city.y); }

    /// After something that can set off a meeting or an event: the facts describe a unit that is no longer there.
    bool is_stale() const { return tracked_ != unit || record.x != x || record.y != y; }

    /// Puts the unit straight onto a square, unseen.
    void relocate(int to_x, int to_y);

    // Ways for a rule to settle the matter.
    [[nodiscard]] Stage step(int toward);
    [[nodiscard]] Stage step(char tag, int toward);
    [[nodiscard]] Stage stay() { return step(Direction::Centre); }
    [[nodiscard]] Stage stay(char tag) { return step(tag, Direction::Centre); }
    [[nodiscard]] Stage go_to(char tag, int to_x, int to_y);
    [[nodiscard]] Stage work(UnitOrder order, char tag);
    [[nodiscard]] Stage hold_unless_attacking();
    [[nodiscard]] Stage keep_order_unless_attacking();
    [[nodiscard]] Stage disband();

private:
    TrackedUnit tracked_;
};

/// Keeps the candidate with the highest score.
template <typename Candidate = int>
struct Best {
    Candidate choice{};
    int score = INT32_MIN;
    bool found = false;

    void offer(Candidate candidate, int value)
    {
        if (value > score)
            *this = {candidate, value, true};
    }
    void offer_winning_ties(Candidate candidate, int value)
    {
        if (value >= score)
            *this = {candidate, value, true};
    }
};

inline const TerrainRule& terrain_at(int x, int y)
{
    return terrain_rules[tile_terrain(x, y)];
}
inline bool has_units(int x, int y)
{
    return units_owner_at(x, y) != none;
}
inline bool stands_alone(int unit)
{
    return units[unit].prev_in_stack < 0 && units[unit].next_in_stack < 0;
}

/// In move points.
inline int full_move()
{
    return std::max<int>(1, cosmic.road_multiplier);
}

/// Outside the two rows at either pole.
inline bool is_inner_row(int y)
{
    return y > 1 && y < world_map.height - 2;
}

/// Whether `nation`'s word toward `other`, who may be nobody, has any of the flags.
inline bool word_has(int nation, int other, TreatyFlags flags)
{
    return is_nation_slot(other) && treaty(nation, other).has_any(flags);
}
inline constexpr TreatyFlags ceasefire_or_peace{TreatyFlag::Ceasefire, TreatyFlag::Peace};

/// A nation that has broken more treaties than this is not trusted to keep the next.
inline constexpr int worst_trusted_reputation = 6;
bool trusts(int nation, int other);

bool has_route_to(const City& city, int partner);
int neighbours_held_by(int x, int y, int nation);

inline constexpr TileFlags worked_land{TileFlag::Irrigation, TileFlag::Mine};
inline constexpr TileFlags worth_pillaging = worked_land | TileFlag::Fortress;
inline constexpr TileFlags worth_raiding = worth_pillaging | TileFlag::Road;

/// A set of unit roles.
using RoleMask = int;
inline constexpr RoleMask all_roles = -1;
constexpr RoleMask role_bit(int role)
{
    return role < unit_role_count ? 1 << role : 0;
}

/// Wakes the sentries of those roles in the unit's stack.
void release_sentried_units(int unit, RoleMask roles, bool only_first);

} // namespace qor::unit_ai
