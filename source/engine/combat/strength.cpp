// How strong each side of an attack is, and which unit of a stack defends.
#include "base/resettable.h"
#include "engine/combat/attack.h"
#include "model/cities/city_queries.h"
#include "model/map/tiles.h"
#include "model/nations/advances.h"
#include "model/nations/goals.h"
#include "model/nations/wonders.h"
#include "model/units/stacks.h"
#include "model/units/unit_queries.h"

#include <algorithm>

namespace qor {

// Shared by the functions below. The recorded square must belong to the stack under attack,
// because the strength and cover calculations read the terrain and the city from here and not from
// the unit.
BattleScratch battle;

namespace {

const OnReset reset_battle{[] { battle = {}; }};

// Strengths are held in eighths so that halving and adding a half lose little: an attack of 4
// starts out as 32.
constexpr int strength_scale = 8;

/// What a position does for its defender, in halves.
namespace Cover {
constexpr int Open = 2;
constexpr int Fortified = 3;
constexpr int Fortress = 4;
constexpr int Walls = 6;
constexpr int ScrambleAgainstFighter = 2; ///< these two are factors
constexpr int ScrambleAgainstBomber = 4;
} // namespace Cover

// The added half is rounded down, so 5 becomes 7.
int half_again(int strength)
{
    return strength + (strength >> 1);
}

int anti_air_factor(const UnitType& aircraft)
{
    return aircraft.has(UnitAbility::Missile) ? 5 : 3;
}

// Null stands for an unknown attacker, and callers test for it before they look at the type.
const UnitType* attacker_type(int attacker)
{
    return attacker < 0 ? nullptr : &type_of(attacker);
}

void record_square(int unit)
{
    battle.defender_terrain = tile_terrain(units[unit].x, units[unit].y);
    battle.defending_city = city_at(units[unit].x, units[unit].y);
}

// Fortification, fortress and walls replace one another and do not add up, so the strongest one
// that applies must be tested last. Only land units benefit from them; ships and aircraft get open
// cover, except for a fighter that scrambles from a city.
int cover_of(const Unit& unit, const UnitType* enemy)
{
    const UnitType& type = unit_types[unit.type];
    const bool enemy_flies = enemy && enemy->domain == Domain::Air;
    const bool breached = enemy && enemy->has(UnitAbility::IgnoresWalls);

    int cover = unit.orders == UnitOrder::Fortified && type.domain == Domain::Land ? Cover::Fortified : Cover::Open;
    if (has_fortress(tile_improvements(unit.x, unit.y)) && !enemy_flies && !breached)
        cover = Cover::Fortress;

    if (battle.defending_city >= 0) {
        const bool fighter = type.domain == Domain::Air && type.has(UnitAbility::AttacksAircraft);
        // A fighter's cover is still Open, 2 halves, at this point. Against another fighter it
        // becomes 4 halves, or double strength, and against other aircraft 8 halves, or four times
        // the strength.
        if (fighter && enemy_flies && !enemy->has(UnitAbility::Missile))
            return cover * (enemy->has(UnitAbility::AttacksAircraft) ? Cover::ScrambleAgainstFighter
                                                                     : Cover::ScrambleAgainstBomber);
        // An unknown attacker is taken to come by land, so walls count in a general rating.
        const bool over_land = !enemy || enemy->domain == Domain::Land;
        if (over_land && !breached && is_city_walled(battle.defending_city, unit.owner))
            cover = Cover::Walls;
    }
    return type.domain == Domain::Land ? cover : Cover::Open;
}

// Gives a figure for comparing units of one stack, not the strength used in the fight. It needs
// the stack's square in the battle record.
int rate_defender(int unit, int attacker)
{
    const UnitType& type = type_of(unit);
    const UnitType* enemy = attacker_type(attacker);
    const bool enemy_flies = enemy && enemy->domain == Domain::Air;

    int rating = defence_strength(unit, false, attacker);
    // Wounds lower the rating in proportion: 24 with 5 of 10 hit points left counts as 12. The
    // lower bound of 1 prevents a division by zero.
    if (game.rule_flags.has(RuleFlag::HitPointCombat))
        rating = rating * hit_points_left(unit) / std::max(full_hit_points(unit), 1);
    if (type.has(UnitAbility::DefendsAgainstRiders))
        ++rating;
    if (type.has(UnitAbility::DefendsAgainstAir)) {
        // With no known attacker, the ability is worth a single point, enough to decide between
        // equals.
        if (!enemy)
            ++rating;
        else if (enemy_flies)
            rating *= anti_air_factor(*enemy);
    }
    if (type.has(UnitAbility::AttacksAircraft) && enemy_flies && enemy->has(UnitAbility::AttacksAircraft))
        rating *= 2;
    // Ships in a city rate half, which favours other defenders. Against aircraft, where the city
    // has no flak battery, they rate double instead: 8 becomes 16 and not 4.
    if (type.domain == Domain::Sea && battle.defending_city >= 0) {
        const bool only_flak = enemy_flies && !city_has_improvement(battle.defending_city, ImprovementId::FlakBattery);
        rating = only_flak ? rating * 2 : rating / 2;
    }
    return rating;
}

/// Riders are known by their build: two moves and the fewest hit points.
bool is_rider(const AttackSide& side)
{
    return side.type.domain == Domain::Land && move_allowance(side.unit) == 2 * cosmic.road_multiplier &&
           full_hit_points(side.unit) == hit_point_scale;
}

void apply_defender_specialities(const AttackSide& attacker, AttackSide& defender)
{
    // An air unit with range 0 is treated as a helicopter. An air superiority attacker halves its
    // strength, rounded up, so 9 becomes 5.
    const bool helicopter = defender.type.domain == Domain::Air && defender.type.range == 0;
    if (attacker.type.role == UnitRole::AirSuperiority && helicopter) {
        defender.strength -= defender.strength >> 1;
        defender.firepower = 1;
    }
    if (defender.type.has(UnitAbility::DefendsAgainstRiders) && is_rider(attacker))
        defender.strength = half_again(defender.strength);
    if (defender.type.has(UnitAbility::DefendsAgainstAir) && attacker.type.domain == Domain::Air)
        defender.strength *= anti_air_factor(attacker.type);
}

// Each battery doubles the defender again, so two of them give four times the strength. The one
// fired last is the one shown.
bool fire_battery(Attack& attack, int improvement)
{
    if (!city_has_improvement(attack.city, improvement))
        return false;
    attack.defender.strength *= 2;
    attack.shown_improvement = improvement;
    return true;
}

void apply_city_batteries(Attack& attack)
{
    const UnitType& enemy = attack.attacker.type;
    const UnitType& guard = attack.defender.type;
    if (enemy.domain == Domain::Sea && guard.domain != Domain::Sea) {
        // An estimate must leave the city as it was, so the flag is set only in a real fight.
        if (fire_battery(attack, ImprovementId::SeaFort) && attack.mode == AttackMode::Fight)
            cities[attack.city].flags.set(CityFlag::CoastalDefenceUsed);
    }
    if (enemy.domain != Domain::Air)
        return;
    // Scrambling fighters already have their bonus from the cover calculation, and the batteries
    // add nothing to it.
    if (guard.has(UnitAbility::AttacksAircraft) && !enemy.has(UnitAbility::Missile)) {
        attack.fighters_scramble = true;
        return;
    }
    // The missile shield goes before the flak battery, so with both present the flak battery is
    // the improvement shown.
    if (enemy.has(UnitAbility::Missile) && !enemy.is_nuclear())
        attack.missile_shield_helps = fire_battery(attack, ImprovementId::MissileShield);
    fire_battery(attack, ImprovementId::FlakBattery);
}

// Older hunts within the distance are dropped first, so repeated attacks in one area do not pile
// up goals.
void call_submarine_hunters(const AttackSide& victim)
{
    constexpr int same_hunt_distance = 3;
    constexpr int hunt_priority = 2;
    const auto [x, y] = victim.square;
    drop_secondary_ai_goals_near(victim.nation, GoalKind::HuntSubmarine, x, y, same_hunt_distance);
    add_secondary_ai_goal(victim.nation, x, y, GoalKind::HuntSubmarine, hunt_priority);
}

void apply_naval_rules(Attack& attack)
{
    AttackSide& attacker = attack.attacker;
    AttackSide& defender = attack.defender;
    if (attacker.type.domain == Domain::Sea && defender.type.domain == Domain::Land)
        attacker.firepower = defender.firepower = 1;
    if (defender.type.has(UnitAbility::Invisible))
        defender.firepower = 1;
    if (attacker.type.has(UnitAbility::Invisible) && !is_human(defender.nation))
        call_submarine_hunters(defender);

    // A ship on a square that is not ocean is in port. The doubling below comes after the
    // firepower has been set to 1 where that applies, and it skips attacking ships.
    const bool in_port = defender.type.domain == Domain::Sea && !is_ocean(defender.square.x, defender.square.y);
    if (in_port && attacker.type.domain != Domain::Sea) {
        defender.firepower = 1;
        attacker.firepower *= 2;
        attack.caught_in_port = true;
    }
}

void handicap_barbarian_attacker(Attack& attack)
{
    constexpr int large_realm = 8;
    const int victim = attack.defender.nation;
    int& strength = attack.attacker.strength;
    // Against a human the strength grows by quarters with the difficulty: at 0 a quarter is left,
    // at 3 all of it. Against a computer nation it is halved.
    strength = is_human(victim) ? (game.difficulty + 1) * strength / 4 : strength / 2;
    if (attack.against_city) {
        const bool capital = city_has_improvement(attack.city, ImprovementId::Palace);
        // A nation's last city cannot fall to barbarians this way: zero stays zero through the
        // later steps, and the odds come out as 0.
        if (nations[victim].city_count <= 1)
            strength = 0;
        if (capital)
            strength >>= 1;
        attack.second_chance = capital || nations[victim].city_count < large_realm;
    }
    if (nation_has_wonder(victim, WonderId::Walls))
        strength /= 2;
}

// Bowmen fight at half strength, and so do swordsmen until some human knows Iron. The result is
// kept at 1 or more.
void handicap_barbarian_defender(AttackSide& attacker, AttackSide& defender)
{
    const bool early_swordsmen = defender.type_id == UnitTypeId::Swordsmen && !known_by_a_human(AdvanceId::Iron);
    if (defender.type_id == UnitTypeId::Bowmen || early_swordsmen)
        defender.strength = std::max(1, defender.strength / 2);
    if (nation_has_wonder(attacker.nation, WonderId::Walls))
        attacker.strength *= 2;
}

// Expects the base strengths of both sides to be filled in. The barbarian handicaps come last, so
// they scale everything gained before, and a strength set to zero is not raised again.
void apply_modifiers(Attack& attack)
{
    constexpr int partisans_against_unarmed = 8;
    apply_defender_specialities(attack.attacker, attack.defender);
    if (attack.against_city)
        apply_city_batteries(attack);
    if (attack.attacker.type_id == UnitTypeId::Partisans && attack.defender.type.attack == 0)
        attack.attacker.strength *= partisans_against_unarmed;
    apply_naval_rules(attack);
    if (attack.attacker.nation == barbarians)
        handicap_barbarian_attacker(attack);
    if (attack.defender.nation == barbarians)
        handicap_barbarian_defender(attack.attacker, attack.defender);
}

// Weighs how long a side can last. Strength 16 with 10 hit points and firepower 1 gives 16 * 18 =
// 288. The product is 64 bits wide so that stacked multipliers do not overflow it.
std::int64_t staying_power(const AttackSide& side)
{
    constexpr int firepower_weight = 8;
    const std::int64_t strength = side.strength;
    if (!game.rule_flags.has(RuleFlag::HitPointCombat))
        return strength;
    return strength * (hit_points_left(side.unit) + firepower_weight * side.firepower);
}

} // namespace

bool is_city_walled(int city, int nation)
{
    return city_has_improvement(city, ImprovementId::Walls) || nation_has_wonder(nation, WonderId::Walls);
}

// The two bonuses compound: an attack of 4 gives 32, a veteran 48, and a veteran that has just
// dropped 72.
int attack_strength(int unit)
{
    int strength = type_of(unit).attack * strength_scale;
    if (units[unit].flags.has(UnitFlag::Veteran))
        strength = half_again(strength);
    if (units[unit].flags.has(UnitFlag::Paradropped))
        strength = half_again(strength);
    return strength;
}

// Without refresh, the caller must have recorded the square already. Terrain and cover both count
// in halves: defence 2 on terrain worth 2 halves gives 2 * 4 * 2 = 16, fortified 16 * 3 / 2 = 24,
// and for a veteran 36. Each call also overwrites the multiplier in the battle record.
int defence_strength(int unit, bool refresh, int attacker)
{
    if (refresh)
        record_square(unit);
    const Unit& record = units[unit];
    const int ground_halves = terrain_rules[battle.defender_terrain].defence + (has_river(record.x, record.y) ? 1 : 0);
    battle.defence_multiplier = cover_of(record, attacker_type(attacker));

    const int in_the_open = unit_types[record.type].defence * (strength_scale / 2) * ground_halves;
    const int strength = (in_the_open * battle.defence_multiplier) >> 1;
    return record.flags.has(UnitFlag::Veteran) ? half_again(strength) : strength;
}

// A negative index comes straight back and leaves the battle record untouched. Among equal ratings
// the later unit of the stack wins.
int choose_defender(int any_of_stack, int attacker)
{
    if (any_of_stack < 0)
        return any_of_stack;
    record_square(any_of_stack);

    int best = any_of_stack;
    int best_rating = 0;
    for (const int unit : stack_of(any_of_stack)) {
        // Land units aboard ships cannot defend at sea. If nothing else is there, the unit passed
        // in is returned.
        if (battle.defender_terrain == Terrain::Ocean && type_of(unit).domain == Domain::Land)
            continue;
        if (const int rating = rate_defender(unit, attacker); rating >= best_rating) {
            best = unit;
            best_rating = rating;
        }
    }
    return best;
}

// The stack index must name a real unit. Choosing the defender comes first because it records the
// city that the fields below are filled from.
Attack prepare_attack(int attacker, int direction, int any_defender, AttackMode mode)
{
    const int defender = choose_defender(any_defender, attacker);
    Attack attack{.attacker = AttackSide(attacker),
                  .defender = AttackSide(defender),
                  .direction = direction,
                  .mode = mode,
                  .city = TrackedCity(battle.defending_city),
                  .against_city = battle.defending_city >= 0};

    attack.attacker.strength = attack_strength(attacker);
    if (mode == AttackMode::Fight) {
        // An attacker with less than one full move left fights at a fraction of its strength: with
        // a road multiplier of 3 and 1 point left, 32 becomes 10. Estimates ignore this.
        const int full_move = std::max<int>(cosmic.road_multiplier, 1);
        attack.attacker.strength = attack.attacker.strength * std::min(moves_left(attacker), full_move) / full_move;
    }
    // Rating the stack left the multiplier of the last unit examined in the battle record. This
    // call puts the chosen defender's there.
    attack.defender.strength = defence_strength(defender, false, attacker);
    apply_modifiers(attack);
    return attack;
}

int estimate_odds(const Attack& attack)
{
    constexpr std::int64_t precision_limit = 4000;
    constexpr std::int64_t even_odds = 8;
    constexpr std::int64_t best_odds = 1024;
    std::int64_t offence = staying_power(attack.attacker);
    std::int64_t defence = staying_power(attack.defender);
    // Halving both sides keeps their ratio while it brings the numbers down: 8000 against 4000
    // becomes 2000 against 1000, which gives odds of 15.
    while (offence >= precision_limit) {
        offence >>= 1;
        defence >>= 1;
    }
    // The added 1 prevents a division by zero and pulls the result down slightly, so two equal
    // sides at 288 give 7 and not 8.
    return static_cast<int>(std::min(best_odds, even_odds * offence / (defence + 1)));
}

} // namespace qor
