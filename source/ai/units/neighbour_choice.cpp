// Where most decisions end: the unit scores its eight neighbours, and moves to the best, attacks it, or stays.
#include "ai/units/attack_choice.h"
#include "ai/units/stages.h"
#include "base/random.h"
#include "model/cities/city_queries.h"
#include "model/units/adjacency.h"

#include <optional>

namespace qor::unit_ai {
namespace {

// Only a higher score replaces the initial best move, so when no neighbour qualifies the direction
// remains Centre and the unit stays.
constexpr int lowest_score = -999;
constexpr int empty_city_score = 999;
constexpr int expulsion_score = 60;
constexpr int hut_bonus = 20;
constexpr int home_waters_bonus = 10;
constexpr int friendly_attitude = 50; ///< and below
constexpr int exploring_distance = 4;

struct Move {
    std::int64_t score = lowest_score;
    int direction = Direction::Centre;
    bool attack = false;
    Urgency urgency = Urgency::None;
};

// These are flat refusals, made before any scoring, so no bonus can outweigh them.
bool may_enter(const Decision& d, const Neighbour& to)
{
    if (d.is_land() && to.ocean)
        return false;
    // Zones of control matter only for empty squares: a square with foreign units is judged as an
    // attack, and one with own units may be entered.
    if (d.is_land() && d.enemy_adjacent && to.empty() && !d.type.has(UnitAbility::IgnoresZonesOfControl) &&
        zone_of_control_at(to.x, to.y, d.owner))
        return false;
    // A ship may turn to a land square only to strike at foreign units there, and only from the
    // sea and without the Invisible ability.
    if (d.is_ship() && !to.ocean &&
        (to.empty() || to.holder == d.owner || !d.at_sea() || d.type.has(UnitAbility::Invisible)))
        return false;
    // In the open a unit joins its own side only where a single unit stands, which keeps stacks
    // from piling up outside cities and fortresses.
    if (to.holder == d.owner && to.is_open() && !stands_alone(to.representative))
        return false;
    return !d.is_settler() || !d.at_sea() || !foreign_units_adjacent_same_kind(to.x, to.y, d.owner);
}

/// Diplomats and caravans want speed, above all on the last steps to a foreign city.
int traveller_score(const Decision& d, const Neighbour& to)
{
    const int cost = terrain_at(to.x, to.y).move_cost;
    // Terrain of cost 1 gives 6 points, and each further point of cost takes away a whole turn's
    // worth of movement.
    int score = 6 - (cost - 1) * full_move();
    if (d.near.distance <= 3 && !d.near_city_is_own()) {
        const int steps = step_distance(to.x, to.y, d.near.x, d.near.y);
        if (steps == 1)
            score += full_move() < cost ? -4 : 8;
        else if (steps == 2 && tile_has(to.x, to.y, TileFlag::Road) && cost <= full_move())
            score += 4;
    }
    return score;
}

/// In the face of the enemy a stack wants what it lacks, and no more of what it has.
int front_line_score(int role, int stack)
{
    const auto count = [stack](int wanted) { return count_stack_role(stack, wanted); };
    switch (role) {
    case UnitRole::Attack:
        // An attacker gains 8 by joining defenders who have no attacker yet, but loses 16 where
        // two attackers already stand. With neither kind present the result is 0.
        return count(UnitRole::Attack) == 0 && count(UnitRole::Defend) > 0 ? 8 : -8 * count(UnitRole::Attack);
    case UnitRole::Defend: return count(UnitRole::Defend) == 0 ? 8 : -4 * count(UnitRole::Defend);
    case UnitRole::NavalCombat: return (count(UnitRole::SeaTransport) > 0 ? 8 : 0) - 4 * count(UnitRole::NavalCombat);
    case UnitRole::SeaTransport: return (count(UnitRole::NavalCombat) > 0 ? 8 : 0) - 8 * count(UnitRole::SeaTransport);
    case UnitRole::Diplomacy: return count(UnitRole::Attack) + count(UnitRole::Defend) > 0 ? 8 : 0;
    default: return 0;
    }
}

int company_score(int role, int stack)
{
    switch (role) {
    // This is four times the average cost, pulled down by the extra 1 in the divisor: two units
    // with a total cost of 90 give 360 / 3 = 120. The 1 also keeps the divisor above zero.
    case UnitRole::Attack: return 4 * stack_total(stack, StackSum::Cost) / (stack_size(stack) + 1);
    case UnitRole::Defend: return 2 * stack_total(stack, StackSum::Attack) / (stack_total(stack, StackSum::Cost) + 1);
    case UnitRole::Diplomacy: return front_line_score(role, stack);
    default: return 0;
    }
}

/// A unit that is being watched seeks cover and company.
int watched_score(const Decision& d, const Neighbour& to)
{
    if (to.holder != d.owner)
        return d.role > UnitRole::Settle ? traveller_score(d, to) : 4 * terrain_at(to.x, to.y).defence;
    // A square in the open next to foreign units is scored by the roles that the stack lacks; any
    // other square with own units is scored by what the stack is worth.
    if (to.is_open() && foreign_units_adjacent(to.x, to.y, d.owner))
        return front_line_score(d.role, to.representative);
    return company_score(d.role, to.representative);
}

int base_score(const Decision& d, const Neighbour& to)
{
    int score = 0;
    if (d.is_settler()) {
        score = random_range(0, 4);
    } else if (!d.record.seen_by.empty() || d.at_sea()) {
        score = random_range(0, 4) + watched_score(d, to);
    } else if (d.is_land()) {
        const TerrainRule& terrain = terrain_at(to.x, to.y);
        // A land unit that nobody watches wants easy ground rather than cover: attackers pay
        // double the movement cost, and the others lose points for defensive terrain.
        score = random_range(0, 2) - (d.role == UnitRole::Attack ? 2 * terrain.move_cost : terrain.defence);
    }
    // Aircraft drop the terrain and company scores worked out above and keep just a small random
    // draw.
    return d.is_air() ? random_range(0, 2) : score;
}

int turning_penalty(int last_direction, int direction)
{
    if (last_direction < 0)
        return 0;
    // Directions run in a circle of eight, so from 0 to 7 is one step, not seven. The penalty
    // grows with the square of the turn: 2 for one step, 8 for two, and 32 for a full reversal.
    const int apart = std::abs(direction - last_direction);
    const int turn = apart > direction_count / 2 ? direction_count - apart : apart;
    return 2 * turn * turn;
}

/// Soldiers keep away from the cities and the land of a treaty partner. Nothing when the square is out of bounds.
std::optional<int> courtesy_score(const Decision& d, const Neighbour& to)
{
    const auto is_partner = [&](int other) {
        return other != d.owner && word_has(d.owner, other, ceasefire_or_peace) && !allied(d.owner, other);
    };
    const auto is_liked = [&](int other) { return get_attitude(d.owner, other) < friendly_attitude; };

    int score = 0;
    bool moving_away = false;
    if (d.near.distance <= 3 && is_partner(d.near.owner) &&
        (at_peace(d.owner, d.near.owner) || is_liked(d.near.owner))) {
        const int distance = real_distance(d.near.x, d.near.y, to.x, to.y);
        // A step closer to the partner's city is refused, not merely marked down, so no bonus for
        // a hut or for exploring can draw soldiers in.
        if (distance < d.near.distance)
            return std::nullopt;
        // Stepping from distance 2 to 3 counts as moving away and earns 5. From 3 to 4 it earns
        // nothing, since the unit is already far enough off.
        moving_away = distance > d.near.distance && d.near.distance <= 2;
        score = moving_away ? 5 : distance == d.near.distance ? -5 : 0;
    }
    if (const int host = tile_territory(to.x, to.y); host != barbarians && is_partner(host)) {
        const bool trusted = trusts(d.owner, host);
        // The exception for moving away lets a unit that stands too close leave across a trusted
        // partner's land; otherwise each such square would be refused and it would be stuck beside
        // the city.
        if (trusted && !moving_away)
            return std::nullopt;
        if (trusted || is_liked(host))
            score -= tile_improvements(to.x, to.y).has_any(worked_land | TileFlag::Road) ? 8 : 5;
    }
    return score;
}

/// A treaty protects an empty city, unless its owner is notorious and has wronged this nation.
bool may_take_city(const Decision& d, int other)
{
    // Without a treaty the city is free to take. With one, both the bad reputation and the
    // grievance are needed, and an alliance forbids it in any case.
    if (!word_has(d.owner, other, any_treaty))
        return true;
    return !allied(d.owner, other) && nations[other].reputation > worst_trusted_reputation &&
           word_has(d.owner, other, TreatyFlag::Grievance);
}

int exploring_score(const Decision& d, int direction)
{
    const Point offset = direction_offsets[direction];
    // The score looks four squares ahead in the direction of the step: from (10, 10) with offset
    // (1, 1) it studies (14, 14). Only x wraps round the map, so y may fall outside and is checked
    // before the far square is read.
    const Point far{wrap_x(d.x + exploring_distance * offset.x), d.y + exploring_distance * offset.y};
    int score = 0;
    // An unseen land square ringed by eight unseen land squares gives 8 + 16 = 24 points, enough
    // to outweigh most turning penalties.
    if (is_on_map(far.x, far.y) && !tile_seen_by(far.x, far.y, d.owner))
        score += is_ocean(far.x, far.y) ? 2 : 8;
    for (const auto [x, y, index] : neighbours(far.x, far.y)) {
        if (!tile_seen_by(x, y, d.owner) && (d.is_ship() || !is_ocean(x, y)))
            score += 2;
        if (has_units(x, y))
            score -= 2;
        if (d.is_settler())
            score += terrain_at(x, y).food;
    }
    return score;
}

bool defender_turns_attacker(const Decision& d)
{
    // A unit with attack 4 and defence 4 changes role only under the Attack policy. With attack 5
    // it also does so on any land mass that is not under threat.
    return (d.type.defence < d.type.attack && !d.nation.body_flags[d.body].has(BodyFlag::Threat)) ||
           (d.type.attack >= d.type.defence && d.policy == ContinentPolicy::Attack);
}

// Build one for each decision, pass it the neighbours through consider, then call conclude once.
// It holds the decision by reference and changes its role, target and hold as it goes, so later
// neighbours are judged by what earlier ones changed.
class NeighbourChoice {
public:
    explicit NeighbourChoice(Decision& decision) : d(decision)
    {
        // A loaded transport under way is treated as having a target, so conclude lets it sail on
        // unless there is something to attack.
        if (d.is_transport() && !d.in_own_city() && !d.alone() && d.on_goto())
            d.has_target = true;
        // Contact with foreign units wipes the remembered heading and leaves exploring off, so
        // that the unit reacts to them instead of keeping its course.
        if (foreign_units_adjacent_same_kind(d.x, d.y, d.owner))
            d.record.last_direction = Direction::None;
        else
            exploring_ = !d.has_target && !scenario_has(ScenarioFlag::MapRevealed);
        if (d.role == UnitRole::Defend && defender_turns_attacker(d))
            d.role = UnitRole::Attack;
        if (d.is_ship() && d.own.exists() && !d.in_own_city())
            home_waters_ = largest_water_near_city(d.own.index);
    }

    void consider(const Neighbour& to)
    {
        if (!may_enter(d, to))
            return;
        Move move{base_score(d, to) - turning_penalty(d.record.last_direction, to.direction), to.direction};
        if (word_has(d.owner, tile_occupant(to.x, to.y), TreatyFlag::Alliance))
            move.score -= 6;

        // Joining own units costs the unit's defence value, so good defenders spread out. Squares
        // with own units skip both scoring methods below and can't be refused by them.
        if (to.holder == d.owner)
            move.score -= d.type.defence;
        else if (!(to.empty() ? score_empty_square(to, move) : score_attack(to, move)))
            return;

        if (!move.attack && to.ocean && tile_body(to.x, to.y) == home_waters_)
            move.score += home_waters_bonus;
        if (exploring_)
            move.score += exploring_score(d, to.direction);
        // The top and bottom rows keep a third of the score, whatever its sign: 12 becomes 4, and
        // -12 becomes -4.
        if (to.y == 0 || to.y == world_map.height - 1)
            move.score /= 3;

        // This must be recorded before the next step changes the score, because conclude compares
        // the two to see whether a tired attack has upset the ranking.
        best_plain_score_ = std::max(best_plain_score_, move.score);
        // The whole-number division comes first: a stack with cost 40 and attack 8 multiplies the
        // score by 5, one with cost 3 and attack 4 by 0. The clamp prevents a division by zero.
        if (move.attack && !to.has_city() && moves_left(d.unit) < full_move())
            move.score *= stack_total(d.unit, StackSum::Cost) / clamp(stack_total(d.unit, StackSum::Attack), 1, 99);
        // On equal scores the neighbour that was considered first stays the best.
        if (move.score > best_.score)
            best_ = move;
    }

    Stage conclude()
    {
        // A unit too tired for its best attack waits for the next turn rather than do something worse.
        const bool too_tired = best_.attack && moves_left(d.unit) < full_move() - static_cast<int>(best_.urgency);
        // Suppose a tired attack scores 30 and a plain move 20. Multiplied by 5 the attack wins
        // with 150, multiplied by 0 the move wins with 20; neither equals the plain best of 30, so
        // the unit waits. Only a factor that leaves the best score at 30 lets it act.
        if (too_tired || best_.score != best_plain_score_)
            best_ = {};
        // A unit with a target leaves its journey to the later steps, and only an attack may
        // interrupt it.
        if (d.has_target && !best_.attack)
            return Stage::Finish;
        return d.step(AiTag::BestNeighbour, d.hold && !best_.attack ? Direction::Centre : best_.direction);
    }

private:
    /// These two return false when the square is out of the question.
    bool score_empty_square(const Neighbour& to, Move& move)
    {
        if (!to.ocean && d.type.role < UnitRole::Settle) {
            const std::optional<int> courtesy = courtesy_score(d, to);
            if (!courtesy)
                return false;
            move.score += *courtesy;
        }
        if (to.has_city() && to.city_owner != d.owner) {
            if (!may_take_city(d, to.city_owner))
                return false;
            // This replaces all that was added so far, turning penalty and courtesy included.
            // Clearing target and hold is needed as well, or conclude would ignore the city and
            // carry on with the journey or the wait.
            move.score = empty_city_score;
            d.has_target = d.hold = false;
        }
        if (hut_at(to.x, to.y))
            move.score += hut_bonus;
        const int airbase_holder = airbase_occupant_at(to.x, to.y);
        return !d.is_air() || airbase_holder == none || airbase_holder == d.owner;
    }

    bool score_attack(const Neighbour& to, Move& move)
    {
        const AttackVerdict verdict = weigh_attack(d, to);
        // An expulsion goes straight into the best move, because the method then returns false and
        // consider drops the square. A later neighbour must score more than 60 to displace it.
        if (verdict.kind == AttackVerdict::Kind::Expel && best_.score < expulsion_score) {
            best_ = {expulsion_score, to.direction, true, verdict.urgency};
            best_plain_score_ = std::max(best_plain_score_, best_.score);
        }
        move.score += 4 * verdict.value;
        move.attack = true;
        move.urgency = verdict.urgency;
        return verdict.kind == AttackVerdict::Kind::Attack;
    }

    Decision& d;
    bool exploring_ = false;
    int home_waters_ = none;
    Move best_;
    std::int64_t best_plain_score_ = lowest_score; ///< before a tired attack is reweighed
};

} // namespace

Stage choose_neighbour(Decision& d)
{
    NeighbourChoice choice(d);
    for (const NearSquare square : neighbours(d.x, d.y)) {
        choice.consider(Neighbour(square));
        // Judging a square can make the decision stale. It is checked after each one, so that no
        // further square is scored and no order is given on outdated facts.
        if (d.is_stale())
            return Stage::StepOver;
    }
    return choice.conclude();
}

} // namespace qor::unit_ai
