/*
 * Plays the opening film, the ways a game can end and the spaceship screens in a driven game, and
 * checks them by pixels, palette, sound and clock. The full-screen pictures take over the palette
 * and the input, so the tests keep asking whether the game's colours came back and whether the
 * next popup or turn still works. Helpers bring the global tables to the brink of an ending, and
 * the game's own turn code then does the rest. Times are taken from the host's clock, which the
 * driver moves on while it waits.
 */
#include "base/files.h"
#include "driver/driver.h"
#include "engine/nation/nation_lifecycle.h"
#include "engine/outside/screens.h"
#include "engine/turn/loop_state.h"
#include "host/clock.h"
#include "host/graphics/palette.h"
#include "host/headless/headless.h"
#include "host/text/letter_case.h"
#include "klomb/avi_video.h"
#include "model/nations/nation_texts.h"
#include "model/nations/spaceship_state.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"
#include "model/text/missing_text.h"
#include "model/text/section_index.h"
#include "model/text/string_heap.h"
#include "model/text/substitution.h"
#include "model/text/text_settings.h"
#include "qx/pc/media/wave.h"
#include "screens/fullscreen/full_screen.h"
#include "screens/hall_of_fame/fame_table.h"
#include "shell/media/sound_effects.h"
#include "shell/window/desktop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace qor {
namespace {

using host::Key;
namespace headless = host::headless;

// These are places within the full-screen picture, not on the screen; on_screen converts them.
constexpr Point right_button{590, 435};
constexpr Point left_button{525, 435};
constexpr Rect bottom_line{0, 455, 640, 479};

// The picture is centred, so a point moves by the distance between the two centres. On a screen of
// 800 by 600 a picture of 640 by 480 would shift by (80, 60), and (590, 435) would land on (670,
// 495).
Point on_screen(Point in_picture)
{
    return QXScreenRect().centre() - Rect::from_size(full_picture_size).centre() + in_picture;
}

// Counts by palette index, not by the colour shown, with the right and bottom edges left out.
int count_pixels(const Rect& in_picture, int colour)
{
    int count = 0;
    for (int y = in_picture.top; y < in_picture.bottom; ++y) {
        for (int x = in_picture.left; x < in_picture.right; ++x)
            count += headless::pixel_at(on_screen({x, y})) == colour ? 1 : 0;
    }
    return count;
}

/// The backdrop hides even the menu bar.
bool is_full_screen()
{
    return headless::pixel_at({8, 8}) == host::Color::Black && headless::pixel_at({300, 30}) == host::Color::Black;
}

// Takes every seventh pixel each way and compares the colour shown with the one the game palette
// has for its index. A palette left behind by a film or picture shows up as a difference.
bool shows_game_colours()
{
    for (int y = 0; y < QXScreenRect().bottom; y += 7) {
        for (int x = 0; x < QXScreenRect().right; x += 7) {
            if (headless::color_at({x, y}) != game_palette().GetEntry(headless::pixel_at({x, y})))
                return false;
        }
    }
    return true;
}

// Gives the same nation on each call as long as nobody dies, which the tests rely on when they
// call it again. Some other nation must be alive.
int a_rival()
{
    int rival = first_nation;
    while (rival == viewing_nation || !is_alive(rival))
        ++rival;
    return rival;
}

// Only starts the ship and fills in its parts. The launch is left to the test, and some pass a
// poorer set of parts.
void build_ship(int nation, std::array<std::int16_t, 6> parts = {39, 8, 8, 4, 4, 4})
{
    nations[nation].spaceship_flags.set(SpaceshipFlag::Started);
    nations[nation].spaceship_parts = parts;
}

void make_ship_due(int nation)
{
    build_ship(nation);
    nations[nation].spaceship_flags.set(SpaceshipFlag::Launched);
    // Arrival in the current year means that the ship is due as soon as the game looks.
    nations[nation].spaceship_arrival = game.year;
}

void conquer_two_of_three()
{
    destroyed_nations.count = 3;
    for (int entry = 0; entry < destroyed_nations.count; ++entry) {
        // Entries 0 and 2 go to the viewing nation and entry 1 to the rival, so two conquests out
        // of three are the player's own.
        destroyed_nations.destroyer[entry] = static_cast<std::int8_t>(entry == 1 ? a_rival() : viewing_nation);
        destroyed_nations.name[entry] = "Nubians";
    }
    game.game_flags.set(GameFlag::Ended);
    game_over = GameOver::OneNationLeft;
}

TEST(Opening, AKeyOrItsEndStartsTheMenusSound)
{
    for (const bool patient : {false, true}) {
        Driver driver;
        driver.press('x');
        driver.wait(1000);
        ASSERT_TRUE(is_full_screen());
        EXPECT_FALSE(menu_loop_started);
        if (!patient)
            driver.press(Key::Escape);
        // The patient run waits long enough for the film to end by itself; the other gives half a
        // second after the key.
        driver.wait(patient ? 13'000 : 500);
        EXPECT_TRUE(driver.popup() && driver.popup()->key == "MAINMENU");
        EXPECT_TRUE(QXWaveQueued(static_cast<int>(Sound::MenuLoop)));
        EXPECT_TRUE(shows_game_colours());
    }
}

TEST(Opening, WithoutTheFilmOrItsLibraryTheMenuComesAtOnceAndStartsItsOwnSound)
{
    for (const char* missing : {"video/opening.avi", "qor2art.dll"}) {
        SCOPED_TRACE(missing);
        Driver driver;
        std::filesystem::remove_all(driver.folder.path(missing));
        driver.press('x');
        driver.wait(500);
        EXPECT_TRUE(driver.popup() && driver.popup()->key == "MAINMENU");
        // This flag stays unset when no film has run, yet the sound is queued, so the menu must
        // have started it.
        EXPECT_FALSE(menu_loop_started);
        EXPECT_TRUE(QXWaveQueued(static_cast<int>(Sound::MenuLoop)));
        EXPECT_TRUE(shows_game_colours());
    }
}

TEST(Opening, WithoutASoundDeviceTheFilmKeepsTimeAndTheGamePlaysSilently)
{
    std::vector<std::int64_t> film_ms;
    for (const bool sound_device : {true, false}) {
        Driver driver({.sound_device = sound_device});
        driver.press('x');
        const std::int64_t began = host::clock_reading();
        driver.wait_until("the main menu", [&driver] { return driver.popup() && driver.popup()->key == "MAINMENU"; });
        // Entry 0 is the time with a sound device and entry 1 the time without.
        film_ms.push_back(host::clock_reading() - began);
        EXPECT_EQ(QXWaveQueued(static_cast<int>(Sound::MenuLoop)), sound_device);

        driver.start_new_game();
        const int first_turn = game.turn;
        driver.end_turn();
        EXPECT_EQ(game.turn, first_turn + 1);
    }
    // Shows that the film really ran. Two films skipped at once would also agree in length.
    EXPECT_GT(film_ms[0], 5000) << film_ms[0] << " " << film_ms[1];
    EXPECT_NEAR(film_ms[1], film_ms[0], 200);
}

// The limits are whole seconds of full screen. For the own ship, three texts of about 6.26 seconds
// and 23 seconds of film make some 42, which lies between 40 and 45.
struct Ending {
    const char* name;
    void (*bring_about)();
    int least_seconds;
    int most_seconds;
};

// A text is held for 5.76 seconds and dissolved in about half of one.
const Ending endings[] = {
    {"Destroyed", [] { check_nation_destroyed(viewing_nation, a_rival()); }, 30, 35}, // 4 texts and 7 seconds of film
    {"OwnShip", [] { make_ship_due(viewing_nation); }, 40, 45},                       // 3 texts and 23 seconds
    {"RivalShip", [] { make_ship_due(a_rival()); }, 28, 33},                          // 5 texts
    {"Conquest", conquer_two_of_three, 16, 20},                                       // 7 seconds for each of two
};

class Endings : public testing::TestWithParam<Ending> {};

TEST_P(Endings, LeadThroughTheHallOfFameToTheMainMenuAndACleanNewGame)
{
    Driver driver;
    driver.start_new_game();
    const std::string leader(leader_name(viewing_nation));
    const int first_turn = game.turn;
    const int first_units = game.unit_count;

    std::int64_t began = 0;
    std::int64_t ended = 0;
    // Keeps the first and the last moment at which the screen was full. Short returns to the map
    // in between count towards the time.
    const auto time_the_screen = [&] {
        if (!is_full_screen())
            return;
        ended = host::clock_reading();
        began = began == 0 ? ended : began;
    };
    // Samples during the driver's own waits too; otherwise an ending that begins inside invoke
    // would be timed late.
    driver.while_waiting(time_the_screen);
    driver.invoke(GetParam().bring_about);
    // Answers whatever popup comes until the main menu appears, and presses a key when there is
    // none.
    driver.wait_until("the main menu", [&] {
        time_the_screen();
        if (const auto popup = driver.popup()) {
            if (popup->key == "MAINMENU")
                return true;
            driver.answer(popup->key);
        } else {
            // Space passes over a waiting unit so that the turn can end. Once the screens have
            // begun, Enter is used.
            const bool unit_waits = awaiting_orders && view_mode == ViewMode::MovePieces && began == 0;
            driver.press(unit_waits ? Key::Space : Key::Enter);
        }
        return false;
    });
    // Stops the sampling, which refers to local variables, before the new game begins.
    driver.while_waiting({});
    EXPECT_GE((ended - began) / 1000, GetParam().least_seconds);
    EXPECT_LE((ended - began) / 1000, GetParam().most_seconds);
    const FameTable fame = read_hall_of_fame();
    EXPECT_EQ(fame[0].leader.view(), leader);
    // The ending must be entered once, not once for each screen it passes through.
    EXPECT_TRUE(fame[1].empty());

    // The endings above left flags, a list of destroyed nations or a ship behind. A new game has
    // to start without them, with the same turn and number of units as the first.
    driver.start_new_game();
    EXPECT_TRUE(shows_game_colours());
    EXPECT_EQ(game.turn, first_turn);
    EXPECT_EQ(game.unit_count, first_units);
    EXPECT_EQ(destroyed_nations.count, 0);
    EXPECT_FALSE(game.game_flags.has(GameFlag::Ended) || game.game_flags.has(GameFlag::FinalReportsShown));
    EXPECT_FALSE(spaceship_started(viewing_nation) || spaceship_started(a_rival()));
    driver.end_turn();
    EXPECT_EQ(game.turn, first_turn + 1);
}

// The test framework wants names that are unique and made of letters, digits and underscores,
// which the names in the table are.
INSTANTIATE_TEST_SUITE_P(All, Endings, testing::ValuesIn(endings), [](const auto& run) { return run.param.name; });

TEST(FullScreens, WithoutTheirArtTheyAreSkippedAndTheShipIsReportedInWords)
{
    Driver driver;
    // Taken away before the game starts, so that no picture can already be loaded.
    for (const char* library : {"qor2art.dll", "mk.dll", "ss.dll"})
        std::filesystem::remove_all(driver.folder.path(library));
    driver.start_new_game();
    const std::int64_t start = host::clock_reading();
    driver.invoke([] {
        screens().show_loser_screen(viewing_nation);
        screens().show_spaceship_arrival(viewing_nation);
        screens().show_spaceship_arrival(-a_rival());
        screens().show_slam_screen(viewing_nation);
    });
    build_ship(viewing_nation);
    driver.command(Command::Spaceships);
    driver.answer("SPACESHIPS", viewing_nation);
    driver.wait_for_popup("SPACESHIP");
    // Covers all four screens and the report, so none of them may hold its usual texts for their
    // time.
    EXPECT_LT(host::clock_reading() - start, 2000);
}

// Advances are stored eight to a byte from the lowest bit. 0x20 in the first byte is advance 5,
// and 0x02 in the second is 8 + 1 = 9; the lower one must be named.
TEST(FullScreens, TheArchaeologistsNameTheFirstAdvanceKnownOrNoneAtAll)
{
    Driver driver;
    driver.start_new_game();
    std::string fifth = heap_string(advances[5].name);
    std::ranges::transform(fifth, fifth.begin(), host::lower_case);
    const struct {
        std::array<std::uint8_t, 13> known;
        std::string named;
    } cases[] = {{{0x20, 0x02}, fifth}, {{}, ""}}; // advances 5 and 9, then none
    for (const auto& [known, named] : cases) {
        nations[viewing_nation].advances = known;
        // Fills the slot with something else, so that with no advance known it must be emptied and
        // not just left alone.
        set_string_slot(0, "left over");
        driver.invoke([] { screens().show_loser_screen(viewing_nation); });
        EXPECT_EQ(string_slots[0], named);
    }
}

TEST(FullScreens, AMissingSectionOfTheStoryTakesNoTime)
{
    Driver driver;
    driver.start_new_game();
    // Takes the report of the missing section, which this test brings about on purpose.
    const MissingTextObserver expected([](auto&&...) {});
    const auto time_the_loser_screen = [&] {
        const std::int64_t began = host::clock_reading();
        driver.invoke([] { screens().show_loser_screen(viewing_nation); });
        return host::clock_reading() - began;
    };
    // Timed before the text file is changed, to have the full story to compare with.
    const std::int64_t whole = time_the_loser_screen();
    std::string text = read_text_file("GAME.TXT").value();
    // Turns the heading into @XRCHAEOLOGISTS1, which nobody asks for, without changing the length
    // of the file.
    text.replace(text.find("@ARCHAEOLOGISTS1"), 2, "@X");
    ASSERT_TRUE(replace_file("GAME.TXT", text));
    // Sections are found through an index made earlier, so the changed file has to be indexed
    // again.
    driver.invoke([] { index_text_file(game_text_base); });
    // One text is held for 5.76 seconds and dissolved in about half of one.
    EXPECT_NEAR(whole - time_the_loser_screen(), 6000, 500);
}

class SpaceshipScreen : public testing::Test {
protected:
    void SetUp() override { driver.start_new_game(); }

    // A failed assertion here leaves only this helper, and the test itself goes on.
    void view(int nation)
    {
        driver.command(Command::Spaceships);
        driver.answer("SPACESHIPS", nation);
        ASSERT_TRUE(is_full_screen());
    }

    Driver driver;
};

// Green in the bottom strip is the sign that the typing is over. The first click on the launch
// button comes too early and must not start anything.
TEST_F(SpaceshipScreen, TheShipLeavesOnlyOnAWholeClickAfterTheTyping)
{
    build_ship(viewing_nation);
    view(viewing_nation);
    driver.click(on_screen(right_button));
    EXPECT_EQ(count_pixels(bottom_line, host::Color::Green), 0);
    driver.click(on_screen(left_button));
    EXPECT_GT(count_pixels(bottom_line, host::Color::Green), 100);
    // Pressed on the button but let go elsewhere, which is no click.
    driver.drag(on_screen(right_button), on_screen({300, 300}));
    // avi_pump is set while a film plays, so it tells whether the launch has begun.
    EXPECT_FALSE(avi_pump);

    driver.click(on_screen(right_button));
    EXPECT_TRUE(avi_pump);
    driver.press(Key::Space);
    EXPECT_TRUE(spaceship_launched(viewing_nation));
    driver.wait(2000);
    ASSERT_TRUE(is_full_screen());
    // After the launch the same button closes the screen, and the game's palette must come back
    // with it.
    driver.click(on_screen(right_button));
    EXPECT_FALSE(is_full_screen());
    EXPECT_TRUE(shows_game_colours());
    driver.end_turn();
}

TEST_F(SpaceshipScreen, ARivalsShipAndAnEmptyOneHaveOnlyTheCloseButton)
{
    build_ship(a_rival());
    // Differs only in its fourth figure, 0 in place of 1, from a ship that a later test may
    // launch.
    build_ship(viewing_nation, {15, 3, 3, 0, 1, 1});
    for (const int nation : {a_rival(), viewing_nation}) {
        view(nation);
        EXPECT_FALSE(avi_pump);
        // Escape does not close this screen; only the button does.
        driver.press(Key::Escape);
        ASSERT_TRUE(is_full_screen());
        driver.click(on_screen(right_button));
        EXPECT_FALSE(is_full_screen());
        EXPECT_FALSE(spaceship_launched(nation));
    }
}

TEST_F(SpaceshipScreen, ARivalsLaunchIsShownAlsoWithoutEngines)
{
    build_ship(a_rival(), {15, 0, 3, 1, 1, 1});
    // The negative number asks for the launch to be shown. The second figure, 0, would not matter
    // here.
    driver.invoke([] { screens().show_spaceship(-a_rival()); });
    EXPECT_TRUE(avi_pump);
    driver.wait(10'000);
    EXPECT_GT(count_pixels(bottom_line, host::Color::Green), 100);
    driver.close_desktop_window();
}

TEST_F(SpaceshipScreen, NewPartsAreShownToTheirOwnerWhoMayLaunchAtOnce)
{
    // The snapshot must be taken before the parts are added, since the new parts are found by
    // comparing with it.
    screens().snapshot_spaceship_parts(viewing_nation);
    build_ship(viewing_nation, {15, 3, 3, 1, 1, 1});
    // Nothing is shown for a nation that is not the viewer's, and the call says so.
    EXPECT_FALSE(screens().show_new_spaceship_parts(a_rival()));
    driver.invoke([] { screens().show_new_spaceship_parts(viewing_nation); });
    driver.wait(6000);
    EXPECT_FALSE(shows_game_colours()) << "the map, blinking behind the screen, took the palette back";
    driver.click(on_screen(right_button));
    // Gives the launch film time to run out before the flag is read.
    driver.wait(10'000);
    EXPECT_TRUE(spaceship_launched(viewing_nation));
}

} // namespace
} // namespace qor
