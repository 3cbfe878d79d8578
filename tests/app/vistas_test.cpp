// The city view, the palace and the wonder movies, in the real program.
#include "base/files.h"
#include "driver/driver.h"
#include "host/headless/headless.h"
#include "klomb/windows/event_win.h"
#include "model/cities/city_queries.h"
#include "model/map/tiles.h"
#include "model/records/tables.h"
#include "model/rules/rule_ids.h"
#include "model/text/text_settings.h"
#include "screens/city/city_commands.h"
#include "screens/city/city_window.h"
#include "screens/city_view/city_view.h"
#include "screens/city_view/town_plan.h"
#include "screens/palace/palace_pieces.h"
#include "screens/palace/palace_screen.h"
#include "screens/wonder/wonder_screen.h"
#include "shell/shell_hooks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <utility>

namespace qor {
namespace {

using host::Key;
using Pieces = decltype(Nation::palace_pieces);

// Every test starts from a fresh game in a 640 by 480 window, so the click points and pixel areas
// below are fixed coordinates. A test sets the game state directly, opens a screen through open(),
// then reads showing to learn whether that screen is still up or has returned.
class Vistas : public testing::Test {
protected:
    Vistas() { driver.start_new_game(); }

    // The index has to be read while the city window is still up, since shown_city() reports the
    // city in it. Popups are accepted on both sides of the window, so that none is left to take a
    // test's first input.
    int found_city()
    {
        driver.press('b');
        driver.answer("NAMECITY");
        driver.accept_popups();
        const int city = shown_city();
        driver.invoke(leave_city_window);
        driver.accept_popups();
        return city;
    }

    void open(void (*screen)(int), int subject)
    {
        // The screen function returns only when the screen closes, while invoke can come back with
        // it still open. The lambda therefore outlives this call and must hold copies of screen
        // and subject.
        driver.invoke([=, this] {
            showing = true;
            screen(subject);
            showing = false;
        });
    }

    // A reference into the live game state: assigning to it sets up a palace, and reading it again
    // sees what the screen has built since.
    Pieces& pieces() { return nations[viewing_nation].palace_pieces; }

    void click_and_wait(Point at)
    {
        driver.click(at);
        driver.wait(2000);
    }

    // Members are destroyed in reverse order, so this flag outlives the driver, whose open screen
    // may still write to it.
    bool showing = false;
    Driver driver{{.screen = {640, 480}}};
};

TEST_F(Vistas, ANewBuildingMovesNoOtherAndTheLastTwoFindNoRoomOnTheCoast)
{
    const int city = found_city();
    cities[city].flags.set(CityFlag::Coastal);
    const TownPlan village = plan_town(city);
    EXPECT_EQ(std::ranges::count(village, Lot::Use::SmallHouses, &Lot::use), 3);
    EXPECT_EQ(std::ranges::count(village, Lot::Use::LargeHouses, &Lot::use), 3);
    EXPECT_EQ(village[35].use, Lot::Use::SmallGreen);
    // Lot 53 is watched because it stays empty here and holds the walls once they are built.
    EXPECT_EQ(village[53].use, Lot::Use::Empty);

    set_city_improvement(city, ImprovementId::Factory, true);
    const TownPlan town = plan_town(city);
    const Lot factory{Lot::Use::Improvement, ImprovementId::Factory};
    for (int building = ImprovementId::FirstBuilding; building <= ImprovementId::LastBuilding; ++building)
        set_city_improvement(city, building, true);
    const TownPlan full = plan_town(city);
    // The factory's index in the smaller town must hold the factory in the full one too:
    // thirty-odd later buildings have not pushed it along.
    EXPECT_EQ(full.at(std::ranges::find(town, factory) - town.begin()), factory);
    EXPECT_EQ(std::ranges::count(full, Lot::Use::Improvement, &Lot::use), 32);
    // The loop did give the city an airport, so its absence here means that the plan ran out of
    // lots.
    EXPECT_EQ(std::ranges::count(full, (Lot{Lot::Use::Improvement, ImprovementId::Airport})), 0);
    EXPECT_EQ(full[53], (Lot{Lot::Use::Improvement, ImprovementId::Walls}));
}

TEST_F(Vistas, ARiverNextDoorMakesARiverCityWhichHasNoHarbour)
{
    const int city = found_city();
    // The river lies diagonally next to the city, not under it. With the coastal flag set as well,
    // the coast wins; the river decides only after the flag is cleared.
    set_tile_river(cities[city].x + 1, cities[city].y + 1, true);
    cities[city].flags.set(CityFlag::Coastal);
    EXPECT_EQ(site_kind(city), SiteKind::Coastal);
    cities[city].flags.set(CityFlag::Coastal, false);
    EXPECT_EQ(site_kind(city), SiteKind::River);

    const TownPlan before = plan_town(city);
    set_city_improvement(city, ImprovementId::Dockyard, true);
    // Comparing whole plans shows both that the dockyard gets no lot and that it disturbs no other
    // lot.
    EXPECT_EQ(plan_town(city), before);
}

TEST_F(Vistas, AScreenWithoutItsArtStaysShut)
{
    const int city = found_city();
    // One file goes missing for each of the three screens opened below; wonder 3 is the one that
    // plays wonder03.avi.
    for (const char* file : {"cv.dll/GIFS/305", "pv.dll/GIFS/105", "video/wonder03.avi"})
        remove_file(driver.folder.path(file));
    for (const auto& [screen, subject] :
         {std::pair{&show_city_view, city}, {&improve_palace, viewing_nation}, {&show_wonder_screen, 3}}) {
        open(screen, subject);
        // False straight after open() means that the screen function returned by itself, without
        // waiting for a key or click.
        EXPECT_FALSE(showing);
    }
}

TEST_F(Vistas, TheCityViewScrollsAtTheEdgeOrByKeyAndEndsWithAClick)
{
    // One line of pixels across the whole window is enough to measure a sideways scroll: the same
    // values turn up again, shifted.
    const auto row = [] {
        std::vector<int> pixels;
        for (int x = 0; x < 640; ++x)
            pixels.push_back(host::headless::pixel_at({x, 200}));
        return pixels;
    };
    open(show_city_view, found_city());
    const std::vector<int> middle = row();
    host::headless::move_mouse({630, 200});
    driver.wait(3000);
    // The view has moved 320 pixels to the right: what stood at x = 320 to 639 now stands at 0 to
    // 319.
    EXPECT_TRUE(std::equal(middle.begin() + 320, middle.end(), row().begin()));
    // The mouse leaves the edge first, or its scrolling would work against the key.
    host::headless::move_mouse({320, 200});
    driver.settle();
    host::headless::press(Key::Left);
    driver.wait(5000);
    host::headless::release(Key::Left);
    // The view is now 320 pixels left of where it began, so the key has carried it 640 pixels from
    // the right end. That is twice the first distance, hence the longer wait.
    EXPECT_TRUE(std::equal(middle.begin(), middle.begin() + 320, row().begin() + 320));
    EXPECT_TRUE(showing);
    driver.click({320, 200});
    EXPECT_FALSE(showing);
}

TEST_F(Vistas, InOtherLanguagesTheEncyclopediaFollowsEvenAMissingMovie)
{
    remove_file(driver.folder.path("video/wonder03.avi"));
    struct : ShellHooks {
        void open_pedia(Command, int entry) override { entries.push_back(entry); }
        std::vector<int> entries;
    } hooks;
    driver.invoke([&] {
        // The hooks object is local to this test, so the previous pointer is kept and put back
        // before the object goes out of scope.
        ShellHooks* const plugged = std::exchange(plugged_shell_hooks, &hooks);
        show_wonder_screen(3);
        language = Language::French;
        show_wonder_screen(3);
        language = Language::English;
        plugged_shell_hooks = plugged;
    });
    // A single entry proves both halves: the English call opened nothing, and the French one
    // opened the encyclopedia although the movie file is gone.
    EXPECT_EQ(hooks.entries, std::vector{42});
}

TEST_F(Vistas, ThePalaceWaitsForAPartThatCanStillRise)
{
    pieces() = {1, 4, 0, 1, 0, 0, 1};
    open(improve_palace, viewing_nation);
    // The first click only moves the screen on to the choice. The second is the first real pick,
    // and it lands on a part that already stands at 4.
    click_and_wait({100, 400});
    click_and_wait({100, 400}); // the finished floor
    driver.press(Key::Escape);
    EXPECT_EQ(pieces(), (Pieces{1, 4, 0, 1, 0, 0, 1}));
    // This part stands at 1, so the click raises it to 2. The screen then stays up to show the
    // result until one more key.
    click_and_wait({300, 280});
    EXPECT_EQ(pieces(), (Pieces{1, 4, 0, 1, 0, 0, 2}));
    EXPECT_TRUE(showing);
    driver.press(Key::Escape);
    EXPECT_FALSE(showing);
}

TEST_F(Vistas, ExtrasComeLastAndTwoShareASpot)
{
    // The ninth value is a set of bits, not a level: 0x6F lacks just 0x10. While one part is still
    // at 3, no treasure is offered.
    pieces() = {4, 4, 4, 4, 4, 4, 4, 3, 0x6F};
    EXPECT_EQ(palace_layers(nations[viewing_nation]).size(), 8U);
    EXPECT_FALSE(palace_choice(nations[viewing_nation], PalacePiece::Treasure));

    pieces()[PalacePiece::Curtains] = 4;
    open(improve_palace, viewing_nation);
    click_and_wait({100, 300});
    click_and_wait({100, 300});
    driver.press(' ');
    // The missing bit has been added: 0x6F | 0x10 = 0x7F. With nothing left to build, the next
    // call returns at once.
    EXPECT_EQ(pieces()[8], 0x7F);
    open(improve_palace, viewing_nation);
    EXPECT_FALSE(showing);
}

/// The pixels of a rectangle of the screen, row by row.
std::vector<host::Pixel> pixels_in(const Rect& area)
{
    std::vector<host::Pixel> pixels;
    // Right and bottom are exclusive: {40, 40, 80, 280} gives 40 * 240 = 9600 pixels.
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x)
            pixels.push_back(host::headless::pixel_at({x, y}));
    }
    return pixels;
}

TEST_F(Vistas, ALitPieceShowsInItsOwnColoursUnderTheOneCaptionOfEveryStep)
{
    constexpr Rect columns{40, 40, 80, 280}; // the left pair of columns
    constexpr Rect caption{0, 450, 640, 480};
    constexpr host::Pixel white = 255;
    // Only the white pixels count, so two captions compare equal even if the picture behind them
    // differs.
    const auto lettering = [&] {
        std::vector<bool> letters;
        for (const host::Pixel pixel : pixels_in(caption))
            letters.push_back(pixel == white);
        return letters;
    };
    pieces() = {3, 3, 3, 3, 3, 3, 3, 3};
    open(view_palace, viewing_nation);
    const std::vector<host::Pixel> built = pixels_in(columns);
    const std::vector<bool> go_on = lettering();
    driver.press(Key::Escape);

    open(improve_palace, viewing_nation);
    EXPECT_EQ(lettering(), go_on);
    driver.press(' ');
    driver.wait(2000);
    const std::vector<host::Pixel> offered = pixels_in(columns);
    // With plus and equal_to, inner_product counts the positions at which both pictures have the
    // same pixel.
    const auto same = std::inner_product(built.begin(), built.end(), offered.begin(), std::ptrdiff_t{0}, std::plus{},
                                         std::equal_to{});
    // More than 7200 of the 9600 pixels must match, which leaves room for some change in the lit
    // columns but not for a recolouring.
    EXPECT_GT(same, std::ssize(built) * 3 / 4);
    // What to click is the choice text's to say: the caption stays the one that every step shows.
    EXPECT_EQ(lettering(), go_on);
    click_and_wait({60, 150});
    EXPECT_EQ(pieces()[PalacePiece::Columns], 4);
    EXPECT_EQ(lettering(), go_on);
    driver.press(Key::Escape);
    EXPECT_FALSE(showing);
}

TEST_F(Vistas, ClosingTheProgramWhileChoosingAddsNothing)
{
    // A copy, not a reference, or the comparison at the end would set the pieces against
    // themselves.
    const Pieces before = pieces();
    open(improve_palace, viewing_nation);
    click_and_wait({100, 400});
    // The click has brought the screen to the choice; this flag makes its waiting loop give up
    // without a pick.
    qx_abandon_modal_loops = true;
    driver.wait_until("the palace to close", [&] { return !showing; });
    EXPECT_EQ(pieces(), before);
}

TEST_F(Vistas, EveryWonderHasAMovieThatEndsAtAKeyAClickOrItsEnd)
{
    for (int wonder = 0; wonder < 28; ++wonder) {
        open(show_wonder_screen, wonder);
        driver.wait(1000);
        ASSERT_TRUE(showing) << wonder;
        // Wonder 0 gets 8000 in all to run to its own end. The other even ones are ended by a
        // click, the odd ones by Escape.
        if (wonder == 0)
            driver.wait(7000);
        else if (wonder % 2 == 0)
            driver.click({320, 240});
        else
            driver.press(Key::Escape);
        driver.wait(1000);
        ASSERT_FALSE(showing) << wonder;
    }
}

} // namespace
} // namespace qor
