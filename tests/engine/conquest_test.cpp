/*
 * Checks what changes hands when cities, units and nations fall: gold, advances, supported units,
 * palaces and the seat of government. A shared fixture puts the human and the rival at war and
 * gives the rival a capital; most tests add cities and units, trigger one event and compare the
 * global game state with hand-worked sums. Forced captures go through one helper that moves a unit
 * in before the city falls, while the later tests start a civil war, the spy menu or a bribe.
 * Scripted dialog answers stand in for the player, so an answer has to be set before the call that
 * asks for it.
 */
#include "engine/conquest/capture.h"
#include "engine/files/game_file.h"
#include "engine/outside/outside.h"
#include "engine/spies/spies.h"
#include "engine/spies/spycraft.h"
#include "model/cities/city_queries.h"
#include "model/map/tiles.h"
#include "model/nations/advances.h"
#include "model/nations/treaties.h"
#include "model/units/stacks.h"
#include "support/rules/rules_test.h"

namespace qor {
namespace {

// The rival's capital of size 6 is part of every sum over the loser's citizens: a further city of
// 4 makes 10, and one more is added to give the divisor 11.
class ConquestTest : public test::RulesTest {
protected:
    ConquestTest()
    {
        set_treaty_flags(human, rival, {TreatyFlag::Contact, TreatyFlag::War});
        place_city(human, 40, 30);
        set_city_improvement(capital, ImprovementId::Palace, true);
    }

    // Puts the captor on the city's square before the capture, the state in which a capture by
    // force begins.
    static void storm(int city)
    {
        place_unit(UnitTypeId::Militia, human, cities[city].x, cities[city].y);
        capture_city(city, human, CaptureKind::ByForce);
    }

    // Member initialisers run before the constructor's body, so this city already exists when the
    // body gives it a palace, and it is placed ahead of the human's city.
    const int capital = place_city(rival, 5, 5, 6);
};

// Both units have the lost city as their home, but only the militia goes down with it; the
// partisans stay alive.
TEST_F(ConquestTest, ACaptureTakesGoldACitizenAnAdvanceAndTheSupportedUnits)
{
    const int city = place_city(rival, 20, 10, 4);
    place_unit(UnitTypeId::Militia, rival, 30, 10, city);
    place_unit(UnitTypeId::Partisans, rival, 32, 10, city);
    nations[rival].treasury = 30000;
    teach(rival, {AdvanceId::Bronze});
    player.answer("TAKEQOR", Answer::cancelled);
    storm(city);
    // The rival has 6 + 4 citizens, and 30000 is not below 32000 / 4, so the division comes first:
    // 30000 / 11 = 2727, times the size of 4 before the city loses its citizen.
    EXPECT_EQ(nations[human].treasury, 2727 * 4);
    EXPECT_EQ(cities[city].owner, human);
    EXPECT_EQ(cities[city].size, 3);
    EXPECT_TRUE(knows_advance(human, AdvanceId::Bronze));
    EXPECT_EQ(nations[rival].units_alive[UnitTypeId::Militia], 0);
    EXPECT_EQ(nations[rival].units_alive[UnitTypeId::Partisans], 1);
    expect_invariants();
}

/// The player may save while a notice of the capture is up: the captor already stands in the city, which is still the
/// loser's.
class SavingPlayer : public test::ScriptedDialogs {
public:
    // Saves before the scripted answer is returned, so the file holds the state at the moment the
    // notice appears and not after the capture has gone on.
    Answer show(const Question& question) override
    {
        if (question.key() == during)
            saved = write_game_file(path, false);
        return ScriptedDialogs::show(question);
    }

    std::string during;
    std::string path;
    // Stays empty when the awaited notice never came, which tells that case apart from a save that
    // was tried and failed.
    std::optional<bool> saved;
};

TEST_F(ConquestTest, AGameSavedWhileACityChangesHandsLoadsAgain)
{
    const int city = place_city(rival, 20, 10, 4);
    // Gives the city a wonder, so that its capture brings up the notice during which the game is
    // saved.
    game.wonder_city[WonderId::NuclearWeapons] = wrap_i16(city);
    SavingPlayer saver;
    saver.during = "CAPTUREWONDER";
    saver.path = folder.path("taking.sav");
    outside.dialogs = &saver;
    storm(city);
    ASSERT_TRUE(saver.saved.has_value());
    EXPECT_TRUE(*saver.saved);

    ASSERT_EQ(read_game_file(saver.path), LoadResult::Loaded);
    // Loading replaces the finished capture in memory with the half-done one, so unit and city are
    // looked up by their square again.
    const int captor = first_unit_at(20, 10);
    ASSERT_NE(captor, none);
    EXPECT_EQ(units[captor].owner, human);
    EXPECT_EQ(cities[city_at(20, 10)].owner, rival);
}

// The cases straddle the switch between the two formulas. At size 4 the limit is 8000: 7999 still
// multiplies first, 31996 / 5 = 6399, while 10000 divides first, 2000 * 4 = 8000. Multiplying
// first loses less to rounding, and the limit keeps that product below 32000.
TEST_F(ConquestTest, PlunderIsTheCitysShareOfTheTreasury)
{
    // Treasury t, size s, the loser's citizens n: t x s / (n + 1) while t < 32000 / s, else (t / (n + 1)) x s.
    struct Case {
        int treasury, size, citizens, plunder;
    };
    const int city = place_city(rival, 20, 10);
    for (const auto [treasury, size, citizens, plunder] :
         {Case{30000, 3, 10, 2727 * 3}, Case{500, 3, 10, 1500 / 11}, Case{10000, 4, 4, 2000 * 4},
          Case{7999, 4, 4, 31996 / 5}, Case{0, 5, 5, 0}}) {
        nations[rival].treasury = treasury;
        // Overwrites the citizens counted from the placed cities, so that each case can choose its
        // divisor freely.
        nations[rival].total_city_size = wrap_i16(citizens);
        cities[city].size = wrap_u8(size);
        EXPECT_EQ(plunder_amount(city), plunder) << treasury << " " << size << " " << citizens;
    }
}

// One arrangement of the refuges, with the city that should receive the palace: the walled one
// when the last field is true, otherwise the larger one without walls.
struct Refuges {
    bool walls;
    bool walled_one_overseas;
    bool walled_one_chosen;
};

class CapitalEscapeTest : public ConquestTest, public testing::WithParamInterface<Refuges> {};

TEST_P(CapitalEscapeTest, TheGovernmentFleesToTheBestRatedLargeCity)
{
    // Both refuges lie 7 squares off: 8 x 3 - 7 = 17, doubled by walls to 34, halved again overseas; 10 x 3 - 7 = 23.
    // The size-7 city, for all its missile shield, is too small.
    const Refuges& refuges = GetParam();
    game.difficulty = Difficulty::Hard;
    nations[rival].treasury = 2500;
    const int walled = place_city(rival, 15, 5, 8);
    const int large = place_city(rival, 5, 15, 10);
    const int shielded = place_city(rival, 5, 9, 7);
    set_city_improvement(walled, ImprovementId::Walls, refuges.walls);
    set_city_improvement(shielded, ImprovementId::MissileShield, true);
    // Moves the square of the walled city to another body than the capital's, which is what makes
    // it count as overseas.
    if (refuges.walled_one_overseas)
        set_tile_body(15, 5, 3);

    storm(capital);
    EXPECT_EQ(city_has_improvement(walled, ImprovementId::Palace), refuges.walled_one_chosen);
    EXPECT_EQ(city_has_improvement(large, ImprovementId::Palace), !refuges.walled_one_chosen);
    EXPECT_FALSE(city_has_improvement(shielded, ImprovementId::Palace));
    // The plunder is reckoned before the flight and paid after it: 2500 x 6 / (31 + 1) = 468.
    EXPECT_EQ(nations[rival].treasury, 2500 - 1000 - 468);
    EXPECT_TRUE(player.was_shown("ESCAPE"));
}

INSTANTIATE_TEST_SUITE_P(
    Refuges, CapitalEscapeTest,
    testing::Values(Refuges{.walls = true, .walled_one_overseas = false, .walled_one_chosen = true},
                    Refuges{.walls = false, .walled_one_overseas = false, .walled_one_chosen = false},
                    Refuges{.walls = true, .walled_one_overseas = true, .walled_one_chosen = false}));

// Both villages are placed alike, so the former owner alone decides whether the capture keeps the
// city or removes it from the map.
TEST_F(ConquestTest, AVillageIsRazedUnlessItIsLiberated)
{
    const int once_ours = place_city(rival, 20, 10);
    cities[once_ours].previous_owner = human;
    storm(once_ours);
    EXPECT_EQ(city_owner_at(20, 10), human);
    storm(place_city(rival, 30, 10));
    EXPECT_EQ(city_at(30, 10), none);
    expect_invariants();
}

// The settlers have the capital as their home, so the rival's only city and its unit abroad are
// lost in the same capture. The fall must still be entered once, with the human as destroyer.
TEST_F(ConquestTest, ANationWithSettlersAbroadFallsOnceAndToItsConqueror)
{
    place_unit(UnitTypeId::Settlers, rival, 30, 10, capital);
    storm(capital);
    EXPECT_EQ(destroyed_nations.count, 1);
    EXPECT_EQ(destroyed_nations.destroyer[0], human);
    expect_invariants();
}

TEST_F(ConquestTest, PartisansRiseOnTheBestGround)
{
    // Governments two apart, a city of 11 after the fall: (2 + 1) * 2 / 2, doubled for knowing irregular warfare.
    scenario.flags = ScenarioFlag::NoAdvancesFromConquest;
    // Makes this a scenario game, to go with the scenario flag set above.
    game.game_flags.set(GameFlag::Scenario);
    nations[rival].government = Government::Collective;
    teach(rival, {AdvanceId::NationalService, AdvanceId::IrregularWarfare});
    // A single mountain square near the city, so the check of its owner shows that the partisans
    // prefer it to the ground around.
    set_tile_terrain(23, 11, Terrain::Mountains);
    storm(place_city(rival, 20, 10, 12));
    // The city of 12 loses a citizen and counts as 11; the sum is 3 * 2 / 2 = 3, and doubling
    // gives 6.
    EXPECT_EQ(nations[rival].units_alive[UnitTypeId::Partisans], 6);
    EXPECT_EQ(units_owner_at(23, 11), rival);
    EXPECT_EQ(player.times_shown("PARTISANS"), 1);
}

// The two colonies share a body and hold 5 + 8 citizens against the capital's 6. One city of three
// breaks away, and it is the remotest, together with the soldier it supports.
TEST_F(ConquestTest, RebelsGetTheRemotestThirdEvenWhenTheColoniesOutweighTheHomeland)
{
    constexpr int rebels = 7;
    const int near = place_city(rival, 15, 5, 5);
    const int far = place_city(rival, 35, 5, 8);
    set_tile_body(15, 5, 3);
    set_tile_body(35, 5, 3);
    const int soldier = place_unit(UnitTypeId::Militia, rival, 25, 15, far);
    nations[rival].treasury = 101;
    ASSERT_TRUE(split_nation_in_civil_war(rival));
    EXPECT_EQ(cities[far].owner, rebels);
    EXPECT_EQ(cities[near].owner, rival);
    EXPECT_EQ(units[soldier].owner, rebels);
    EXPECT_TRUE(city_has_improvement(far, ImprovementId::Palace));
    EXPECT_TRUE(city_has_improvement(near, ImprovementId::Palace));
    // An odd treasury shows the rounding: 101 / 2 = 50 leaves the rival, which keeps the odd coin.
    EXPECT_EQ(nations[rival].treasury, 51);
    EXPECT_TRUE(at_war(rebels, rival));
}

// Slot 7 is alive and human but has no city. It must be passed over, so the rebels get slot 6.
TEST_F(ConquestTest, RebelsNeverTakeThePlaceOfAPlayerWithoutACity)
{
    constexpr int wanderer = 7;
    game.human_mask.set(wanderer);
    game.alive_mask.set(wanderer);
    const int far = place_city(rival, 35, 5, 8);
    ASSERT_TRUE(split_nation_in_civil_war(rival));
    EXPECT_EQ(cities[far].owner, wanderer - 1);
    EXPECT_TRUE(is_alive(wanderer));
}

// Here slot 7 is alive but not human, so the rebels may take it. The settlers already there must
// be counted exactly once, neither forgotten by a reset nor added twice.
TEST_F(ConquestTest, RebelsCountTheSettlersThatCameWithTheirSlot)
{
    constexpr int rebels = 7;
    game.alive_mask.set(rebels);
    place_unit(UnitTypeId::Settlers, rebels, 50, 20);
    const int far = place_city(rival, 35, 5, 8);
    ASSERT_TRUE(split_nation_in_civil_war(rival));
    EXPECT_EQ(cities[far].owner, rebels);
    EXPECT_EQ(nations[rebels].units_alive[UnitTypeId::Settlers], 1);
}

TEST_F(ConquestTest, AnIncitedCityBringsItsGarrisonAlong)
{
    // Five steps from the palace: 1500 / 8 * 4 = 748, halved by disorder, less a sixth for a spy.
    const int city = place_city(rival, 11, 11, 4);
    cities[city].flags.set(CityFlag::Disorder);
    const int garrison = place_unit(UnitTypeId::Militia, rival, 11, 11, city);
    nations[rival].treasury = 500;
    // Exactly the price: 1500 / 8 = 187, times 4 is 748, halved 374, less 374 / 6 = 62.
    nations[human].treasury = 312;
    player.answer("SPYMENU", static_cast<int>(SpyAct::InciteRevolt));
    player.answer("DISSIDENTS", 1);
    spy_menu(place_unit(UnitTypeId::Spy, human, 10, 10), city);
    EXPECT_EQ(cities[city].owner, human);
    EXPECT_EQ(units[garrison].owner, human);
    // The plunder of 181 uses the rival's 6 + 4 citizens plus one, so it is reckoned at the city's
    // full size of 4.
    EXPECT_EQ(nations[human].treasury, 500 * 4 / 11); // all spent, then the plunder
    expect_invariants();
}

TEST_F(ConquestTest, ADiplomatStealsOnceAndIsUsedUp)
{
    teach(rival, {AdvanceId::Bronze});
    player.answer("SPYMENU", static_cast<int>(SpyAct::Steal));
    spy_menu(place_unit(UnitTypeId::Diplomat, human, 6, 6), capital);
    EXPECT_TRUE(knows_advance(human, AdvanceId::Bronze));
    EXPECT_TRUE(cities[capital].flags.has(CityFlag::AdvanceStolen));
    // The diplomat was the only unit in the game, so a count of zero means that the theft consumed
    // it.
    EXPECT_EQ(game.unit_count, 0);
}

TEST_F(ConquestTest, ABribeNeedsTheWholePriceAndNoDemocracy)
{
    // Three steps from the palace: 750 / 5 * 1 row of shields, halved for a soldier.
    const int soldier = place_unit(UnitTypeId::Militia, rival, 8, 8);
    // One coin short of the price: 750 / 5 = 150, halved 75.
    nations[human].treasury = 74;
    bribe_unit(soldier, human);
    EXPECT_TRUE(player.was_shown("DESERT"));
    nations[human].treasury = 75;
    // The money now suffices, so only the government can be what keeps the soldier loyal.
    nations[rival].government = Government::Democracy;
    bribe_unit(soldier, human);
    EXPECT_EQ(units[soldier].owner, rival);

    nations[rival].government = Government::Monarchy;
    // Scripted only now, as the two attempts before it must fail without the offer being accepted.
    player.answer("DESERT2", 1);
    bribe_unit(soldier, human);
    EXPECT_EQ(units[soldier].owner, human);
    EXPECT_EQ(nations[human].treasury, 0);
    expect_invariants();
}

} // namespace
} // namespace qor
