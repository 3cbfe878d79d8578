// The screens with a palette of their own: whatever part of their art is missing, they give the game its colours back.
#include "driver/driver.h"
#include "host/clock.h"
#include "host/headless/headless.h"
#include "klomb/drawing/ctable.h"
#include "klomb/windows/event_win.h"
#include "model/records/tables.h"
#include "screens/city/city_commands.h"
#include "screens/city/city_window.h"
#include "screens/city_view/city_view.h"
#include "screens/fullscreen/endings.h"
#include "screens/palace/palace_screen.h"
#include "screens/spaceship/spaceship_screen.h"
#include "screens/wonder/wonder_screen.h"
#include "shell/window/desktop.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qor {
namespace {

namespace fs = std::filesystem;
namespace headless = host::headless;

// One showing of a screen with a file taken away, and what is expected of it.
struct Loss {
    const char* file; ///< Null: nothing is missing.
    // Compared with the answer of sit_through_screen: true if the screen still holds the player
    // up, false if it gives up at once.
    bool still_shown = false;
    // The message box that the loss must bring up; null if none is announced.
    const char* message = nullptr;
};

// A screen and the losses it is tried with, one after another in the same game. The name becomes
// part of the test's name, so it must be unique and made of letters, digits or underscores.
struct ArtScreen {
    const char* name;
    void (*show)();
    std::vector<Loss> losses;
};

// Fills in one destroyed nation before each showing, so that every loss starts from the same
// record.
void show_conquest()
{
    destroyed_nations.count = 1;
    destroyed_nations.destroyer[0] = static_cast<std::int8_t>(viewing_nation);
    destroyed_nations.portrait[0] = 0;
    show_slam_screen(viewing_nation);
}

// The intact screen has to hold the player up, or the quick endings of the other rows would prove
// little.
constexpr Loss nothing{nullptr, true};

// The paths are renamed below the driver's folder. "cv.dll" takes away the folder with all its
// pictures, "cv.dll/GIFS/310" a single one. A negative nation asks the spaceship routines for
// their other screen.
const ArtScreen art_screens[] = {
    {"Wonder",
     [] { show_wonder_screen(3); },
     {nothing, {"wonder.dll", true}, {"wonder.dll/GIFS/20003", true, "Failed to load"}, {"video/wonder03.avi"}}},
    {"CityView", [] { show_city_view(0); }, {nothing, {"cv.dll"}, {"cv.dll/GIFS/310"}, {"cv.dll/GIFS/399"}}},
    {"Palace", [] { view_palace(viewing_nation); }, {nothing, {"pv.dll"}, {"pv.dll/GIFS/135"}}},
    {"PalaceChoice", [] { improve_palace(viewing_nation); }, {{"pv.dll/GIFS/100", true}, {"pv.dll/GIFS/173", true}}},
    {"Ship",
     [] { show_spaceship(viewing_nation); },
     {nothing, {"ss.dll/GIFS/499"}, {"ss.dll/GIFS/497"}, {"ss.dll/GIFS/456"}, {"ss.dll/GIFS/400"}}},
    {"Launch",
     [] { show_spaceship(-viewing_nation); },
     {nothing, {"video/launch.avi", true}, {"ss.dll/GIFS/20000", true}, {"ss.dll/GIFS/456", true}}},
    {"Loser", [] { show_loser_screen(viewing_nation); }, {nothing, {"video/loser.avi"}, {"qor2art.dll/GIFS/4000"}}},
    {"Arrival", [] { show_spaceship_arrival(viewing_nation); }, {nothing, {"video/winwin.avi"}}},
    {"RivalArrival", [] { show_spaceship_arrival(-viewing_nation); }, {nothing, {"qor2art.dll/GIFS/30000"}}},
    {"Conquest",
     show_conquest,
     {nothing, {"mk.dll/GIFS/10000"}, {"mk.dll/GIFS/220", true}, {"mk.dll/GIFS/10002", true}}},
};

// Copies every entry, so that the result keeps its colours when a screen changes the palette
// afterwards.
auto game_colours()
{
    std::vector<decltype(game_palette().GetEntry(0))> colours;
    for (int index = 0; index < host::palette_size; ++index)
        colours.push_back(game_palette().GetEntry(index));
    return colours;
}

// Starts a game and founds a city, then leaves its window, because some of the screens show a city
// and all of them must return to the map.
class MissingArt : public testing::TestWithParam<ArtScreen> {
protected:
    MissingArt()
    {
        driver.start_new_game();
        driver.press('b');
        driver.answer("NAMECITY");
        driver.accept_popups();
        driver.invoke(leave_city_window);
        driver.accept_popups();
    }

    /// Answers whether the screen held the player up at all.
    bool sit_through_screen()
    {
        // The clock is read around show itself, and end stays empty for as long as the screen
        // runs. Both are locals held by reference, so the function must not return before show
        // has.
        const std::int64_t start = host::clock_reading();
        std::optional<std::int64_t> end;
        driver.invoke([&] {
            GetParam().show();
            end = host::clock_reading();
        });
        // No key is pressed during this wait. A screen that waits for the player therefore lasts
        // at least 1000, while one that lacks its art is over sooner, and the difference gives the
        // answer.
        driver.wait(1000);
        driver.wait_until("the screen to close", [&] {
            if (!end)
                driver.press(host::Key::Escape);
            return end.has_value();
        });
        driver.settle();
        return *end - start >= 1000;
    }

    // Compares the colour on the display with the one that the game's palette has for the pixel's
    // index. A palette left behind by a screen shows up here even where the indices are right.
    // Every seventh pixel each way makes 115 columns by 86 rows, 9890 samples.
    int miscoloured_pixels() const
    {
        int count = 0;
        for (int y = 0; y < display.height; y += 7) {
            for (int x = 0; x < display.width; x += 7)
                count += headless::color_at({x, y}) != game_palette().GetEntry(headless::pixel_at({x, y})) ? 1 : 0;
        }
        return count;
    }

    static constexpr Size display{800, 600};
    Driver driver{{.screen = display}};
};

TEST_P(MissingArt, TheGameGoesOnInItsOwnColours)
{
    // Taken before the first showing. The pixels are checked against the palette as it stands, so
    // they alone would not reveal a screen that had overwritten its entries.
    const auto colours = game_colours();
    const fs::path hidden = driver.folder.path("hidden");
    for (const Loss& loss : GetParam().losses) {
        SCOPED_TRACE(loss.file ? loss.file : "nothing missing");
        if (loss.file)
            fs::rename(driver.folder.path(loss.file), hidden);
        // The box has to be announced before the screen is shown, since it comes up while the
        // screen loads.
        if (loss.message)
            driver.expect_message_box(loss.message);

        EXPECT_EQ(sit_through_screen(), loss.still_shown);
        // The very same palette object is wanted, not one with equal colours.
        ASSERT_EQ(main_window->palette, &game_palette());
        EXPECT_TRUE(game_colours() == colours);
        EXPECT_EQ(miscoloured_pixels(), 0);

        // Put back before the next round, so that losses do not add up and the name "hidden" is
        // free again.
        if (loss.file)
            fs::rename(hidden, driver.folder.path(loss.file));
    }
    driver.end_turn();
}

INSTANTIATE_TEST_SUITE_P(All, MissingArt, testing::ValuesIn(art_screens),
                         [](const auto& run) { return run.param.name; });

} // namespace
} // namespace qor
