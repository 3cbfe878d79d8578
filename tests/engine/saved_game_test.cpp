/*
 * Checks how a running game is turned into the bytes of a saved game and back. A small sample game
 * is built in the shared tables, written to disk, altered at known offsets and read again, and the
 * result is judged by the load result, the popup shown or a second save compared byte for byte.
 * Loading writes into the same tables that saving reads, so a test takes its reference bytes
 * before it changes or resets anything. Besides sound files there are damaged, cut, oversized and
 * older ones, and scenarios with their own start rules.
 */
#include "base/files.h"
#include "engine/events/triggers.h"
#include "engine/files/game_file.h"
#include "engine/nation/nation_lifecycle.h"
#include "engine/world/world_generator.h"
#include "harness/headless_rules.h"
#include "harness/sample_game.h"
#include "model/events/event_list.h"
#include "model/files/saved_game.h"
#include "model/map/tiles.h"
#include "model/nations/nation_texts.h"
#include "model/support/fatal_error.h"
#include "model/text/text_reader.h"
#include "model/text/text_settings.h"
#include "model/units/stacks.h"
#include "support/rules/rules_test.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <set>

namespace qor {
namespace {

// Where the blocks of the sample game lie: 32 tiles, planes of 2 x 2 cells, 4 units, 2 cities, 1 event.
constexpr int state_at = 12;
// Each offset is built on the one before, so a block that changes size moves all that follow. The
// 12 bytes in front are the signature and the version.
constexpr int names_at = state_at + 330;
// The nations block behind this is 8 records of 1428 bytes, which makes 11424.
constexpr int nations_at = names_at + 1936;
constexpr int map_at = nations_at + 11424;
// The map starts with a header of 14 bytes and seven planes of one byte for each of the 32 tiles.
// The tiles themselves take 6 bytes each.
constexpr int tiles_at = map_at + 14 + 7 * 32;
constexpr int units_at = tiles_at + 6 * 32 + 2 * 4 + 1024;
constexpr int cities_at = units_at + 4 * 26;
constexpr int log_at = cities_at + 2 * 84 + 63 + 4 + 48 + 1200 + 106 + 80;
constexpr int events_at = log_at + 338;
// The events block opens with a 4-byte tag and a 16-bit count, followed by one record of 298
// bytes. The texts come after the last record.
constexpr int texts_at = events_at + 6 + 298;

class ChoosingPlayer : public test::ScriptedDialogs {
public:
    // Hands back the same preset choice for any file dialog and notes what was asked for,
    // including the proposed name. The choice is not used up, so a save followed by a load goes to
    // the same path.
    std::optional<std::string> run_file_dialog(const GameFileRequest& asked) override
    {
        request = asked;
        return choice;
    }

    std::optional<std::string> choice;
    GameFileRequest request;
};

class SavedGameTest : public test::RulesTest {
protected:
    // The rules must be in place before the sample game is built on them. The chooser takes over
    // the dialogs last, and as a member of the fixture it lives as long as the test.
    SavedGameTest()
    {
        start_rules();
        make_sample_game({.width = 8, .height = 8, .cities = 2, .units = 4, .events = 1});
        outside.dialogs = &chooser;
    }

    // Writes the running game over game.sav and returns its bytes. A file that cannot be read back
    // gives an empty string, which then fails the comparison in the test.
    std::string save(bool as_scenario = false)
    {
        EXPECT_TRUE(write_game_file(folder.path("game.sav"), as_scenario));
        return read_text_file(folder.path("game.sav")).value_or("");
    }

    // Puts the bytes into a folder other than the game's own, so a load that switches folders can
    // be noticed.
    LoadResult load(std::string_view contents) { return read_game_file(elsewhere.write("other.sav", contents)); }

    // Reads a text slot of the latest popup. The popup must begin with a section, otherwise
    // std::get throws.
    std::string slot_shown(int slot) const
    {
        return std::get<Question::Section>(chooser.shown.back().items.front()).strings[slot];
    }

    ChoosingPlayer chooser;
    test::TempFolder elsewhere;
};

TEST_F(SavedGameTest, FieldsLieAtTheirOffsets)
{
    game.nation_by_rank[7] = 5;
    nations[1].treaty[2] = TreatyFlag::Embassy;
    nations[1].palace_progress = 77;
    nations[7].ai_secondary_goals[15].priority = 9;
    cities[1].production = 11;
    cities[1].unhappy = 3;
    scenario_events[0].money_amount = 44;
    scenario_events[0].give_receiver = 6;
    const std::string file = save();

    // The length is passed because the signature and the version contain zero bytes, at which a
    // plain literal would end.
    EXPECT_EQ(file.substr(0, 12), std::string("KELDRING\0\x1A\x28\0", 12));
    // Several entries sit on the last byte of a block or record, where a wrong size shows at once:
    // state_at + 329 ends the 330 bytes of state, map_at - 1 ends the eighth nation, and byte 83
    // ends a city of 84.
    const std::pair<int, int> bytes[]{{state_at + 46, 4},
                                      {state_at + 329, 5},
                                      {nations_at + 1428 + 40, 0x80},
                                      {nations_at + 1428 + 1022, 77},
                                      {map_at - 1, 9},
                                      {map_at, 8},
                                      {units_at + 26 + 16, 1},
                                      {units_at + 22, 2},
                                      {cities_at + 84 + 57, 11},
                                      {cities_at + 84 + 83, 3},
                                      {events_at + 6 + 262, 44},
                                      {events_at + 6 + 296, 6}};
    for (const auto& [offset, value] : bytes)
        EXPECT_EQ(static_cast<std::uint8_t>(file[offset]), value) << "at " << offset;
    EXPECT_EQ(file.substr(events_at, 4), "EVNT");
    EXPECT_EQ(file.substr(texts_at), std::string("Town 0\0The gates\0are open.\0", 27));
}

TEST_F(SavedGameTest, SavingWhatWasLoadedGivesTheSameBytes)
{
    window_layout.map_views[0] = {0, -2, 400, 300};
    // A negative text number makes the nation use its own entry in nation_names instead of the
    // text from the rules. Only the plural is switched here, so the leader's name must still come
    // from the rules after loading.
    tribes[0].plural = wrap_i16(-tribes[0].plural);
    nation_names[1].plural = "Testers";
    tribes[3].city_names_used = 5;
    set_tile_occupant(3, 3, 8);
    scenario_events[0].actions.set(EventAction::HasTriggered);
    const std::string first = save();

    // Resets the tables, so that a field the loader forgot cannot pass on what was left in memory.
    start_rules();
    ASSERT_EQ(load(first), LoadResult::Loaded);
    expect_invariants();
    EXPECT_EQ(leader_name(1), "Suppiluliuma");
    EXPECT_EQ(nation_plural(1), "Testers");
    EXPECT_EQ(window_layout.valid, 1);
    EXPECT_TRUE(save() == first);
}

TEST_F(SavedGameTest, ANewWorldComesBackAsItWas)
{
    world_map.width = 100;
    world_map.height = 80;
    generate_world(false);
    ASSERT_TRUE(init_new_world());
    apply_accelerated_start(2);
    ASSERT_GT(game.city_count, 2);
    const std::string first = save();
    start_rules();
    ASSERT_EQ(load(first), LoadResult::Loaded);
    const std::string second = save();
    // Compares the place of the first difference with the length of the second save. They are
    // equal when all of the second save matches, and otherwise the failure message gives the
    // offset to look at.
    EXPECT_EQ(std::mismatch(first.begin(), first.end(), second.begin(), second.end()).first - first.begin(),
              std::ssize(second));
}

TEST_F(SavedGameTest, ARefusedFileLeavesTheGameItsFolderAndItsRulesAlone)
{
    struct Damage {
        int offset;
        int value;
        LoadResult result = LoadResult::Damaged;
    };
    // Each entry spoils one byte with a value just outside its range or well beyond it. Some hit
    // the high byte of a 16-bit field: 9 at state_at + 47 turns 4 units into 9 * 256 + 4 = 2308,
    // and 1 at state_at + 49 turns 2 cities into 258.
    const Damage cases[]{
        {0, 'k', LoadResult::NotAGameFile},
        {10, 37, LoadResult::TooOld},
        {10, 41, LoadResult::TooNew},
        {state_at + 27, 8},        // player
        {state_at + 28, -1},       // viewer
        {state_at + 32, 6},        // difficulty
        {state_at + 33, 4},        // barbarian level
        {state_at + 47, 9},        // unit count
        {state_at + 49, 1},        // city count
        {state_at + 254, -3},      // wonder city
        {nations_at + 6, 21},      // tribe
        {nations_at + 10, 100},    // research goal
        {nations_at + 21, 7},      // government
        {map_at, 7},               // width
        {units_at + 1, 1},         // x
        {units_at + 6, 62},        // type
        {units_at + 7, 8},         // owner
        {units_at + 16, 2},        // home city
        {units_at + 22, 4},        // a link out of the table
        {units_at + 22, 3},        // a link into another stack
        {cities_at + 2, 8},        // y
        {cities_at + 57, -67},     // production
        {cities_at + 58, 4},       // route count
        {cities_at + 84 + 68, 2},  // route partner
        {log_at, 13},              // destroyed nations
        {events_at + 6 + 218, 11}, // locations
    };
    const std::string sound = save();
    // Rules are left beside the damaged files. A loader that read them before it had checked the
    // game would change the road multiplier, which is compared at the end.
    elsewhere.write("RULES.TXT", "@COSMIC\n9\n");
    // Set after the sound file was saved, so the running game differs from every file below. Even
    // a partly applied load would then change the encoded bytes.
    nations[1].treasury = 123;
    const Bytes running = encode_running_game(true);
    const int road_multiplier = cosmic.road_multiplier;

    for (const Damage& damage : cases) {
        std::string file = sound;
        file[damage.offset] = static_cast<char>(damage.value);
        EXPECT_EQ(load(file), damage.result) << "at " << damage.offset;
    }
    std::string circle = sound;
    // Unit 0 already has 2 as its previous link. Now its next link is 2 as well and unit 2 points
    // back to 0, so every link stays inside the table, yet following them would find no end.
    circle.replace(units_at + 24, 2, "\2\0", 2);
    circle.replace(units_at + 2 * 26 + 22, 2, "\0\0", 2);
    EXPECT_EQ(load(circle), LoadResult::Damaged);
    EXPECT_EQ(read_game_file("missing"), LoadResult::NotAGameFile);

    EXPECT_TRUE(encode_running_game(true) == running);
    EXPECT_EQ(scenario_folder, game_folder);
    EXPECT_EQ(cosmic.road_multiplier, road_multiplier);
}

/// Every square has one tile behind it, so a place between squares, or two stacks or cities that one tile would have
/// to show, cannot stand in the map's marks. The holding places off the map have no tile.
TEST_F(SavedGameTest, APlaceThatTheMapCannotShowIsRefusedAsDamage)
{
    move_unit_to(1, 6, 4);
    move_unit_to(2, 5, 3);
    move_unit_to(3, 4, 6);
    // The table below counts on these owners: unit 3 shares a nation with unit 1 and with city 1,
    // while unit 2 is foreign to unit 1. Should the sample game change, the test stops here
    // instead of checking the wrong thing.
    ASSERT_EQ(cities[1].owner, units[1].owner);
    ASSERT_EQ(units[1].owner, units[3].owner);
    ASSERT_NE(units[1].owner, units[2].owner);
    const auto unit_at = [](int unit, int field) { return units_at + 26 * unit + field; };
    const auto city_at = [](int city, int field) { return cities_at + 84 * city + field; };
    constexpr int x = 0, y = 2, previous = 22, next = 24;
    struct Change {
        std::string what;
        std::vector<std::pair<int, int>> words; ///< offset and 16-bit value
        bool loads = false;
    };
    std::vector<Change> changes;
    for (int unit = 0; unit < game.unit_count; ++unit) {
        const int ux = units[unit].x;
        const int uy = units[unit].y;
        const std::string what = "unit " + std::to_string(unit);
        // Squares exist where x and y are both even or both odd. One step along a single axis
        // therefore lands between squares: unit 1 moved from 6, 4 to 7, 4 has no tile.
        changes.push_back({what + " east", {{unit_at(unit, x), ux + 1}}});
        // From column 0 a step west would leave the map altogether. Column 7 stands in for it, as
        // it is inside the width of 8 and still odd on an even row.
        changes.push_back({what + " west", {{unit_at(unit, x), ux > 0 ? ux - 1 : 7}}});
        changes.push_back({what + " south", {{unit_at(unit, y), uy + 1}}});
    }
    for (int city = 0; city < game.city_count; ++city) {
        const std::string what = "city " + std::to_string(city);
        changes.push_back({what + " east", {{city_at(city, x), cities[city].x + 1}}});
        changes.push_back({what + " south", {{city_at(city, y), cities[city].y + 1}}});
    }
    const auto put_unit = [&](int unit, int px, int py) {
        return std::vector<std::pair<int, int>>{{unit_at(unit, x), px}, {unit_at(unit, y), py}};
    };
    // Moves a unit onto the square of unit 1 and ties the two together in both directions. Sharing
    // the square without these links is a separate case, which has to be refused.
    const auto stack_under_unit_1 = [&](int unit) {
        std::vector<std::pair<int, int>> words = put_unit(unit, 6, 4);
        words.insert(words.end(), {{unit_at(1, next), unit}, {unit_at(unit, previous), 1}});
        return words;
    };
    changes.insert(changes.end(), {
                                      {"off the map", put_unit(3, off_map, off_map), true},
                                      {"in the hold", put_unit(3, cargo_hold, cargo_hold), true},
                                      {"sorted", put_unit(3, sorting_hold, sorting_hold), true},
                                      {"nowhere the game puts one", put_unit(3, -4, -4)},
                                      {"in its own city", put_unit(3, 2, 0), true},
                                      {"in a foreign city", put_unit(2, 2, 0), true},
                                      {"in the stack of its nation", stack_under_unit_1(3), true},
                                      {"in a foreign stack", stack_under_unit_1(2)},
                                      {"beside a stack", put_unit(3, 6, 4)},
                                      {"a city on a city", {{city_at(1, x), 0}}},
                                  });
    const std::string sound = save();

    for (const Change& change : changes) {
        // Each change starts from a fresh copy of the sound file. Some of the changes do load and
        // replace the running game, but the next case does not build on it.
        std::string file = sound;
        for (const auto& [offset, value] : change.words)
            file.replace(offset, 2, {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8 & 0xFF)});
        chooser.choice = elsewhere.write("moved.sav", file);
        EXPECT_EQ(load_game_command(false, false), change.loads) << change.what;
        EXPECT_EQ(chooser.shown.back().key(), change.loads ? "LOADOK" : "LOADBADSAVE") << change.what;
    }
}

TEST_F(SavedGameTest, AScenarioThatFavoursNoRealNationIsRefused)
{
    // In a file saved as a scenario these settings begin where the log lies in a plain save, so
    // the field is 90 bytes into them.
    constexpr int special_nation_at = log_at + 90; // the scenario's settings come just before the log
    std::string file = save(true);
    // 8 is one past the last nation and counts as damage, while 7 is a real one and loads.
    for (const int nation : {8, 7}) {
        file[special_nation_at] = static_cast<char>(nation);
        EXPECT_EQ(load(file), nation == 8 ? LoadResult::Damaged : LoadResult::Loaded);
    }
}

TEST_F(SavedGameTest, EveryTruncationIsRefusedOrJustLosesTheEvents)
{
    const std::string file = save();
    for (int length = 0; length < std::ssize(file); ++length) {
        // Three outcomes depend on where the cut falls. Inside the first 12 bytes the file is not
        // recognised, and later cuts count as damage. Exactly at the events block, or within its
        // 4-byte tag, the game is complete and loads without events.
        const bool before_events = length >= events_at && length < events_at + 4;
        const LoadResult refusal = length < state_at ? LoadResult::NotAGameFile : LoadResult::Damaged;
        SavedGame saved;
        // Decodes into a local record from a view of the first bytes, so thousands of lengths can
        // be tried without touching the disk or the running game.
        ASSERT_EQ(decode_saved_game(bytes_of(file).first(length), saved), before_events ? LoadResult::Loaded : refusal)
            << length;
    }
    ASSERT_EQ(load(file.substr(0, events_at + 2)), LoadResult::Loaded);
    EXPECT_FALSE(events_loaded);
    expect_invariants();
}

TEST_F(SavedGameTest, StrayMarksAndOverlongTextsAreMended)
{
    std::string file = save();
    file[tiles_at + 6 * 20 + 1] = 0x03; // a city and units, of occupant 8
    file[tiles_at + 6 * 20 + 5] = static_cast<char>(0x80);
    // Fills all 16 bytes of the name and leaves no closing zero. The loader must cut it to 15
    // characters instead of reading on into the next field.
    file.replace(cities_at + 32, 16, 16, 'A');
    // The 300 characters run into the first text, which is kept to 255. The rest has to be skipped
    // up to its closing zero, or the later texts would be read from the wrong place. The insertion
    // comes last because it moves the bytes behind it.
    file.insert(texts_at, 300, 'x');
    ASSERT_EQ(load(file), LoadResult::Loaded);
    expect_invariants();
    EXPECT_EQ(cities[0].name.view().size(), 15U);
    EXPECT_EQ(scenario_events[0].city_name, std::string(255, 'x'));
    EXPECT_EQ(scenario_events[0].text_lines.at(1), "are open.");
}

TEST_F(SavedGameTest, TooManyEventsAreAFatalError)
{
    // Builds a block that claims 108 events (0x6C) and supplies all 108 * 298 bytes, so the
    // refusal comes from running out of room and not from a short file.
    const std::string file = save().substr(0, events_at) + std::string("EVNT\x6C\0", 6) + std::string(108 * 298, '\0');
    // The trap must stay alive during the load, as it lets the fatal error arrive as an exception.
    // If the load returns instead, FAIL reports its result.
    const FatalErrorTrap trap;
    try {
        FAIL() << static_cast<int>(load(file));
    } catch (const FatalError& error) {
        EXPECT_EQ(error.code, FatalCode::OutOfMemory);
    }
}

TEST_F(SavedGameTest, OlderVersionsAreSpreadIntoTodaysRecords)
{
    game.known_by[92] = game.known_by[93] = NationSet::only(2);
    nations[7].units_lost[53] = nations[7].units_lost[54] = 4;
    nations[7].body_units[0] = 8;
    std::string file = save();
    // Takes out the bytes that version 38 did not have. The work runs from the last nation to the
    // first, and from high to low offsets within a nation, so that a cut does not move the places
    // still to be cut. A nation shrinks by 7 + 8 + 8 + 7 + 2 = 32 bytes.
    for (int nation = 7; nation >= 0; --nation) {
        for (const auto& [offset, size] : {std::pair{395, 7}, {332, 8}, {270, 8}, {209, 7}, {100, 2}})
            file.erase(nations_at + 1428 * nation + offset, size);
    }
    // The state block loses seven bytes in two tables, again the later one first. The version is
    // set at the end on the string that erase returns.
    file.erase(state_at + 247, 7).erase(state_at + 147, 7)[10] = 38;

    ASSERT_EQ(load(file), LoadResult::Loaded);
    EXPECT_TRUE(game.known_by[92].has(2));
    // Older tables end after 93 advances and 54 unit types. Entries 92 and 53 are therefore the
    // last to survive, and 93 and 54 must come back empty. The body units lie behind the gaps and
    // show that later fields return to their places.
    EXPECT_TRUE(game.known_by[93].empty());
    EXPECT_EQ(nations[7].units_lost[53], 4);
    EXPECT_EQ(nations[7].units_lost[54], 0);
    EXPECT_EQ(nations[7].body_units[0], 8);
    expect_invariants();
}

TEST_F(SavedGameTest, AFailedSaveSaysWhyAndLeavesTheEarlierFileWhole)
{
    const std::string earlier = save();
    // Makes the running game differ from the file on disk, so a save that wrote through despite
    // its error would be noticed in the last comparison.
    game.turn = 9;
    chooser.choice = folder.path("game.sav");
    simulate_write_failures([](std::string_view) { return true; });
    save_game_command(false);
    // The simulated failures are lifted here, so the next two errors come from the path and from
    // the game itself.
    simulate_write_failures({});
    EXPECT_EQ(slot_shown(0), std::strerror(ENOSPC));

    chooser.choice = folder.path("game.sav/below a file");
    save_game_command(false);
    EXPECT_EQ(slot_shown(0), std::strerror(ENOTDIR));

    // No nation has the number 9. The save must fail before it touches the earlier file, which is
    // the third error in the count.
    units[0].owner = 9;
    chooser.choice = folder.path("game.sav");
    save_game_command(false);
    EXPECT_EQ(chooser.times_shown("SAVEERROR"), 3);
    EXPECT_TRUE(read_text_file(folder.path("game.sav")) == earlier);
}

TEST_F(SavedGameTest, TheCommandsProposeANameAndReport)
{
    game.year = -3950;
    tribes[0].leader = wrap_i16(-tribes[0].leader);
    nation_names[1].leader = "4Kings";
    // The dot belongs to the folder and the file has no extension. The chosen path must come back
    // unchanged in text_line, and the folder with its dot becomes the scenario's.
    make_folder(folder.path("v1.0"));
    chooser.choice = folder.path("v1.0/mine");
    save_game_command(false);
    // The digit at the start of 4Kings turns into an underscore and the name is cut to two letters
    // in lower case. The negative year follows as b3950.
    EXPECT_EQ(chooser.request.default_name, "_k_b3950.sav");
    EXPECT_TRUE(chooser.was_shown("SAVEOK"));

    EXPECT_TRUE(load_game_command(false, false));
    EXPECT_EQ(chooser.shown.back().key(), "LOADOK");
    EXPECT_EQ(scenario_folder, folder.path("v1.0"));
    EXPECT_EQ(text_line, chooser.choice);

    chooser.choice = elsewhere.write("cut.sav", save().substr(0, 500));
    EXPECT_FALSE(load_game_command(false, false));
    EXPECT_EQ(chooser.shown.back().key(), "LOADBADSAVE");

    game.game_flags.set(GameFlag::Scenario);
    scenario.year_increment = -1;
    // With a step of -1 the year field counts months. 1941 * 12 + 5 is 23297, which divides back
    // into 1941 and month 5, June when January is 0.
    game.year = 1941 * 12 + 5;
    EXPECT_EQ(default_save_name(), "1941jun.sav");
}

TEST_F(SavedGameTest, AScenarioStartsCleanWithTheEventsOfItsFolder)
{
    teach(1, {AdvanceId::Bronze, AdvanceId::Iron});
    teach(2, {AdvanceId::Iron});
    game.options = {GameOption::CheatMode, GameOption::Music};
    game.game_flags = GameFlag::Cheated;
    nations[2].flags = {NationFlag::Revolution, NationFlag::FemaleLeader};
    scenario.name = "Trial";
    chooser.choice = elsewhere.path("TRIAL.SCN");
    save_game_command(true);
    EXPECT_EQ(slot_shown(0), "Trial");
    // Written into the folder of the scenario after saving, so the events can reach the game only
    // through the text file read on loading. The flag checked further down shows that they also
    // ran at once.
    elsewhere.write("EVENTS.TXT", "@BEGINEVENTS\n@IF\nSCENARIOLOADED\n@THEN\nDONTPLAYWONDERS\n");

    ASSERT_TRUE(load_game_command(true, false));
    EXPECT_EQ(game.game_flags, GameFlag::Scenario);
    EXPECT_EQ(game.options, GameOption::Music);
    EXPECT_EQ(game.first_discoverer[AdvanceId::Bronze], 1);
    // Bronze has a single knower, who is taken for its discoverer. Two nations know Iron, so it
    // cannot be credited to either and gets 8, which is no nation's number.
    EXPECT_EQ(game.first_discoverer[AdvanceId::Iron], 8);
    EXPECT_EQ(nations[2].flags, NationFlag::FemaleLeader);
    EXPECT_EQ(nations[2].leader_portrait, 22);
    EXPECT_EQ(nation_plural(2), "Sumerians");
    EXPECT_EQ(scenario.name, "Trial");
    EXPECT_TRUE(wonder_movies_off);

    // A scenario under way is an ordinary save. Loading it must not repeat the fresh start, or the
    // second save would differ.
    const std::string in_progress = save();
    ASSERT_EQ(load(in_progress), LoadResult::Loaded);
    EXPECT_TRUE(save() == in_progress);

    // The trigger lacks the details it needs. The scenario still loads after the complaint, but
    // without events.
    elsewhere.write("EVENTS.TXT", "@BEGINEVENTS\n@IF\nTURN\n@THEN\n");
    EXPECT_TRUE(load_game_command(true, false));
    EXPECT_TRUE(chooser.was_shown("BADEVENTSFILE"));
    EXPECT_TRUE(!events_loaded && scenario_events.empty());
}

TEST_F(SavedGameTest, AlternativeStartsAreDrawnAlongWithTheScenario)
{
    for (const char* name : {"A.ALT", "b.alt", "main.scn"})
        ASSERT_TRUE(write_game_file(elsewhere.path(name), true));
    chooser.choice = elsewhere.path("main.scn");
    std::set<std::string> loaded;
    // text_line holds the path of the file that was drawn. If the three are equally likely, the
    // chance that 30 draws miss one of them is about 3 * (2/3)^30, or one in 60,000.
    for (int attempt = 0; attempt < 30 && load_game_command(true, false); ++attempt)
        loaded.insert(text_line);
    EXPECT_EQ(loaded.size(), 3U);
}

TEST_F(SavedGameTest, AFileLongerThanAnyGameIsRefusedUnreadAndTheGameGoesOn)
{
    const std::string sound = save();
    // Padding up to exactly the limit still loads, so bytes behind the texts are ignored and the
    // limit itself is allowed. One byte more is refused.
    const std::string padded = sound + std::string(max_game_file_size - sound.size(), '\0');
    EXPECT_EQ(load(padded), LoadResult::Loaded);
    EXPECT_EQ(load(padded + '\0'), LoadResult::NotAGameFile);

    // A sparse file costs the disk nothing; reading it whole would cost its full size twice over.
    nations[1].treasury = 321;
    const Bytes running = encode_running_game(true);
    chooser.choice = elsewhere.write("huge.sav", sound);
    std::filesystem::resize_file(*chooser.choice, std::uintmax_t{1} << 30);
    EXPECT_FALSE(load_game_command(false, false));
    EXPECT_EQ(chooser.shown.back().key(), "LOADNOTSAVE");
    EXPECT_TRUE(encode_running_game(true) == running);
}

/// On the largest map, with every unit and city and the events pool full of the longest texts, and a scenario in force.
TEST(GameFileLimit, TheLargestGameFitsJustUnderIt)
{
    const test::GameFolder folder;
    start_rules();
    // A map has half as many squares as width times height, so a strip two rows high reaches
    // max_tile_count. The last expectation confirms that this shape also gives the quarter planes
    // their greatest size.
    make_sample_game({.width = max_tile_count, .height = 2, .cities = max_cities, .units = max_units});
    game.game_flags.set(GameFlag::Scenario);
    const std::string longest(max_event_text_length, 'x');
    const int full_event = event_record_size + max_event_text_lines * event_text_size(longest);
    while (scenario_events.remaining() >= full_event) {
        ScenarioEvent& event = scenario_events.add_event();
        event.trigger = EventTrigger::Turn;
        event.actions = EventAction::Text;
        event.text_lines.assign(max_event_text_lines, longest);
        // Adding the event has already charged its record, so just the texts are charged here.
        // Without this the pool would seem to have more room than it has, and the loop would
        // overfill it.
        scenario_events.charge(full_event - event_record_size);
    }
    // One long name uses up what is too little for another full event. The character held back is
    // for the closing zero of the text.
    scenario_events[0].city_name = std::string(scenario_events.remaining() - 1, 'y');
    scenario_events.charge(scenario_events.remaining());
    events_loaded = true;

    const std::size_t size = encode_running_game(true).size();
    EXPECT_LE(size, max_game_file_size);
    // Also bounds the slack from above, so the limit cannot be raised far beyond what the largest
    // game needs without this failing.
    EXPECT_LE(max_game_file_size - size,
              8U * scenario_events.size()); // what the pool charges an event beyond its bytes
    ASSERT_TRUE(write_game_file(folder.path("LARGEST.SAV"), false));
    EXPECT_EQ(read_game_file(folder.path("LARGEST.SAV")), LoadResult::Loaded);
    EXPECT_EQ(world_map.quarter_width * world_map.quarter_height, max_quarter_plane_cells);
}

} // namespace
} // namespace qor
