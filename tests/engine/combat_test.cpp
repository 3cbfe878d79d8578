/*
 * Stages attacks one step east, from (10, 10) to (12, 10), because neighbours in a row lie two
 * columns apart. In Estimate mode resolve_attack returns odds and changes nothing, which lets a
 * table of match-ups check the strength rules by hand-worked figures; in Fight mode it plays the
 * battle out and alters units, cities and treaties. Where the outcome is random, a test reseeds
 * the engine and replays the same draws with test::Dice, so the number and order of draws are part
 * of what is tested. The rest covers the diplomatic side: who starts a war, which partner objects
 * and what a broken treaty leaves behind.
 */
#include "base/random.h"
#include "engine/combat/combat.h"
#include "engine/combat/nuclear.h"
#include "engine/treaties/aggression.h"
#include "engine/units/unit_lifecycle.h"
#include "model/cities/city_queries.h"
#include "model/map/geometry.h"
#include "model/map/tiles.h"
#include "model/nations/treaties.h"
#include "model/units/stacks.h"
#include "model/units/unit_queries.h"
#include "support/rules/dice.h"
#include "support/rules/rules_test.h"

#include <vector>

namespace qor {
namespace {

class CombatTest : public test::RulesTest {
protected:
    // Two spare rows of the unit table, so that a test can rewrite their figures without touching
    // a unit of the real rules.
    static constexpr int raider = UnitTypeId::FirstExtra;
    static constexpr int guard = UnitTypeId::FirstExtra + 1;

    // Nations at war raise no objection to a blow, so attacks between these two go ahead unasked.
    // Tests about treaties use `third` or overwrite the flags.
    CombatTest() { set_treaty_flags(human, rival, {TreatyFlag::Contact, TreatyFlag::War}); }

    // Carries out a real attack. The result is 1 while the attacker is still there afterwards,
    // whether it won or the attack was called off, and 0 when it is gone, which includes a missile
    // that hit its target. An empty square gives no_defender.
    static int fight(int unit)
    {
        // The unit under attack orders must also be the game's moving unit, as it is when a player
        // moves it.
        game.moving_unit = wrap_i16(unit);
        return resolve_attack(unit, Direction::East, AttackMode::Fight);
    }

    /// A defence of 0 always rolls 0, so the attacker wins nearly every round.
    static void make_walkover()
    {
        unit_types[raider].attack = 50;
        unit_types[guard].defence = 0;
    }
};

/// One side of a match-up, as the rules file and the unit record give it.
struct Side {
    int type = none; ///< none: the fixture's own spare row
    int owner = none;
    int domain = Domain::Land;
    int strength = 1; ///< attack for the attacker, defence for the defender
    int other = 1;    ///< the other of the two
    int hit_points = 10;
    int firepower = 1;
    UnitAbilities abilities{};
    int role = UnitRole::Attack;
    int range = 0;
    // Counted in whole moves; place() turns it into the finer units in which the table keeps
    // movement.
    int full_moves = 1;
    // Hit points already lost. With 20 hit points, 5 damage and firepower 1 the factor is 15 + 8 =
    // 23.
    int damage = 0;
    bool veteran = false;
    bool paradropped = false;
    bool fortified = false;
};

// Describes the defender's square, apart from the last field. The improvements count only when
// `city` is set, since they are built in that city.
struct Ground {
    bool river = false;
    bool fortress = false;
    bool city = false;
    std::vector<int> improvements{};
    bool attacker_at_sea = false;
};

/// The odds are worked out by hand from the rules: A = attack x 8, D = defence x 4 x terrain halves (grassland 2),
/// then the multipliers, then, with hit points, each times (hit points left + 8 x firepower); odds = 8A / (D + 1).
struct Matchup {
    const char* what;
    Side attacker;
    Side defender;
    Ground ground;
    // Turns the hit point rule on for this row; without it damage and firepower play no part in
    // the odds.
    bool hit_points;
    // The division rounds down, and the 1 added to D keeps a defence of 0 from dividing by zero.
    // Equal sides therefore give 7 and not 8: 8 x 32 / 33.
    int odds;
};

// A row names only what differs from the defaults, so an empty side has strength 1 and 10 hit
// points. Take the veteran in its drop turn: 4 x 8 = 32, half again is 48, and half again 72; the
// defender has 3 x 4 x 2 = 24, and 8 x 72 / 25 gives 23. With hit points, large figures are halved
// together until they are below 4000, which keeps their ratio: 25 x 8 x 25 = 5000 and 8 x 18 = 144
// become 2500 and 72, and 8 x 2500 / 73 gives 273.
const Matchup matchups[]{
    {"one against one: 8 x 8 / 9", {}, {}, {}, false, 7},
    {"a veteran attacks with half again: 8 x 36 / 17",
     {.strength = 3, .veteran = true},
     {.strength = 2},
     {},
     false,
     16},
    {"a veteran in its drop turn: 32, 48, 72 against 24",
     {.strength = 4, .veteran = true, .paradropped = true},
     {.strength = 3},
     {},
     false,
     23},
    {"fortified on a river: 2 x 4 x 3 = 24, x 3/2 = 36",
     {.strength = 3},
     {.strength = 2, .fortified = true},
     {.river = true},
     false,
     5},
    {"walls replace fortifying, the veteran's half comes after: 16 x 3 = 48, 72",
     {.strength = 4},
     {.strength = 2, .veteran = true, .fortified = true},
     {.city = true, .improvements = {ImprovementId::Walls}},
     false,
     3},
    {"a fortress doubles: 32 against 32",
     {.strength = 4},
     {.strength = 2, .fortified = true},
     {.fortress = true},
     false,
     7},
    {"aircraft ignore the fortress, not the fortifying: 32 against 24",
     {.domain = Domain::Air, .strength = 4},
     {.strength = 2, .fortified = true},
     {.fortress = true},
     false,
     10},
    {"a breaching unit ignores the fortress: 40 against 24",
     {.strength = 5, .abilities = UnitAbility::IgnoresWalls},
     {.strength = 2, .fortified = true},
     {.fortress = true},
     false,
     12},
    {"anti-air triples against a bomber: 96 against 48",
     {.domain = Domain::Air, .strength = 12},
     {.strength = 2, .abilities = UnitAbility::DefendsAgainstAir},
     {},
     false,
     15},
    {"anti-air quintuples against a missile: 144 against 80",
     {.domain = Domain::Air, .strength = 18, .abilities = UnitAbility::Missile},
     {.strength = 2, .abilities = UnitAbility::DefendsAgainstAir},
     {},
     false,
     14},
    {"pikes take half again against two-move riders of 10 hit points: 16 against 24",
     {.strength = 2, .full_moves = 2},
     {.strength = 2, .abilities = UnitAbility::DefendsAgainstRiders},
     {},
     false,
     5},
    {"but not against heavier riders: 16 against 16",
     {.strength = 2, .hit_points = 20, .full_moves = 2},
     {.strength = 2, .abilities = UnitAbility::DefendsAgainstRiders},
     {},
     false,
     7},
    {"a coastal fort doubles against ships, walls do nothing: 64 against 32",
     {.domain = Domain::Sea, .strength = 8},
     {.strength = 2},
     {.city = true, .improvements = {ImprovementId::SeaFort, ImprovementId::Walls}, .attacker_at_sea = true},
     false,
     15},
    {"fighters in a city take x 4 against bombers: 96 against 64",
     {.domain = Domain::Air, .strength = 12},
     {.domain = Domain::Air, .strength = 2, .abilities = UnitAbility::AttacksAircraft},
     {.city = true},
     false,
     11},
    {"and x 2 against fighters: 96 against 32",
     {.domain = Domain::Air, .strength = 12, .abilities = UnitAbility::AttacksAircraft},
     {.domain = Domain::Air, .strength = 2, .abilities = UnitAbility::AttacksAircraft},
     {.city = true},
     false,
     23},
    {"flak doubles against aircraft: 80 against 32",
     {.domain = Domain::Air, .strength = 10},
     {.strength = 2},
     {.city = true, .improvements = {ImprovementId::FlakBattery}},
     false,
     19},
    {"the missile shield and flak both double against a missile: 144 against 64",
     {.domain = Domain::Air, .strength = 18, .abilities = UnitAbility::Missile},
     {.strength = 2},
     {.city = true, .improvements = {ImprovementId::MissileShield, ImprovementId::FlakBattery}},
     false,
     17},
    {"a fighter halves a helicopter: 32 against 32 - 16",
     {.domain = Domain::Air, .strength = 4, .role = UnitRole::AirSuperiority},
     {.domain = Domain::Air, .strength = 4, .range = 0},
     {},
     false,
     15},
    {"partisans take x 8 against the unarmed: 128 against 16",
     {.type = UnitTypeId::Partisans, .strength = 2},
     {.strength = 2, .other = 0},
     {},
     false,
     60},
    {"barbarians against a human at normal difficulty: 3 x 32 / 4 = 24",
     {.owner = barbarians, .strength = 4},
     {.owner = 1, .strength = 2},
     {},
     false,
     11},
    {"barbarians against a computer: 32 / 2", {.owner = barbarians, .strength = 4}, {.strength = 2}, {}, false, 7},
    {"barbarians against a nation's only city: no strength",
     {.owner = barbarians, .strength = 4},
     {.strength = 2},
     {.city = true},
     false,
     0},
    {"barbarian archers defend at half: 16 against 8",
     {.strength = 2},
     {.type = UnitTypeId::Bowmen, .owner = barbarians, .strength = 2},
     {},
     false,
     14},
    {"hit points and firepower: 32 x 28 against 16 x 18",
     {.strength = 4, .hit_points = 20},
     {.strength = 2},
     {},
     true,
     24},
    {"damage and firepower: 32 x 23 against 16 x 26",
     {.strength = 4, .hit_points = 20, .damage = 5},
     {.strength = 2, .firepower = 2},
     {},
     true,
     14},
    {"halved below 4000: 5000 and 144 become 2500 and 72",
     {.strength = 25, .hit_points = 17},
     {.strength = 1},
     {},
     true,
     273},
    {"beyond 16 bits both halve alike: 480 x 258 = 123840 becomes 3870 on either side",
     {.strength = 60, .hit_points = 250},
     {.strength = 60, .hit_points = 250},
     {},
     true,
     7},
    {"a ship in port fights with firepower 1, its attacker with double: 32 x 26 against 16 x 18",
     {.strength = 4},
     {.domain = Domain::Sea, .strength = 2, .firepower = 3},
     {},
     true,
     23},
    {"a ship that bombards the land and its target fight with firepower 1: 32 x 18 against 16 x 18",
     {.domain = Domain::Sea, .strength = 4, .firepower = 3},
     {.strength = 2, .firepower = 2},
     {.attacker_at_sea = true},
     true,
     15},
};

// Builds both units of a match-up by writing each Side into a row of the unit table, then placing
// a unit of that type.
class StrengthTest : public CombatTest, public testing::WithParamInterface<Matchup> {
protected:
    // Each side has a row of its own. With a shared one, placing the attacker would overwrite the
    // figures of the defender already on the map.
    static constexpr int spare_attacker = UnitTypeId::FirstExtra + 2;
    static constexpr int spare_defender = UnitTypeId::FirstExtra + 3;

    static int place(const Side& side, bool attacking, int x, int y)
    {
        // A row of the table names a real type only where the rule looks at the type itself, as
        // for partisans and bowmen. That type's figures are overwritten like those of a spare row.
        const int type = side.type != none ? side.type : attacking ? spare_attacker : spare_defender;
        UnitType& row = unit_types[type];
        row.domain = wrap_u8(side.domain);
        // `strength` goes to the figure this side fights with and `other` to the one it does not,
        // so partisans can meet a defender whose attack is 0.
        row.attack = wrap_u8(attacking ? side.strength : side.other);
        row.defence = wrap_u8(attacking ? side.other : side.strength);
        row.hit_points = wrap_u8(side.hit_points);
        row.firepower = wrap_u8(side.firepower);
        row.flags = side.abilities;
        row.role = wrap_u8(side.role);
        row.range = wrap_u8(side.range);
        row.moves = wrap_u8(side.full_moves * cosmic.road_multiplier);

        // Unless the row says otherwise a human attacks a computer nation. This matters to the
        // barbarian rows, where the strength depends on whom they attack.
        const int owner = side.owner != none ? side.owner : attacking ? human : rival;
        const int unit = place_unit(type, owner, x, y);
        // Damage, flags and orders belong to the unit and not to its type, so they can be set only
        // once the unit has been placed.
        units[unit].damage = wrap_u8(side.damage);
        units[unit].flags.set(UnitFlag::Veteran, side.veteran);
        units[unit].flags.set(UnitFlag::Paradropped, side.paradropped);
        if (side.fortified)
            units[unit].orders = UnitOrder::Fortified;
        return unit;
    }
};

TEST_P(StrengthTest, OddsAgreeWithFiguresWorkedOutByHand)
{
    const Matchup& matchup = GetParam();
    const Ground& ground = matchup.ground;
    // Set or cleared for each row, so that no row depends on the fixture's default.
    game.rule_flags.set(RuleFlag::HitPointCombat, matchup.hit_points);
    if (ground.attacker_at_sea)
        paint_terrain(Terrain::Ocean, 10, 10, 10, 10);
    set_tile_river(12, 10, ground.river);
    set_tile_improvements(12, 10, TileFlag::Fortress, ground.fortress);
    if (ground.city) {
        // The city goes to the defender's owner and is that nation's only one, which is the very
        // condition that leaves the barbarians without strength.
        const int city = place_city(matchup.defender.owner != none ? matchup.defender.owner : rival, 12, 10);
        for (const int improvement : ground.improvements)
            set_city_improvement(city, improvement, true);
    }
    place(matchup.defender, false, 12, 10);
    const int attacker = place(matchup.attacker, true, 10, 10);

    EXPECT_EQ(resolve_attack(attacker, Direction::East, AttackMode::Estimate), matchup.odds) << matchup.what;
    if (ground.city) {
        EXPECT_FALSE(cities[0].flags.has(CityFlag::CoastalDefenceUsed)) << "an estimate changes no city";
    }
}

INSTANTIATE_TEST_SUITE_P(Matchups, StrengthTest, testing::ValuesIn(matchups));

TEST_F(CombatTest, TheStrongestDefenderStandsUpAndTheLastOfEqualOnes)
{
    constexpr int spare = UnitTypeId::FirstExtra + 2;
    // Two attackers on one square, because the rating of a defender depends on who is attacking.
    const int walker = place_unit(raider, human, 10, 10);
    const int bomber = place_unit(UnitTypeId::Bomber, human, 10, 10);
    unit_types[guard].defence = 2;
    unit_types[guard].hit_points = 20;
    unit_types[spare].defence = 1;
    unit_types[spare].hit_points = 10;
    // A new unit heads its stack, so each stack below is listed from its newest unit.
    const int plain = place_unit(guard, rival, 12, 10);    // 2 x 4 x 2 = 16
    const int seasoned = place_unit(spare, rival, 12, 10); // 1 x 4 x 2 = 8, fortified 12, veteran 18
    units[seasoned].orders = UnitOrder::Fortified;
    units[seasoned].flags.set(UnitFlag::Veteran);
    units[seasoned].damage = 5;

    game.rule_flags.clear(RuleFlag::HitPointCombat);
    // The first argument only names the stack: starting from `plain` still finds the better unit
    // elsewhere in it. Here 18 beats 16.
    EXPECT_EQ(choose_defender(plain, walker), seasoned);
    game.rule_flags.set(RuleFlag::HitPointCombat); // 16 x 20 / 20 against 18 x 5 / 10
    // 16 x 20 / 20 stays 16, while 18 x 5 / 10 drops to 9, so damage turns the choice round.
    EXPECT_EQ(choose_defender(seasoned, walker), plain);
    place_unit(guard, rival, 12, 10); // rated 16 too, ahead of `plain` in the stack
    // Of equal ratings the later one in the stack wins, so the newcomer at its head does not
    // displace `plain`.
    EXPECT_EQ(choose_defender(seasoned, walker), plain);
    // The rating divides by the type's hit points, so a row with 0 must be caught before the
    // division.
    unit_types[spare].hit_points = 0; // a rules file may say so
    EXPECT_EQ(choose_defender(seasoned, walker), plain);
    // An index that names no unit comes back unchanged.
    EXPECT_EQ(choose_defender(none - 1, walker), none - 1);

    // In a city a ship rates half against land or against aircraft that flak awaits, else double: 4 x 4 x 2 = 32
    // becomes 16 or 64, against 24 for the plain guards.
    game.rule_flags.clear(RuleFlag::HitPointCombat);
    unit_types[guard].defence = 3;
    unit_types[UnitTypeId::Cruiser].defence = 4;
    // Cleared so that no special ability of the ship enters into its rating.
    unit_types[UnitTypeId::Cruiser].flags = {};
    const int city = place_city(rival, 12, 10);
    const int ship = place_unit(UnitTypeId::Cruiser, rival, 12, 10);
    EXPECT_EQ(choose_defender(ship, walker), plain);
    EXPECT_EQ(choose_defender(ship, bomber), ship);
    set_city_improvement(city, ImprovementId::FlakBattery, true);
    // Flak turns the ship's 64 into 16, and the guards' 24 is then the best again.
    EXPECT_EQ(choose_defender(ship, bomber), plain);
}

TEST_F(CombatTest, ATiredAttackerRollsAtItsRemainingStrengthThenTheWinnerMayLearn)
{
    game.rule_flags.clear(RuleFlag::HitPointCombat);
    unit_types[raider].attack = 6; // 48, a third of it for the last third of a move
    unit_types[guard].defence = 2; // 16
    unit_types[raider].moves = wrap_u8(cosmic.road_multiplier);
    constexpr int attack = 16, defence = 16;
    place_city(human, 40, 30);
    place_city(rival, 60, 30);
    int wins = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        place_unit(guard, rival, 12, 10);
        const int attacker = place_unit(raider, human, 10, 10);
        // Leaves exactly a third of a move, which cuts the attack of 48 to 16.
        units[attacker].moves_spent = wrap_u8(move_allowance(attacker) - cosmic.road_multiplier / 3);
        // The estimate reckons with the full 48, as if the unit were rested: 8 x 48 / 17 = 22.
        EXPECT_EQ(resolve_attack(attacker, Direction::East, AttackMode::Estimate), 8 * 48 / (defence + 1));

        // Must make the engine's draws in the engine's order: attack, defence, then the lesson.
        test::Dice dice(seed);
        // Kept in a variable because C++ does not fix which operand of a comparison is evaluated
        // first, and the attack has to be rolled first.
        const int offence_roll = dice.below(attack);
        // A tie goes to the defender. Without the hit point rule this one round decides the
        // battle.
        const bool won = offence_roll > dice.below(defence);
        // Drawn whoever wins, from the sum of both strengths. The winner becomes a veteran when
        // the roll is no higher than the loser's strength, so beating a strong enemy teaches more
        // often: here 17 rolls in 32.
        const int lesson = dice.below(attack + defence);
        qor::srand(seed);
        EXPECT_EQ(fight(attacker), won ? 1 : 0) << "seed " << seed;
        ASSERT_EQ(game.unit_count, 1);
        EXPECT_EQ(units[0].owner, won ? human : rival);
        EXPECT_EQ(units[0].flags.has(UnitFlag::Veteran), lesson <= (won ? defence : attack)) << "seed " << seed;
        wins += won ? 1 : 0;
        delete_unit(0);
    }
    // Equal strengths with ties lost give the attacker 120 chances in 256, about 19 wins in 40.
    // The wide bounds only make sure that both outcomes were really tried.
    EXPECT_GT(wins, 5);
    EXPECT_LT(wins, 35);
}

TEST_F(CombatTest, ACityOfASmallNationContestsEveryRoundThatItLoses)
{
    game.rule_flags.clear(RuleFlag::HitPointCombat);
    unit_types[raider].attack = 6; // 48, halved against a computer nation
    unit_types[guard].defence = 2; // 16
    constexpr int attack = 24, defence = 16;
    const int city = place_city(rival, 12, 10, 5);
    // A second city for the rival, because barbarians have no strength against a nation's only
    // one.
    place_city(rival, 40, 10);
    int wins = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        place_unit(guard, rival, 12, 10);
        const int attacker = place_unit(raider, barbarians, 10, 10);

        test::Dice dice(seed);
        const int first = dice.below(attack);
        bool won = first > dice.below(defence);
        if (won) {
            const int second = dice.below(attack);
            // The city makes the attacker win a second round, and this time a tie is enough. Had
            // the first been lost, no further dice would be rolled.
            won = second >= dice.below(defence);
        }
        qor::srand(seed);
        game.moving_unit = wrap_i16(attacker);
        resolve_attack(attacker, Direction::East, AttackMode::Fight);
        // The battle is judged by whether the defender's square is empty, not by the return value.
        EXPECT_EQ(first_unit_at(12, 10) == none, won) << "seed " << seed;
        wins += won ? 1 : 0;
        while (game.unit_count > 0)
            delete_unit(0);
        // A lost defence can cost the city a citizen, so the size is put back before the next
        // seed; otherwise the city would dwindle during the loop.
        cities[city].size = 5;
    }
    EXPECT_GT(wins, 3);
    EXPECT_LT(wins, 30);
}

// One way of sheltering a city. Each row of the suite sets at most one of the three flags, so a
// city that stands owes it to that flag alone.
struct Shelter {
    const char* what;
    bool walls = false;
    bool from_the_sea = false;
    bool easiest_for_the_human = false;
    bool city_stands;
};

class CityLossTest : public CombatTest, public testing::WithParamInterface<Shelter> {};

// The city has a single citizen, so losing one means losing the city. That makes the loss visible
// as a city that is no longer on the map.
TEST_P(CityLossTest, ALostDefenceCostsTheCityACitizenUnlessItIsSheltered)
{
    const Shelter& shelter = GetParam();
    // The easiest level shelters the human's cities, so for that row the sides change places and
    // the computer attacks.
    const int attacking = shelter.easiest_for_the_human ? rival : human;
    const int defending = shelter.easiest_for_the_human ? human : rival;
    if (shelter.easiest_for_the_human)
        game.difficulty = Difficulty::Easiest;
    if (shelter.from_the_sea)
        paint_terrain(Terrain::Ocean, 10, 10, 10, 10);
    // Leaves the defending nation a city when the one under attack falls.
    place_city(defending, 40, 30);
    const int city = place_city(defending, 12, 10);
    set_city_improvement(city, ImprovementId::Walls, shelter.walls);
    make_walkover();
    game.rule_flags.clear(RuleFlag::HitPointCombat);
    place_unit(guard, defending, 12, 10);
    const int attacker = place_unit(raider, attacking, 10, 10);

    // A fixed seed keeps the result repeatable: even against a defence of 0 an attack roll of 0 is
    // a tie, and a tie loses.
    qor::srand(7);
    fight(attacker);
    // The defender must have fallen first, or a city still standing would prove nothing.
    ASSERT_EQ(first_unit_at(12, 10), none) << shelter.what;
    // Looked up by its square, since the index from place_city means nothing once the city is
    // gone.
    EXPECT_EQ(city_at(12, 10) != none, shelter.city_stands) << shelter.what;
    if (shelter.city_stands) {
        EXPECT_EQ(cities[city_at(12, 10)].size, 1) << shelter.what;
        // The attack is noted on a sheltered city too, although it lost nobody.
        EXPECT_TRUE(cities[city_at(12, 10)].flags.has(CityFlag::Attacked)) << shelter.what;
    }
    expect_invariants();
}

INSTANTIATE_TEST_SUITE_P(
    Shelters, CityLossTest,
    testing::Values(
        Shelter{.what = "a village in the open falls", .city_stands = false},
        Shelter{.what = "walls", .walls = true, .city_stands = true},
        Shelter{.what = "an attack from the sea", .from_the_sea = true, .city_stands = true},
        Shelter{.what = "the human's city at the easiest level", .easiest_for_the_human = true, .city_stands = true}));

TEST_F(CombatTest, WallsReplaceFortificationAndVeteransAddHalf)
{
    unit_types[guard].defence = 2;
    const int city = place_city(rival, 12, 10);
    const int defender = place_unit(guard, rival, 12, 10);
    const int on_foot = place_unit(raider, human, 10, 10);
    const int bomber = place_unit(UnitTypeId::Bomber, human, 10, 10);
    EXPECT_EQ(defence_strength(defender, true, on_foot), 16);
    units[defender].orders = UnitOrder::Fortified;
    // Half again for fortifying: 16 becomes 24.
    EXPECT_EQ(defence_strength(defender, true, on_foot), 24);
    set_city_improvement(city, ImprovementId::Walls, true);
    units[defender].flags.set(UnitFlag::Veteran);
    // The walls treble the bare 16 to 48 in place of the fortifying, and the veteran's half makes
    // 72. Applying both would give 108.
    EXPECT_EQ(defence_strength(defender, true, on_foot), 72);
    // Walls do not count against the bomber, so the fortifying does again: 16, 24, 36.
    EXPECT_EQ(defence_strength(defender, true, bomber), 36);
}

TEST_F(CombatTest, EstimatesLeaveTheGameAlone)
{
    game.rule_flags.clear(RuleFlag::HitPointCombat);
    const int attacker = place_unit(raider, human, 10, 10);
    // A fight on an empty square is no battle: it costs no movement, as the last check shows, and
    // the attacker stays.
    EXPECT_EQ(fight(attacker), no_defender);
    place_unit(guard, rival, 12, 10);
    const RandomState before = random_state();
    EXPECT_EQ(resolve_attack(attacker, Direction::East, AttackMode::Estimate), 7);
    // An estimate may not draw from the random stream, or merely asking for the odds would change
    // the outcome of later battles.
    EXPECT_EQ(random_state(), before);
    EXPECT_EQ(units[attacker].moves_spent, 0);
}

TEST_F(CombatTest, AStackDiesTogetherExceptInAFortress)
{
    make_walkover();
    for (int i = 0; i < 3; ++i)
        place_unit(guard, rival, 12, 10);
    place_unit(raider, human, 10, 10);
    set_tile_improvements(12, 10, TileFlag::Fortress, true);
    // The three guards have indices 0 to 2 and the raider 3. In the fortress only the one that
    // fought dies.
    EXPECT_EQ(fight(3), 1);
    EXPECT_EQ(game.unit_count, 3);
    EXPECT_FALSE(player.was_shown("MULTIPLEWIN"));

    set_tile_improvements(12, 10, TileFlag::Fortress, false);
    // The dead guard's removal moved the raider from index 3 to 2. Its movement is given back so
    // that the second attack is made with full strength.
    units[2].moves_spent = 0;
    EXPECT_EQ(fight(2), 1);
    EXPECT_EQ(game.unit_count, 1);
    // The guard that stood by is counted as lost along with the one that fought: one from the
    // first battle and two from the second.
    EXPECT_EQ(nations[rival].units_lost[guard], 3);
    EXPECT_TRUE(player.was_shown("MULTIPLEWIN"));
    expect_invariants();
}

TEST_F(CombatTest, ABattleInWhichNobodyCanBeHurtEnds)
{
    // With no attack the raider cannot win a round, and with no firepower the guard's wins take
    // nothing off it. The battle must still end, and it goes against the attacker.
    unit_types[raider].attack = 0;
    unit_types[guard].firepower = 0;
    unit_types[guard].hit_points = 10;
    place_unit(guard, rival, 12, 10);
    EXPECT_EQ(fight(place_unit(raider, human, 10, 10)), 0);
    EXPECT_EQ(first_unit_at(10, 10), none);
    expect_invariants();
}

TEST_F(CombatTest, AnAttackCalledOffStillCostsAMove)
{
    set_treaty_flags(human, third, {TreatyFlag::Contact, TreatyFlag::Peace});
    place_unit(guard, third, 12, 10);
    const int attacker = place_unit(raider, human, 10, 10);
    // Declines to break the peace, so the battle never begins.
    player.answer("ANNOYPEACE", 0);
    EXPECT_EQ(fight(attacker), 1);
    // A whole move is charged although nobody fought, and the 1 above says only that the attacker
    // still exists.
    EXPECT_EQ(units[attacker].moves_spent, cosmic.road_multiplier);
    EXPECT_TRUE(at_peace(human, third));
}

TEST_F(CombatTest, OnlyTheFirstBlowBetweenAcquaintedNationsCounts)
{
    // These two have never met, so the blow neither counts as an aggression nor leads to war.
    EXPECT_FALSE(declare_war_on_attack(rival, third));
    EXPECT_FALSE(at_war(rival, third));
    // The fixture has them at war already, yet the first blow still counts. It is the blow that is
    // remembered, not the state of war, and afterwards neither side can strike first again.
    EXPECT_TRUE(declare_war_on_attack(human, rival));
    EXPECT_FALSE(declare_war_on_attack(human, rival));
    EXPECT_FALSE(declare_war_on_attack(rival, human));
}

TEST_F(CombatTest, AMissileIsSpentByItsVictoryAndABomberByItsRaid)
{
    game.rule_flags.clear(RuleFlag::HitPointCombat);
    unit_types[guard].defence = 0;
    place_city(human, 40, 30);
    place_city(rival, 60, 30);
    qor::srand(3);

    place_unit(guard, rival, 12, 10);
    // The missile wins but is used up, so the result is 0 and both units are gone.
    EXPECT_EQ(fight(place_unit(UnitTypeId::Missile, human, 10, 10)), 0);
    EXPECT_EQ(game.unit_count, 0);

    // With range 1 the raid costs a single move; with range 2 it takes all that the bomber had
    // left.
    for (const int range : {2, 1}) {
        unit_types[UnitTypeId::Bomber].range = wrap_u8(range);
        place_unit(guard, rival, 12, 10);
        const int bomber = place_unit(UnitTypeId::Bomber, human, 10, 10);
        EXPECT_EQ(fight(bomber), 1);
        ASSERT_EQ(game.unit_count, 1);
        EXPECT_EQ(moves_left(0), range == 1 ? move_allowance(0) - cosmic.road_multiplier : 0) << range;
        delete_unit(0);
    }
}

TEST_F(CombatTest, ABrokenWordIsNewsAndASurpriseDoublesTheBlow)
{
    game.rule_flags.clear(RuleFlag::HitPointCombat);
    place_city(human, 40, 30);
    place_city(rival, 60, 30);
    game.turn = 12;
    nations[rival].government = Government::Starting; // no senate to topple
    // Each direction has its own record, so both must be written to replace the war that the
    // fixture set up.
    treaty(rival, human) = treaty(human, rival) = {TreatyFlag::Contact, TreatyFlag::Ceasefire};
    unit_types[guard].defence = 2;
    place_unit(guard, human, 12, 10);
    const int raider_index = place_unit(raider, rival, 10, 10);
    // A sneak attack doubles 8 x attack; the odds of the estimate do not count it.
    EXPECT_EQ(resolve_attack(raider_index, Direction::East, AttackMode::Estimate), 8 * 8 / 17);
    fight(raider_index);
    EXPECT_TRUE(player.was_shown("BREAKCEASE"));
    EXPECT_FALSE(player.was_shown("CANCELPEACE"));
    // Breaking the truce is dated with the current turn in the victim's record of the aggressor.
    EXPECT_EQ(nations[human].last_contact[rival], 12);
    EXPECT_TRUE(at_war(human, rival));
    // The fight is not seeded and either side may be left, so the map is emptied before the next
    // one.
    while (game.unit_count > 0)
        delete_unit(0);

    treaty(human, third) = treaty(third, human) = {TreatyFlag::Contact, TreatyFlag::Peace};
    nations[human].government = Government::Starting;
    place_unit(guard, third, 12, 10);
    // Agrees to break the peace. The human is then told of the cancelled treaty, but gets no news
    // of a surprise that it sprang itself.
    player.answer("ANNOYPEACE", 1);
    fight(place_unit(raider, human, 10, 10));
    EXPECT_TRUE(player.was_shown("CANCELPEACE"));
    EXPECT_FALSE(player.was_shown("SNEAK"));
    EXPECT_TRUE(at_war(human, third));
}

TEST_F(CombatTest, ABarbarianLeaderIsRansomed)
{
    game.barbarian_level = 3;
    nations[human].treasury = 10;
    // Owned by barbarians, this unit is their leader. A defence of 0 and the fixed seed make its
    // capture certain to repeat.
    unit_types[UnitTypeId::Diplomat].defence = 0;
    place_unit(UnitTypeId::Diplomat, barbarians, 12, 10);
    qor::srand(5);
    EXPECT_EQ(fight(place_unit(raider, human, 10, 10)), 1);
    // The barbarian level sets the ransom: 3 x 100 / 2 = 150, which raises the treasury from 10 to
    // 160.
    EXPECT_EQ(nations[human].treasury, 10 + 3 * 100 / 2);
    EXPECT_TRUE(player.was_shown("RANSOM"));
}

TEST_F(CombatTest, ATruceBetweenComputersEndsWithoutAStainOnEitherName)
{
    set_treaty_flags(rival, third, {TreatyFlag::Contact, TreatyFlag::Ceasefire});
    nations[rival].reputation = nations[third].reputation = 0;
    EXPECT_TRUE(declare_war_on_attack(rival, third));
    EXPECT_TRUE(at_war(rival, third) && at_war(third, rival));
    EXPECT_FALSE(treaty(rival, third).has(TreatyFlag::Ceasefire));
    // Between computers the broken truce costs no reputation, but both attitudes go to 100, the
    // aggressor's as well as the victim's.
    EXPECT_EQ(nations[rival].reputation, 0);
    EXPECT_EQ(nations[rival].attitude[third], 100);
    EXPECT_EQ(nations[third].attitude[rival], 100);
    EXPECT_FALSE(declare_war_on_attack(third, rival)) << "the victim's answer is no first aggression";
}

TEST_F(CombatTest, ATreatyPartnerObjectsBeforeAnAct)
{
    // The treaty bits an attack would offend. One of them must be present before the partner
    // objects; which wording is used then depends on the whole treaty, including bits outside this
    // mask.
    constexpr TreatyFlags by_attack{TreatyFlag::Contact, TreatyFlag::Peace, TreatyFlag::Alliance};
    struct Case {
        TreatyFlags word;
        const char* objection; ///< none when the act goes ahead unasked
        // Scripted only when an objection is expected: 0 backs down and stops the act, 1 goes
        // ahead.
        int answer;
        bool stopped;
    };
    nations[human].government = Government::Starting;
    // War silences the partner even though contact is in the mask. A ceasefire alone passes
    // unasked, but together with contact it picks its own wording. The closer tie gives the
    // wording where several apply: tribute comes before ceasefire, and alliance before peace.
    for (const auto& [word, objection, answer, stopped] : {
             Case{{TreatyFlag::Contact, TreatyFlag::War}, nullptr, 0, false},
             Case{TreatyFlag::Ceasefire, nullptr, 0, false}, // no bit of the attack's mask
             Case{TreatyFlag::Contact, "ANNOY", 0, true},
             Case{TreatyFlag::Contact, "ANNOY", 1, false},
             Case{{TreatyFlag::Contact, TreatyFlag::Ceasefire}, "ANNOYCEASE", 1, false},
             Case{{TreatyFlag::Contact, TreatyFlag::Ceasefire, TreatyFlag::Tribute}, "ANNOYVASSAL", 0, true},
             Case{{TreatyFlag::Contact, TreatyFlag::Peace}, "ANNOYPEACE", 0, true},
             Case{{TreatyFlag::Contact, TreatyFlag::Peace, TreatyFlag::Alliance}, "ANNOYALLIED", 0, true},
         }) {
        treaty(human, rival) = word;
        // The list of messages is not cleared between cases, so each is judged by how far the list
        // grows: by one for an objection, otherwise not at all.
        const auto shown = player.shown.size();
        if (objection != nullptr)
            player.answer(objection, answer);
        EXPECT_EQ(check_treaty_partner_objection(human, rival, by_attack), stopped) << word.bits();
        ASSERT_EQ(player.shown.size(), shown + (objection != nullptr ? 1 : 0)) << word.bits();
        if (objection != nullptr) {
            EXPECT_EQ(player.shown.back().key(), objection);
        }
    }
}

TEST_F(CombatTest, AStrikeClearsNineSquaresUnlessAnyShieldIsNear)
{
    place_city(human, 40, 30);
    place_city(rival, 60, 30);
    // Three squares east of the target and owned by a nation that takes no part, to show that it
    // does not matter whose shield it is.
    const int shielded = place_city(third, 18, 10);
    set_city_improvement(shielded, ImprovementId::MissileShield, true);
    place_unit(guard, rival, 12, 10);
    EXPECT_EQ(fight(place_unit(UnitTypeId::NuclearMissile, human, 10, 10)), 0);
    EXPECT_TRUE(player.was_shown("SDI"));
    // The missile is used up by the failed strike and the guard survives.
    EXPECT_EQ(game.unit_count, 1);

    set_city_improvement(shielded, ImprovementId::MissileShield, false);
    // The same 0 as for the strike that was stopped, since the missile is gone either way; only
    // the unit count tells them apart.
    EXPECT_EQ(fight(place_unit(UnitTypeId::NuclearMissile, human, 10, 10)), 0);
    EXPECT_EQ(game.unit_count, 0);
    // The strike is also noted in the victim's treaty record towards the human.
    EXPECT_TRUE(treaty(rival, human).has(TreatyFlag::NukesKnown));
    expect_invariants();
}

} // namespace
} // namespace qor
