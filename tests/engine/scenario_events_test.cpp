/*
 * Takes scenario events from script text to their effect on the game. The fixture writes a script
 * to EVENTS.TXT and parses it into the shared scenario_events list; a test then calls the check
 * function for a trigger, which runs the actions of matching events, and reads the result from
 * globals such as nations and units. A script has to be parsed before the checks, and a new parse
 * drops the events of the last one. The sound test skips the parser and fills a ScenarioEvent by
 * hand.
 */
#include "base/random.h"
#include "engine/events/actions.h"
#include "engine/events/script.h"
#include "engine/events/triggers.h"
#include "engine/turn/loop_state.h"
#include "model/map/tiles.h"
#include "model/nations/advances.h"
#include "model/text/text_settings.h"
#include "model/units/stacks.h"
#include "support/rules/dice.h"
#include "support/rules/rules_test.h"

#include <algorithm>

namespace qor {
namespace {

/// The three nations are the Hittites, the Sumerians and the Venetians.
class EventsTest : public test::RulesTest {
protected:
    /// Semicolons stand for line ends.
    bool parse(std::string script)
    {
        std::replace(script.begin(), script.end(), ';', '\n');
        folder.write("EVENTS.TXT", "@BEGINEVENTS\n" + script);
        clear_scenario_events();
        return parse_script(scenario_events, "EVENTS", "BEGINEVENTS");
    }

    void run(const std::string& actions)
    {
        // The condition turn=every matches the single check below, so the actions run once per
        // call. A failed ASSERT leaves only this function; the calling test carries on.
        ASSERT_TRUE(parse("@IF;TURN;turn=every;@THEN;" + actions));
        check_turn_events(1);
    }

    static const ScenarioEvent& event() { return scenario_events[0]; }

    const std::string pay_one = ";@THEN;CHANGEMONEY;receiver=Hittites;amount=1;";
    // A reference, so it shows the current treasury: with pay_one as the action it counts how
    // often events have fired.
    const std::int32_t& payments = nations[human].treasury;
};

TEST_F(EventsTest, BrokenScriptsFailWithAMessage)
{
    const char* const scripts[]{
        "@IF;TURN;turn=soon;@THEN",
        "@IF;UNITKILLED;unit=ANYUNIT;attacker=ANYBODY;defender=ANYBODY",
        "@IF;NOSCHISM;defender=Nobody;@THEN",
        "@IF;RANDOMTURN;denominator=0;denominator=5",
        "@IF;RANDOMTURN;denominator=1001",
        "@IF;@THEN;TEXT;Hail;@ENDIF;ENDTEXT",
        "@IF;@THEN;PLAYWAVEFILE",
        "@IF;@THEN;CHANGETERRAIN;terraintype=11;maprect;0,0,2,0,2,2,0,2;@ENDIF",
        "@IF;@THEN;CHANGETERRAIN;maprect;0,0,2,0,2,2,0,2;maprect;0,0,2,0,2,2,0,2;terraintype=1;@ENDIF",
    };
    for (const char* script : scripts)
        EXPECT_FALSE(parse(script)) << script;
    EXPECT_EQ(player.times_shown("BADEVENTSFILE"), std::ssize(scripts));

    for (const char* script : {"", "@THEN;JUSTONCE;TEXT", "@ENDEVENTS;@IF;TURN", "@IF;RANDOMTURN;denominator=1000"})
        EXPECT_TRUE(parse(script)) << script;
}

TEST_F(EventsTest, KeywordsOfOneEventShareParametersAndListsHaveLimits)
{
    // Twenty-five lines from 0,1 to 24,1 that serve both as coordinates and as text, more than
    // either list can hold.
    std::string many_lines;
    for (int line = 0; line < 25; ++line)
        many_lines += std::to_string(line) + ",1;";
    ASSERT_TRUE(parse("@if;unitkilled;UNIT=militia;attacker=Sumerians;defender=TRIGGERRECEIVER;CITYTAKEN;city=Ur;@THEN;"
                      "CREATEUNIT;locations;skipped;" +
                      many_lines + "locations;" + many_lines +
                      "unit=Spearmen;owner=Venetians;veteran=True;homecity=none;"
                      "MOVEUNIT;maprect;1,2,3,4,5,6,7,0x10;moveto;-4,9;numbertomove=ALL;unit=Militia;owner=Hittites;"
                      "PLAYCDTRACK;0;TEXT;" +
                      many_lines + "endtext"));
    // CITYTAKEN comes after UNITKILLED in the same event and replaces it as the trigger, while the
    // attacker and defender read before it stay.
    EXPECT_EQ(event().trigger, EventTrigger::CityTaken);
    EXPECT_EQ(event().actions.bits(), 0x7U);
    EXPECT_EQ(event().attacker, 2);
    EXPECT_EQ(event().defender, -4);
    EXPECT_EQ(event().create_location_count, 10);
    EXPECT_EQ(event().create_locations[8], (Point{8, 1}));
    // The first list leaves nine points, (0,1) to (8,1), which fits ten lines read with the
    // unreadable one counted; the second list then fills the last of the ten places with its own
    // first point.
    EXPECT_EQ(event().create_locations[9], (Point{0, 1}));
    EXPECT_EQ(event().move_rect[3], (Point{7, 16}));
    EXPECT_EQ(event().move_to_x, -4);
    EXPECT_EQ(event().move_count, -2);
    EXPECT_FALSE(event().move_owner_name);
    EXPECT_EQ(event().text_lines.size(), 20U);
}

TEST_F(EventsTest, TheDebugMarkerReportsWhatIsFound)
{
    testing::internal::CaptureStdout();
    // Elves is no nation here, yet the reader goes on to the next defender line. TURN then meets
    // @THEN where turn= should be, which gives the last message.
    parse("@IF;@DEBUG;NOSCHISM;defender=Elves;defender=Hittites;TURN;@THEN");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "\n\n Debugging filename: EVENTS\n\n@IF NOSCHISM found\nlooking for whom=\n"
              "Could not find Elves, check spelling\nfound defender=Elves, but Elves is not valid\n"
              "found defender=Hittites (king id=1)\n\n@IF TURN found\nlooking for turn=\nIllegal TURN statement\n");
}

TEST_F(EventsTest, TurnTriggers)
{
    ASSERT_TRUE(parse("@IF;TURNINTERVAL;interval=10" + pay_one));
    // The event fires when the turn divides the interval: 10 gives 1, 2, 5 and 10, but neither 0
    // nor the multiple 20. That makes four payments.
    for (int turn = 0; turn <= 20; ++turn)
        EXPECT_EQ(check_turn_interval_events(turn), turn == 1 || turn == 2 || turn == 5 || turn == 10) << turn;

    ASSERT_TRUE(parse("@IF;TURN;turn=EVERY" + pay_one + "JUSTONCE;@IF;RANDOMTURN;denominator=1" + pay_one));
    // With a denominator of 1 the outcome is certain, and the check must not use up a random
    // number.
    const RandomState before = random_state();
    for (int turn = 1; turn <= 3; ++turn)
        EXPECT_TRUE(check_turn_events(turn) && check_random_turn_events(turn));
    // Four from the interval, one from the JUSTONCE event, whose check still returns true on later
    // turns, and three from the random turn.
    EXPECT_EQ(payments, 4 + 1 + 3);
    EXPECT_EQ(random_state(), before);
}

TEST_F(EventsTest, ARandomTurnComesWhenTheDrawHitsTheDenominator)
{
    ASSERT_TRUE(parse("@IF;RANDOMTURN;denominator=3" + pay_one));
    int expected = 0;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        // Seeded like the engine two lines down, the dice foretell its first draw: of 0, 1 and 2
        // only 2 gives 2 + 1 == 3.
        test::Dice dice(seed);
        const bool fires = dice.below(3) + 1 == 3;
        qor::srand(seed);
        EXPECT_EQ(check_random_turn_events(1), fires) << seed;
        expected += fires ? 1 : 0;
    }
    EXPECT_EQ(payments, expected);
    EXPECT_GT(expected, 3);
}

TEST_F(EventsTest, AnybodyBecomesTheNationThatSetTheEventOff)
{
    ASSERT_TRUE(parse("@IF;RECEIVEDTECHNOLOGY;receiver=ANYBODY;technology=8" + pay_one +
                      "@IF;UNITKILLED;unit=Militia;attacker=ANYBODY;defender=Hittites;"
                      "@THEN;CHANGEMONEY;receiver=TRIGGERATTACKER;amount=32000"));
    teach(human, {8});
    teach(third, {8});
    check_technology_events();
    check_technology_events();
    // The first check pays for both nations that know the advance. After it the event stands for
    // one nation instead of ANYBODY, so the second check pays once.
    EXPECT_EQ(payments, 2 + 1);

    EXPECT_FALSE(check_unit_killed_events(UnitTypeId::Spearmen, rival, human));
    EXPECT_TRUE(check_unit_killed_events(UnitTypeId::Militia, rival, human));
    // The same kill by another nation no longer counts, because the call above has fixed the
    // attacker to rival.
    EXPECT_FALSE(check_unit_killed_events(UnitTypeId::Militia, third, human));
    EXPECT_EQ(nations[rival].treasury, 30000);
}

TEST_F(EventsTest, SpentEventsStillForbidTalksAndCivilWars)
{
    EXPECT_TRUE(check_negotiation(human, rival) && check_no_schism_events(rival));
    ASSERT_TRUE(parse("@IF;NEGOTIATION;talker=ANYBODY;talkertype=HUMAN;listener=ANYBODY;listenertype=HumanOrComputer" +
                      pay_one + "JUSTONCE;@IF;NOSCHISM;defender=Sumerians"));
    // The operands are false, so || runs all three. The second talk is still refused although the
    // first one has spent the JUSTONCE event.
    EXPECT_FALSE(check_negotiation(human, rival) || check_negotiation(human, third) || check_no_schism_events(rival));
    EXPECT_TRUE(check_negotiation(rival, human) && check_no_schism_events(third));
    EXPECT_EQ(payments, 1);
}

TEST_F(EventsTest, AUnitIsCreatedOnTheFirstSquareThatSuitsIt)
{
    paint_terrain(Terrain::Ocean, 20, 0, 30, 10);
    place_unit(UnitTypeId::Galley, third, 22, 2);
    place_city(third, 4, 4);
    const int home = place_city(rival, 40, 20);
    // Both units try the squares in order. (25,2) is no square, as x and y must be both even or
    // both odd; (22,2) and (4,4) belong to third. The galley then takes (28,8) in the sea, while
    // the militia passes it over for land at (10,20).
    const std::string rest =
        ";owner=Sumerians;veteran=yes;homecity=town 1;locations;90,0;25,2;22,2;4,4;28,8;10,20;endlocations";
    run("CREATEUNIT;unit=Galley" + rest);
    run("CREATEUNIT;unit=Militia" + rest);
    ASSERT_EQ(game.unit_count, 3);
    EXPECT_EQ(first_unit_at(28, 8), 1);
    EXPECT_EQ(first_unit_at(10, 20), 2);
    EXPECT_TRUE(units[2].flags.has(UnitFlag::Veteran));
    EXPECT_EQ(units[2].home(), home);
}

TEST_F(EventsTest, OnlyIdleComputerUnitsInTheAreaAreSentOff)
{
    for (const int x : {2, 4, 6, 12})
        place_unit(UnitTypeId::Militia, rival, x, 2);
    place_unit(UnitTypeId::NuclearMissile, rival, 2, 2);
    place_unit(UnitTypeId::Militia, human, 8, 8);
    // Unit 1 is the only one left to send: 2 has orders, 3 is outside the area, 5 is the human's,
    // and 0 and the missile share a square and stay.
    units[2].orders = UnitOrder::Sentry;
    const std::string order = "MOVEUNIT;unit=ANYUNIT;maprect;0,0,10,0,10,10,0,10;moveto;30,20;";
    run(order + "owner=Hittites;numbertomove=all");
    run(order + "owner=Sumerians;numbertomove=0");
    for (int unit = 0; unit < game.unit_count; ++unit)
        EXPECT_EQ(units[unit].orders == UnitOrder::GoTo, unit == 1) << unit;
    EXPECT_EQ(units[1].goto_x, 30);
}

TEST_F(EventsTest, ChangingTerrainClearsJustItsOwnSquares)
{
    for (const int nation : {human, rival, third})
        place_city(nation, 20 * nation, 30);
    place_city(rival, 6, 4);
    place_unit(UnitTypeId::Militia, rival, 6, 4);
    place_unit(UnitTypeId::Militia, rival, 6, 4);
    place_city(third, 4, 6); // shares a tile index with (5, 6), which is inside the area but is no square
    pollute_tile(5, 5);
    // Among x 5 to 7 and y 4 to 6, only (6,4), (5,5), (7,5) and (6,6) have matching parity and are
    // real squares; the four corners are not.
    run("CHANGETERRAIN;terraintype=10;maprect;5,4,7,4,7,6,5,6");
    EXPECT_TRUE(is_ocean(6, 4) && is_ocean(5, 5) && is_ocean(7, 5) && is_ocean(6, 6));
    EXPECT_EQ(city_owner_at(4, 6), third);
    EXPECT_EQ(game.city_count, 4);
    EXPECT_EQ(nations[rival].units_alive[UnitTypeId::Militia], 0);
    EXPECT_EQ(game.polluted_tiles, 0);
    expect_invariants();
}

TEST_F(EventsTest, DestroyingThePlayerEndsTheGame)
{
    place_unit(UnitTypeId::Militia, human, 10, 10, place_city(human, 10, 10));
    place_unit(UnitTypeId::Settlers, human, 20, 20);
    run("DESTROYAVORNHALDRANE;whom=Hittites");
    EXPECT_EQ(game_over, GameOver::Destroyed);
    EXPECT_TRUE(game.human_mask.empty());
    EXPECT_EQ(game.city_count, 0);
    expect_invariants();
}

TEST_F(EventsTest, GiftsWarAndText)
{
    run("GIVETECHNOLOGY;receiver=Sumerians;technology=65535");
    EXPECT_EQ(nations[rival].advance_count, 1);
    treaty(rival, third) = treaty(third, rival) = TreatyFlag::Contact;
    run("TEXT;To "
        "arms!;ENDTEXT;GIVETECHNOLOGY;receiver=Sumerians;technology=8;MAKEAGGRESSION;who=Sumerians;whom=Venetians");
    EXPECT_TRUE(knows_advance(rival, 8));
    EXPECT_TRUE(at_war(rival, third));
    EXPECT_EQ(std::get<Question::Line>(player.shown.back().items.front()).text, "To arms!");
}

TEST_F(EventsTest, SoundsComeOnlyFromTheScenariosFolderAndTheGamesDisc)
{
    struct Disc : Sounds {
        int count_music_tracks() override { return tracks; }
        int tracks = 10;
    } disc;
    outside.sounds = &disc;
    game.options.set(GameOption::SoundEffects);
    const test::TempFolder own;
    scenario_folder = own.path();
    own.write("SOUND/HORN.WAV", "");
    const std::string outer = own.write("OUT.WAV", "");
    ScenarioEvent sound;
    // Only a file inside the SOUND folder is played, whatever the case of its name; a missing
    // file, a path that climbs out and a full path are refused, although the last two lead to a
    // file.
    for (const std::string& name :
         {std::string("horn.wav"), std::string("none.wav"), std::string("..\\OUT.WAV"), outer}) {
        sound.wave_file = name;
        EXPECT_EQ(play_event_wave(sound), name == "horn.wav") << name;
    }
    for (const int track : {1, 2, 10, 11}) {
        sound.cd_track = wrap_i16(track);
        EXPECT_EQ(play_event_cd_track(sound), track == 2 || track == 10) << track;
    }
    disc.tracks = 12;
    // Track 11, left from the loop, exists on a disc of 12 tracks, so the refusal is for the disc
    // itself.
    EXPECT_FALSE(play_event_cd_track(sound));
}

} // namespace
} // namespace qor
