// When a computer nation uses a nuclear missile, and on which city.
#include "ai/units/stages.h"
#include "model/cities/city_queries.h"

namespace qor::unit_ai {
namespace {

// Smaller cities are skipped outright, however many enemy units stand around them.
constexpr int smallest_target = 5;
constexpr int bystander_penalty = 99;

bool is_fair_game(int nation, int other)
{
    return word_has(nation, other, TreatyFlag::NukesKnown) && !at_peace(nation, other);
}

/// Without a grievance, a nation that holds its own spares an enemy who could answer in kind, or who is no match.
bool shows_restraint(int nation, int other)
{
    const int ours = nations[nation].military_strength;
    const int theirs = nations[other].military_strength;
    // Restraint needs at least two thirds of the other's strength: 60 against 90 passes, 59 does
    // not. It then takes either a missile on their side or, against that 90, a strength of 180 on
    // ours.
    return ours * 3 >= 2 * theirs && !word_has(nation, other, TreatyFlag::Grievance) &&
           (nations[other].units_alive[UnitTypeId::NuclearMissile] != 0 || ours >= 2 * theirs);
}

// A size 10 city starts at 5. Each enemy stack on or around it adds its size, and each square with
// the nation's own units takes 2. One square held by a nation that is not fair game costs 99,
// which in practice rules the city out.
int strike_value(int nation, const City& city)
{
    int value = city.size / 2;
    for (const auto [x, y, direction] : neighbours_and_centre(city.x, city.y)) {
        const int holder = units_owner_at(x, y);
        if (holder == nation)
            value -= 2;
        else if (holder >= first_nation)
            value += is_fair_game(nation, holder) ? stack_size(first_unit_at(x, y)) : -bystander_penalty;
    }
    return value;
}

bool is_in_range_of_a_base(const Decision& d, const City& target)
{
    // The range is counted in whole squares from any city of the owner, not from where the missile
    // stands now.
    const int range = move_allowance(d.unit) / full_move();
    return std::any_of(cities.begin(), cities.begin() + game.city_count, [&](const City& base) {
        return base.owner == d.owner && step_distance(base.x, base.y, target.x, target.y) <= range;
    });
}

void alarm_human(int nation, int human)
{
    // The first alarm uses up the grievance, so shows_restraint can spare this human again. Later
    // alarms only move the last contact two turns back.
    TreatyFlags& word = treaty(nation, human);
    if (word.has(TreatyFlag::NuclearThreat)) {
        TreatyTurnStamp& last_contact = nations[human].last_contact[nation];
        last_contact = saturate_i16(last_contact - 2);
        return;
    }
    word.set(TreatyFlag::NuclearThreat);
    word.clear(TreatyFlag::Grievance);
    set_treaty_flags(nation, human, TreatyFlag::TalksWanted);
}

} // namespace

Stage choose_target_city(Decision& d)
{
    if (!d.type.is_nuclear())
        return Stage::Undecided;
    if (d.nation.units_alive[d.record.type] <= 1)
        return d.stay(); // the last one is the deterrent

    Best<> best;
    for (int index = 0; index < game.city_count; ++index) {
        const City& city = cities[index];
        if (city.owner == d.owner || city.size < smallest_target || !is_fair_game(d.owner, city.owner) ||
            city_has_improvement(index, ImprovementId::MissileShield) || shows_restraint(d.owner, city.owner))
            continue;
        // The range test scans all cities again, so it comes last, for a new best value only.
        if (const int value = strike_value(d.owner, city); value > best.score && is_in_range_of_a_base(d, city))
            best.offer(index, value);
    }
    // With five cities or more a target must be worth 10; with two cities, 10 - 3 = 7 is enough.
    const int desperation = std::max(5 - d.nation.city_count, 0);
    if (best.score < 10 - desperation)
        return d.stay();

    const City& target = cities[best.choice];
    const int strike = close_in_on(d, target.x, target.y);
    if (strike != Direction::Centre && is_human(target.owner))
        alarm_human(d.owner, target.owner);
    return d.step(strike);
}

} // namespace qor::unit_ai
