/*
 * Decides what a unit should do about foreign units on one neighbouring square: attack, expel or
 * leave them, with bribery as a side effect of leaving them. A Neighbour gathers the facts of the
 * square once, and weigh_attack passes it with the Decision through a chain of refusals.
 * Diplomatic restraint comes first and leads only to expulsion or bribery. Otherwise the real
 * defender is picked and appraised, and the value must reach a threshold. Several tests roll dice,
 * so the same position can give different verdicts.
 */
#include "ai/units/attack_choice.h"

#include "base/random.h"
#include "engine/combat/combat.h"
#include "engine/spies/spies.h"
#include "model/nations/humans.h"

namespace qor::unit_ai {
namespace {

constexpr int least_worthwhile_value = 6;
constexpr int least_value_against_barbarians = 12;
// The sum in holds_back must exceed this before a human is attacked; a sum of exactly 50 still
// holds back.
constexpr int attitude_to_attack_human = 50;

/// Far above anything but an absurd rules file's values; it keeps the later products within 64 bits.
constexpr std::int64_t highest_value = 100'000'000;

// Roles that sort before Settle count as military, so the order of UnitRole matters here. A stack
// of civilians is represented by its last member.
int representative_at(int x, int y)
{
    int last = none;
    for (const int member : units_at(x, y)) {
        if (type_of(member).role < UnitRole::Settle)
            return member;
        last = member;
    }
    return last;
}

bool is_fit_to_attack(const Decision& d, const Neighbour& target)
{
    if (d.is_settler() || d.role == UnitRole::Trade)
        return false;
    // A transport with attack 2 or less leaves land squares alone. If it shares its square, it
    // must also have more attack than their defence and less defence than their attack.
    if (d.is_transport()) {
        const UnitType& theirs = type_of(target.representative);
        if (!target.ocean && d.type.attack <= 2)
            return false;
        if (!d.alone() && (theirs.defence >= d.type.attack || d.type.defence >= theirs.attack))
            return false;
    }
    // Land units still at sea can attack only if amphibious; ships, aircraft and land units ashore
    // pass.
    return !d.is_land() || !d.at_sea() || d.type.has(UnitAbility::Amphibious);
}

/// Even without a treaty a human is attacked only by a nation that dislikes or distrusts him enough.
bool holds_back(const Decision& d, int other)
{
    if (word_has(d.owner, other, ceasefire_or_peace))
        return true;
    if (!is_human(other))
        return false;
    // A diplomat always holds back from a human. For the rest, attitude 40 and reputation 2 give
    // 50 before the roll: a roll of 10 makes 50 and holds back, a roll of 11 makes 51 and attacks.
    return d.role == UnitRole::Diplomacy ||
           get_attitude(d.owner, other) + 5 * nations[other].reputation + random_range(0, 19) - 10 <=
               attitude_to_attack_human;
}

bool is_prowling_diplomat(const Decision& d, const Neighbour& target)
{
    return word_has(d.owner, target.holder, ceasefire_or_peace) &&
           type_of(target.representative).role == UnitRole::Diplomacy && stands_alone(target.representative) &&
           d.type.attack > 0 && find_near_city(target.x, target.y).owner == d.owner;
}

bool wants_war_with_a_human(int nation)
{
    return any_human([&](int human) { return wants_war(nation, human); });
}

bool bribes_in_peace(const Decision& d, const Neighbour& target)
{
    // A diplomat needs an attacking or expanding policy here, or simply no treaty; any other unit
    // must be an attacker on a continent marked for attack.
    const bool diplomat = d.role == UnitRole::Diplomacy;
    const bool inclined = diplomat ? d.policy == ContinentPolicy::Attack || d.policy == ContinentPolicy::Expand ||
                                         !word_has(d.owner, target.holder, ceasefire_or_peace)
                                   : d.policy == ContinentPolicy::Attack && d.role == UnitRole::Attack;
    if (!inclined || !d.is_land())
        return false;
    // Below Hard, or for a non-diplomat away from its own cities, the target must be fortified and
    // the nation must want war with some human.
    if ((game.difficulty < Difficulty::Hard || (!diplomat && !d.near_city_is_own())) &&
        (units[target.representative].orders != UnitOrder::Fortified || !wants_war_with_a_human(d.owner)))
        return false;
    if (!is_human(target.holder) && !wants_war_with_a_human(target.holder))
        return false;
    // One human city on this body of land rules out bribery in peacetime.
    if (any_human([&](int human) { return nations[human].body_cities[d.body] != 0; }))
        return false;
    return stands_alone(target.representative) && !target.has_city() &&
           (random_range(0, 7) == 0 || is_human(d.near.owner));
}

/// A lone defender too strong to dislodge may be bought.
bool bribes_out_of_the_way(const Decision& d, const Neighbour& target, int defender)
{
    const Unit& theirs = units[defender];
    const bool seasoned = theirs.flags.has(UnitFlag::Veteran) || theirs.orders == UnitOrder::Fortified;
    const bool sheltered =
        terrain_at(target.x, target.y).defence > 3 || has_fortress(tile_improvements(target.x, target.y));
    // The roll stands last, so it is made only when all the other conditions hold.
    return d.is_land() && d.role == UnitRole::Attack && d.policy == ContinentPolicy::Attack && seasoned &&
           stands_alone(defender) && sheltered && !target.has_city() && random_range(0, 3) == 0;
}

bool is_out_of_reach(const Decision& d, const Neighbour& target, int defender)
{
    // An aircraft with a range is beyond units that cannot attack aircraft, unless it sits in a
    // city or its stack includes a carrier. Range 0 does not protect it.
    const UnitType& theirs = type_of(defender);
    return theirs.domain == Domain::Air && theirs.range != 0 && !d.type.has(UnitAbility::AttacksAircraft) &&
           !tile_has(target.x, target.y, TileFlag::City) && stack_total(defender, StackSum::Carriers) == 0;
}

/// A caravan near one's own city is probably bringing trade.
bool spares_caravan(const Decision& d, const Neighbour& target, int defender)
{
    if (type_of(defender).role != UnitRole::Trade || !d.near_city_is_own())
        return false;
    // Against a government no higher than ours the caravan is spared if there is no grievance.
    // With a lead of 3 it is spared only when random_range(0, 3) gives 0.
    const int their_lead = nations[target.holder].government - d.nation.government;
    return (their_lead <= 0 && !word_has(d.owner, target.holder, TreatyFlag::Grievance)) ||
           random_range(0, their_lead) == 0;
}

struct Appraisal {
    std::int64_t value = 0;
    Urgency urgency = Urgency::None;

    // Calls add up in value, so two of them quadruple it, but the urgency stays at Pressing. It
    // would also lower Now to Pressing, so Now has to be set afterwards.
    void press()
    {
        value *= 2;
        urgency = Urgency::Pressing;
    }
};

void add_fighting_spirit(const Decision& d, int defender, Appraisal& appraisal)
{
    if (d.role == UnitRole::Attack) {
        if (d.policy == ContinentPolicy::Attack)
            appraisal.value *= 2;
        // With attack 4, a stack total of 8 is not enough and 9 is.
        if (stack_total(d.unit, StackSum::Attack) > 2 * d.type.attack)
            appraisal.press();
        if (count_stack_role(defender, UnitRole::Attack) > 0)
            appraisal.press();
        if (ai_goal_priority(d.owner, d.x, d.y, UnitRole::Attack) != 0)
            appraisal.value *= 2;
    }
    // The third is rounded down: with 20 full hit points the defender must have 6 or fewer left.
    if (game.rule_flags.has(RuleFlag::HitPointCombat) && hit_points_left(defender) <= full_hit_points(defender) / 3)
        appraisal.press();
    if (units[defender].flags.has(UnitFlag::HealingInPlace))
        appraisal.value *= 3;
}

Appraisal appraise(const Decision& d, const Neighbour& target, int defender)
{
    const UnitType& theirs = type_of(defender);
    const std::int64_t odds = resolve_attack(d.unit, target.direction, AttackMode::Estimate);
    // A stack costing 5, odds of 8 and an own cost of 4 give 6 * 8 / 4 = 12. The added 1 lets a
    // stack without cost still count, and the floor of 1 prevents division by zero.
    Appraisal appraisal{(stack_total(defender, StackSum::Cost) + 1) * odds / std::max<int>(1, d.type.cost)};
    if (target.has_city())
        appraisal.value *= 3;
    if (d.role == UnitRole::NavalCombat && theirs.role == UnitRole::SeaTransport)
        appraisal.value *= 2;
    // A unit that may be wanted where it stands gets no bonuses: 12 becomes 6 and still passes
    // against a nation, while 11 becomes 5 and fails.
    if (d.stay_candidate)
        appraisal.value = d.type.defence >= theirs.attack ? 0 : appraisal.value / 2;
    else
        add_fighting_spirit(d, defender, appraisal);

    if (d.is_partisan() && theirs.role >= UnitRole::Settle)
        appraisal.urgency = Urgency::Now;
    if (target.holder != barbarians)
        appraisal.value *= theirs.role == UnitRole::Diplomacy ? 2 : 1;
    else if (theirs.role == UnitRole::Settle || theirs.role == UnitRole::Diplomacy)
        appraisal.value += least_value_against_barbarians;
    else if (theirs.role == UnitRole::Trade)
        appraisal.value /= 2;
    return appraisal;
}

} // namespace

// The members are initialised in the order of their declaration, and empty() reads holder, so
// holder must stay declared before representative.
Neighbour::Neighbour(NearSquare square)
    : x(square.x), y(square.y), direction(square.index), ocean(is_ocean(x, y)), holder(units_owner_at(x, y)),
      city_owner(city_owner_at(x, y)), representative(empty() ? none : representative_at(x, y))
{
}

AttackVerdict weigh_attack(const Decision& d, const Neighbour& target)
{
    // Later calls look up the representative's type, so an empty square has to be turned away
    // first.
    if (target.representative == none || !is_fit_to_attack(d, target))
        return {};
    if (holds_back(d, target.holder)) {
        if (is_prowling_diplomat(d, target))
            return {AttackVerdict::Kind::Expel, 0, Urgency::Now};
        // Bribing can make the decision stale, so nothing may read d between the bribe and the
        // return.
        if (bribes_in_peace(d, target))
            bribe_unit(target.representative, d.owner);
        return {};
    }

    // The defender depends on the attacker and need not be the representative, so the appraisal
    // and the second bribe both use this one.
    const int defender = choose_defender(target.representative, d.unit);
    if (defender == none || is_out_of_reach(d, target, defender) || spares_caravan(d, target, defender))
        return {};
    const Appraisal appraisal = appraise(d, target, defender);
    // The cap comes before the cast, so a huge 64-bit value still fits an int.
    if (appraisal.value >= (target.holder == barbarians ? least_value_against_barbarians : least_worthwhile_value))
        return {AttackVerdict::Kind::Attack, static_cast<int>(std::min(appraisal.value, highest_value)),
                appraisal.urgency};
    if (bribes_out_of_the_way(d, target, defender))
        bribe_unit(defender, d.owner);
    return {};
}

} // namespace qor::unit_ai
