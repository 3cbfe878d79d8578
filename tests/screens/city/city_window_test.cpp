// The city window, worked by real clicks on the headless host, with the shipped texts and art.
#include "engine/city/city_calc.h"
#include "engine/outside/dialogs.h"
#include "engine/outside/outside.h"
#include "engine/turn/loop_state.h"
#include "engine/units/unit_lifecycle.h"
#include "host/headless/headless.h"
#include "host/host.h"
#include "model/cities/city_queries.h"
#include "model/cities/production_item.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/map/world_map.h"
#include "model/units/stacks.h"
#include "qx/pc/library.h"
#include "qx/pc/pump.h"
#include "qx/pc/resources.h"
#include "screens/city/city_commands.h"
#include "screens/city/city_drawing.h"
#include "screens/city/city_win.h"
#include "screens/city/city_window.h"
#include "shell/art/art_sprites.h"
#include "shell/popup/popup_dialogs.h"
#include "shell/popup/popup_probe.h"
#include "shell/window/desktop.h"
#include "support/rules/rules_test.h"

namespace qor {
namespace {

namespace headless = host::headless;

// Every test gets its own headless host, a desktop window, real popups behind outside.dialogs and
// one human city of size 5, whose index is home. A test queues its answers with reply(), clicks,
// and then reads the game state directly.
class CityWindow : public test::RulesTest {
protected:
    static constexpr Point site{20, 20};
    static constexpr int first_extra_button = 2; // After OK and Cancel.

    CityWindow()
    {
        EXPECT_TRUE(host::start({.screen = {1280, 800}}));
        EXPECT_TRUE(QXInitLibrary());
        // The count is carried by the hook itself, so the 20,000 passes are a budget for the whole
        // test and not for one wait. Going over it throws instead of hanging the run.
        headless::set_idle_hook([passes = 0]() mutable {
            if (++passes > 20'000)
                throw std::runtime_error("a loop is waiting for input that will never come");
        });
        init_screen_metrics();
        set_popup_colours();
        QXOpenResourceFile("TILES.DLL");
        load_game_art();
        // Comes after the screen metrics and the art because it takes its size from screen_width
        // and screen_height and its colours from game_palette().
        desktop.Create("", WindowFlag::Popup, {}, {screen_width, screen_height}, game_palette());
        QXShowWindow(desktop);
        main_window = &desktop;
        outside.dialogs = &popups;
        game_running = true;
        game.options = {};
        game.difficulty = Difficulty::Normal;
        for (const auto [x, y] : all_squares())
            set_tile_seen(x, y, human, true);
        home = found("Middle", site, 5);
        create_city_window();
    }

    ~CityWindow() override
    {
        // Undoes the constructor in reverse: the city window goes before the desktop, and the
        // library closes while the host is still running.
        destroy_city_window();
        QXDisposeWindow(desktop);
        main_window = nullptr;
        QXCloseLibrary();
        host::stop();
    }

    static int found(std::string_view name, Point at, int size = 1, int owner = human)
    {
        const int index = place_city(owner, at.x, at.y, size);
        cities[index].name = name;
        return index;
    }

    static void click(Point in_window)
    {
        // Pumping here means the click has been handled by the time the helper returns. A popup
        // that it opens runs its loop inside the pump, so its answer must be queued beforehand.
        headless::click(QXClientToScreen(city_win(), in_window));
        QXPumpAll();
    }
    static void click(const DlgControl& control) { click(control.rect.centre()); }
    static Rect spot(int kind, int id = 0)
    {
        // Searched anew on every call, so the rectangle is that of the current layout. A missing
        // spot throws, which ends the test rather than clicking at a wrong place.
        for (const HotSpot& spot : city_win().spots.all()) {
            if (spot.kind == kind && spot.id == id)
                return spot.rect;
        }
        throw std::runtime_error("no such hot spot");
    }
    static void click_spot(int kind, int id) { click(spot(kind, id).centre()); }
    static void click_square(Point offset)
    {
        // Offsets count half tiles from the centre of the map, since neighbouring squares meet
        // corner to corner: {-1, -1} is half a tile left and half a tile up.
        const TileMetrics tile = city_win().tile();
        click(spot(CitySpot::RadiusMap).centre() + Point{offset.x * tile.half_w, offset.y * tile.half_h});
    }

    /// Has the player answer the next popup, which must be that one.
    void reply(std::string key, std::optional<int> option = {}, int button = 0)
    {
        ++replies_due;
        // Answers queue up, so several replies before one click meet the popups in that order. The
        // key is captured by value because the callback runs after this call has returned. An
        // option, if given, is clicked before the button; without one the popup's own selection
        // stands.
        headless::when_idle([=, this] {
            --replies_due;
            const ShownPopup shown = shown_popup().value();
            EXPECT_EQ(shown.key, key);
            if (option)
                headless::click(shown.option(*option)->rect.centre());
            headless::click(shown.buttons.at(button).rect.centre());
        });
    }
    // The count rises when an answer is queued and falls when it is used, so a popup that never
    // opened fails the test here.
    void TearDown() override { EXPECT_EQ(replies_due, 0); }

    City& city() const { return cities[home]; }

    GameWin desktop;
    PopupDialogs popups;
    int home = none;
    int replies_due = 0;
};

TEST_F(CityWindow, AClickReachesTheSquareUnderItAtEveryZoom)
{
    open_city_window(home);
    for (const int zoom : {3, 2, 1}) {
        ASSERT_EQ(city_win().zoom, zoom);
        for (int square = 0; square < city_centre_index; ++square) {
            SCOPED_TRACE(testing::Message() << "zoom " << zoom << ", square " << square);
            // Each round ends with one citizen taken off the land, so this click on the centre has
            // to bring them back to work, or the five workers would soon run out. If the square is
            // still idle, a worker is moved to it from the first worked square.
            click_square({0, 0});
            if (!is_tile_worked(home, square)) {
                int worked = 0;
                while (!is_tile_worked(home, worked))
                    ++worked;
                click_square(radius_offsets[worked]);
                ASSERT_FALSE(is_tile_worked(home, worked));
                click_square(radius_offsets[square]);
                ASSERT_TRUE(is_tile_worked(home, square));
            }
            click_square(radius_offsets[square]);
            ASSERT_FALSE(is_tile_worked(home, square));
        }
        // Steps from zoom 3 to 2 to 1. The third click is made at zoom 1 and must leave it there.
        click(city_win().title_button_rect(1).centre());
    }
    EXPECT_EQ(city_win().zoom, 1);
}

TEST_F(CityWindow, SpecialistsChangeProfessionOnlyFromSizeFive)
{
    const auto free_a_worker = [this] {
        open_city_window(home);
        int worked = 0;
        while (!is_tile_worked(home, worked))
            ++worked;
        click_square(radius_offsets[worked]);
    };
    free_a_worker();
    for (const Specialist kind : {Specialist::TaxCollector, Specialist::Scientist, Specialist::Entertainer}) {
        click_spot(CitySpot::Citizen, 0);
        // Specialists come last in the row: with one among five citizens, 5 - 1 = 4 is the
        // specialist. Citizen 0 is then a worker, and the click on it above must not advance the
        // profession, or the expected sequence would slip.
        click_spot(CitySpot::Citizen, 5 - city_calc.specialists);
        EXPECT_EQ(specialist_slot(0), kind);
    }
    home = found("Small", {40, 20}, 1);
    // The lambda reads home when called, so it now works on the small city, where the only
    // citizen, number 0, is the specialist.
    free_a_worker();
    reply("JOVIKERR");
    click_spot(CitySpot::Citizen, 0);
    EXPECT_EQ(specialist_slot(0), Specialist::Entertainer);
}

TEST_F(CityWindow, RushPrices)
{
    cosmic.shield_box_rows = 10;
    unit_types[0].cost = 1;
    unit_types[1].cost = 200;
    improvements[ImprovementId::Dockyard].cost = improvements[ImprovementId::ShipStructure].cost = 6;
    // The unit prices fit 2 gold a missing shield plus a twentieth of the square of the number
    // missing. Lacking 10 gives 20 + 5 = 25, doubled to 50 when nothing is stored. Lacking 1999 is
    // priced as 999: 1998 + 49900 = 51898. The last two items both lack 50 of 60 shields and cost
    // 2 and 4 gold for each.
    const int cases[][3] = {{0, 0, 50}, {0, 12, 0}, {1, 1990, 25}, {1, 1, 51898}, {-34, 10, 100}, {-35, 10, 200}};
    for (const auto& [item, stored, price] : cases)
        EXPECT_EQ(rush_price(item, stored), price) << item << " with " << stored;
}

TEST_F(CityWindow, BuyingNeedsGoldOrderAndConsent)
{
    city().production = UnitTypeId::Militia;
    unit_types[UnitTypeId::Militia].cost = 1;
    // One short of the price: 10 shields missing and none stored cost 50.
    nations[human].treasury = 49;
    open_city_window(home);
    reply("COMPLETE0");
    click(city_win().buy_button);

    nations[human].treasury = 50;
    city().flags.set(CityFlag::Disorder);
    reply("COMPLETE2");
    click(city_win().buy_button);

    city().flags.clear(CityFlag::Disorder);
    // Accepting the popup without choosing an option must not buy. Only option 0 spends the gold
    // and fills the box to the full 10 shields.
    reply("COMPLETE1");
    click(city_win().buy_button);
    EXPECT_EQ(nations[human].treasury, 50);
    reply("COMPLETE1", 0);
    click(city_win().buy_button);
    EXPECT_EQ(nations[human].treasury, 0);
    EXPECT_EQ(city().shield_box, 10);
}

TEST_F(CityWindow, ChangingToAnotherKindOfItemWarnsOfTheLoss)
{
    // The list numbers all the unit slots first and the improvements after them.
    constexpr int barracks_option = unit_type_slots + ImprovementId::Barracks;
    improvements[ImprovementId::Barracks].prereq = AdvanceId::None;
    cosmic.change_penalty = 50;
    city().production = UnitTypeId::Militia;
    city().shield_box = 8;
    nations[human].units_in_production[UnitTypeId::Militia] = 1;
    open_city_window(home);

    reply("PRODUCTION", barracks_option);
    // Option 0 backs out, so both the item and the 8 shields must survive. Option 1, below, goes
    // ahead and loses half of them, leaving 4.
    reply("PRODCHANGE", 0);
    click(city_win().change_button);
    EXPECT_EQ(city().production, UnitTypeId::Militia);
    EXPECT_EQ(city().shield_box, 8);

    // Looking an item up comes back to the list with that item selected.
    reply("PRODUCTION", barracks_option, first_extra_button + 1);
    reply("PRODUCTION");
    reply("PRODCHANGE", 1);
    click_spot(CitySpot::Production, 0);
    EXPECT_EQ(city().production, improvement_item(ImprovementId::Barracks));
    EXPECT_EQ(city().shield_box, 4);
    EXPECT_EQ(nations[human].units_in_production[UnitTypeId::Militia], 0);
}

TEST_F(CityWindow, AGovernorIsAppointedBesideTheAdvisers)
{
    game.options.set(GameOption::Advice);
    open_city_window(home);
    reply("PRODUCTION", {}, first_extra_button);
    reply("AUTOMODE", 2);
    click(city_win().change_button);
    EXPECT_TRUE(city().flags.has_all({CityFlag::AutoBuild, CityFlag::AutoBuildDomestic}));
    EXPECT_FALSE(city().flags.has(CityFlag::AutoBuildMilitary));

    // The question opens on the military governor.
    reply("PRODUCTION", {}, first_extra_button);
    reply("AUTOMODE");
    click(city_win().change_button);
    // The new governor replaces the old one, so the domestic flag set above has to be gone.
    EXPECT_TRUE(city().flags.has_all({CityFlag::AutoBuild, CityFlag::AutoBuildMilitary}));
    EXPECT_FALSE(city().flags.has(CityFlag::AutoBuildDomestic));
}

TEST_F(CityWindow, OneBuildingATurnCanBeSoldButNoPalaceOrWonder)
{
    for (const int building : {ImprovementId::Palace, ImprovementId::Barracks, ImprovementId::Shrine})
        set_city_improvement(home, building, true);
    game.wonder_city[WonderId::Delight] = wrap_i16(home);
    improvements[ImprovementId::Shrine].cost = 4;
    nations[human].treasury = 0;
    open_city_window(home);

    // One answer serves both clicks, so just one of them may open a popup; the other must be
    // ignored. Row 0 is the palace and row 3 the wonder, listed after the three buildings.
    reply("CANTHOCKTHIS");
    click_spot(CitySpot::ImprovementRow, 0);
    click_spot(CitySpot::ImprovementRow, 3);
    // Spots are numbered by the row on screen and the scroll is added to that, so row 1 is now
    // item 2, the shrine. It sells for 4 x 10 = 40 gold.
    city_win().improvement_scroll = 1;
    reply("HOCKTHIS", 0);
    click_spot(CitySpot::ImprovementRow, 1);
    EXPECT_FALSE(city_has_improvement(home, ImprovementId::Shrine));
    EXPECT_EQ(nations[human].treasury, 40);
    reply("ALREADYSOLD");
    click_spot(CitySpot::ImprovementRow, 0);
}

TEST_F(CityWindow, Renaming)
{
    open_city_window(home);
    // Queued ahead of the reply, so the typing is done before OK is clicked. End puts the caret
    // after "Middle"; the 21 letters that result are cut to 15, the last of them a space.
    headless::when_idle([] {
        headless::tap(host::Key::End);
        headless::type("sborough on Sea");
    });
    reply("RENAMECITY");
    click(city_win().rename_button);
    EXPECT_EQ(city().name.view(), "Middlesborough ");
}

TEST_F(CityWindow, ANameIsCutToFifteenLettersAndKeptWhenNoneIsTyped)
{
    struct Typist : Dialogs {
        std::optional<std::string> typed;
        std::optional<std::string> ask_text(std::string_view, int, std::string_view default_text) override
        {
            return typed.value_or(std::string(default_text));
        }
    } typist;
    outside.dialogs = &typist;
    open_city_window(home);
    // What a question without its text leaves: the default, which is the name as it stands.
    click(city_win().rename_button);
    EXPECT_EQ(city().name.view(), "Middle");
    typist.typed = std::string(79, 'x');
    click(city_win().rename_button);
    EXPECT_EQ(city().name.view(), std::string(15, 'x'));
    // The typist is a local object, so the pointer must be put back before it goes out of scope.
    outside.dialogs = &popups;
}

TEST_F(CityWindow, AHitMapColourOfNoCornerMeansTheSquareItself)
{
    constexpr Point north_west{-1, -1};
    const int square =
        static_cast<int>(std::find(radius_offsets.begin(), radius_offsets.end(), north_west) - radius_offsets.begin());
    open_city_window(home);
    int worked = 0;
    // Looks for a worked square other than the one under test, so that there is a worker to free
    // even if the north-west square is idle.
    while (worked == square || !is_tile_worked(home, worked))
        ++worked;
    // Frees a worker, who may then be sent anywhere.
    click_square(is_tile_worked(home, square) ? north_west : radius_offsets[worked]);
    ASSERT_FALSE(is_tile_worked(home, square));

    // The top-left pixel of a cell belongs to the neighbour at the north-west, unless the hit map says otherwise.
    city_win().tile_hit_map.FillClip(Colour::first_picture_colour + 15 * 16);
    const TileMetrics tile = city_win().tile();
    // One whole tile in from the map's corner is the first pixel of the north-west square's cell.
    // With every pixel of the hit map matching no corner, the click must count for that square and
    // not for its neighbour.
    click(spot(CitySpot::RadiusMap).top_left() + Point{tile.tile_w, tile.tile_h});
    EXPECT_TRUE(is_tile_worked(home, square));
}

TEST_F(CityWindow, ASmallMapTallerThanThePanelStillShowsEverySquare)
{
    world_map.width = 44;
    world_map.height = 400;
    // Follows the new width and height because the map is laid out from them.
    allocate_map();
    game.reveal_all = true;
    open_city_window(home);
    click(city_win().map_button);
    const Rect& panel = city_win().regions.panel;
    // One pixel for each square, the map centred across and cut at the panel's foot.
    const Point centre = QXClientToScreen(city_win(), panel.centre());
    EXPECT_EQ(headless::pixel_at(centre), Colour::Ocean);
    const Point below = QXClientToScreen(city_win(), {panel.centre().x, panel.bottom + 1});
    EXPECT_NE(headless::pixel_at(below), Colour::Ocean);
}

TEST_F(CityWindow, TheBackRowsOfAGarrisonStandOverTheFrontRowsAndTheirHomeCities)
{
    const auto garrison = [this](int count) {
        // Called again with the same count this places nobody and only redraws, so the picture
        // taken after the renaming differs from the first by the name alone.
        while (stack_size(first_unit_at(site.x, site.y)) < count)
            place_unit(count % 2 ? UnitTypeId::Riders : UnitTypeId::Musketeers, human, site.x, site.y, home);
        redraw_city_window();
        std::vector<int> pixels;
        const Rect& panel = city_win().regions.panel;
        for (int y = panel.top; y < panel.bottom; ++y) {
            for (int x = panel.left; x < panel.right; ++x)
                pixels.push_back(city_win().GetPixel(x, y));
        }
        return pixels;
    };
    place_unit(UnitTypeId::Riders, human, site.x, site.y, home);
    open_city_window(home);
    const int top = spot(CitySpot::UnitInCity, 0).top;
    int columns = 0;
    // Counts the places that share the first one's top edge. Only one unit is present, so this
    // relies on empty places having spots too, as spot() throws on a missing one.
    while (spot(CitySpot::UnitInCity, columns).top == top)
        ++columns;

    const std::vector<int> front_rows = garrison(2 * columns);
    city().name = "Wyvern";
    const std::vector<int> renamed = garrison(2 * columns);
    city().name = "Middle";
    const std::vector<int> all_rows = garrison(4 * columns - 2);
    int lettering = 0;
    int hidden = 0;
    for (std::size_t pixel = 0; pixel < front_rows.size(); ++pixel) {
        const int ink = front_rows[pixel];
        // A pixel is lettering if the renaming changed it and it had one of the two colours of the
        // name. It counts as hidden if the full garrison shows another colour there.
        if (ink != renamed[pixel] && (ink == Colour::Black || ink == CityColour::HomeCityShadow)) {
            ++lettering;
            hidden += all_rows[pixel] != ink;
        }
    }
    // The back rows are drawn after the front rows, names and all, so they stand over part of the lettering.
    EXPECT_GT(lettering, 0);
    EXPECT_GT(hidden, 0);
}

TEST_F(CityWindow, UnitsTakeOrdersEvenAfterAnotherHasDied)
{
    // Placed first, so it is unit 0. Deleting it while the window is open moves the riders from 1
    // to 0 and the spearmen from 2 to 1, and the spots must still reach the right units.
    const int stranger = place_unit(UnitTypeId::Militia, rival, 60, 10);
    place_unit(UnitTypeId::Riders, human, 30, 20, home);
    place_unit(UnitTypeId::Spearmen, human, site.x, site.y);
    unit_types[UnitTypeId::Spearmen].cost = 3;
    open_city_window(home);
    delete_unit(stranger);

    reply("CHILDCLICK", 3);
    click_spot(CitySpot::SupportedUnit, 0);
    EXPECT_EQ(units[0].orders, UnitOrder::GoTo);
    EXPECT_EQ((Point{units[0].goto_x, units[0].goto_y}), site);

    for (const int order : {3, 5}) {
        reply("UNITOPTIONS", order);
        click_spot(CitySpot::UnitInCity, 0);
    }
    EXPECT_EQ(units[1].orders, UnitOrder::Fortify);
    EXPECT_EQ(units[1].home(), home);
    // Disbanding adds half the unit's cost to the box: 3 x 10 / 2 = 15.
    reply("UNITOPTIONS", 7);
    click_spot(CitySpot::UnitInCity, 0);
    EXPECT_EQ(game.unit_count, 1);
    EXPECT_EQ(city().shield_box, 15);
}

TEST_F(CityWindow, TheArrowsPageThroughOwnCitiesByName)
{
    const int last = found("zenith", {30, 10});
    const int foreign = found("Near", {40, 10}, 1, rival);
    const int first = found("abbey", {50, 10});
    open_city_window(home);
    // The order ignores case and wraps round: abbey, Middle, zenith. The rival's "Near" would fall
    // between the last two and must be skipped.
    for (const int expected : {last, first, home}) {
        click(city_win().next_button);
        EXPECT_EQ(shown_city(), expected);
    }
    for (const int expected : {first, last}) {
        click(city_win().previous_button);
        EXPECT_EQ(shown_city(), expected);
    }
    // Gives the rival a second city to page to, so staying on the first shows that the arrow is
    // dead there. No answer is queued, so buying must open no popup either.
    found("Other", {60, 10}, 1, rival);
    open_city_window(foreign);
    click(city_win().next_button);
    click(city_win().buy_button);
    EXPECT_EQ(shown_city(), foreign);
}

TEST_F(CityWindow, ItFollowsItsCityWhenAnotherIsDeleted)
{
    open_city_window(found("Later", {40, 20}));
    // The window shows city 1. Deleting city 0 moves that city down to index 0, so the window must
    // stay open and follow it.
    close_city_window_if_showing(home);
    EXPECT_EQ(shown_city(), 0);
    close_city_window_if_showing(0);
    EXPECT_FALSE(is_city_window_shown());
}

TEST_F(CityWindow, AVisitLeavesTheWindowAsItFoundIt)
{
    for (const bool was_open : {false, true}) {
        if (was_open)
            open_city_window(home);
        city_calc.city_stats_on = true;
        begin_modal_city_window();
        // The click and the answer are queued first because the visit is played out inside the
        // calls below.
        headless::when_idle(
            [] { headless::click(QXClientToScreen(city_win(), city_win().next_button.rect.centre())); });
        reply(was_open ? "CITYMODAL2" : "CITYMODAL1", {}, 1);
        open_city_window(home);
        end_modal_city_window();
        city_calc.city_stats_on = false;
        EXPECT_EQ(is_city_window_shown(), was_open);
    }
}

} // namespace
} // namespace qor
