#include "host/clock.h"
#include "map_fixture.h"
#include "model/nations/nation_texts.h"
#include "model/text/labels.h"
#include "model/units/stacks.h"
#include "shell/map/draw_pieces.h"
#include "shell/map/draw_tile.h"
#include "shell/map/map_animation.h"

#include <algorithm>

namespace qor {
namespace {

using MapView = test::MapTest;

TEST_F(MapView, EverySquareIsFoundUnderItsOwnCentreAtEveryZoom)
{
    open_windows();
    for (int zoom = -6; zoom <= max_map_zoom; ++zoom) {
        view.state().zoom = wrap_i16(zoom);
        view.centre_on(1, 19);
        EXPECT_EQ((view.left_x + view.top_y) & 1, 0);
        for (const auto [x, y, direction] : neighbours_and_centre(1, 19)) {
            const Point centre = view.tile_to_pixel(x, y) + Point{view.half_w, view.half_h};
            EXPECT_EQ(view.pixel_to_tile(centre), (Point{x, y})) << zoom << " " << direction;
        }
    }
    EXPECT_FALSE(view.pixel_to_tile({0, 0}));
}

TEST_F(MapView, ADamagedZoomIsClampedAndAMarginClickFindsNoWildSquare)
{
    game.rule_flags.set(RuleFlag::FlatWorld);
    open_windows();
    view.state().zoom = -8;
    view.redraw(human, true);
    EXPECT_EQ(view.state().zoom, min_map_zoom);
    EXPECT_EQ(view.cols, 40);
    EXPECT_EQ(view.margin_x, (view.client_width - 320) / 2);
    const Point square = view.pixel_to_tile(view.client_rect.top_left()).value();
    EXPECT_FALSE(is_on_map(square.x, square.y));
    EXPECT_FALSE(view.scroll_to_show(0, 0));
}

TEST_F(MapView, ViewsFollowOnlyTheMovesTheyAreSetTo)
{
    open_windows();
    EXPECT_FALSE(bring_tile_into_view(42, 20, human));
    view.state().follow_mode = FollowMode::OwnMoves;
    EXPECT_FALSE(bring_tile_into_view(0, 20, rival));
    EXPECT_TRUE(bring_tile_into_view(0, 20, human));
    EXPECT_TRUE(view.is_tile_visible(78, 20) && view.is_tile_visible(2, 20));
    EXPECT_FALSE(bring_tile_into_view(2, 20, human)) << "just past the seam";
}

TEST_F(MapView, CoastQuartersHoldTheirThreeNeighboursClockwise)
{
    paint_terrain(Terrain::Ocean, 10, 10, 10, 10);
    EXPECT_EQ(coast_quarters(10, 10).coast_index, (std::array{7, 7, 7, 7}));
    paint_terrain(Terrain::Ocean, 0, 0, 30, 30);
    EXPECT_EQ(coast_quarters(10, 0).coast_index, (std::array{7, 1, 0, 4}));
    paint_terrain(Terrain::Desert, 12, 10, 12, 10);
    EXPECT_EQ(coast_quarters(10, 10).coast_index, (std::array{0, 2, 0, 0}));
    EXPECT_EQ(coast_quarters(10, 10).land_count, 1);
}

TEST_F(MapView, RedrawingAnAreaGivesWhatAFullRedrawGives)
{
    explore_all();
    place_city(human, 41, 21, 5);
    place_unit(UnitTypeId::Militia, human, 40, 22);
    open_windows();
    for (const int zoom : {0, 2, 8}) {
        view.set_zoom(zoom);
        const auto before = pixels_of(view);
        paint_terrain(zoom == 2 ? Terrain::Ocean : Terrain::Mountains, 40, 20, 40, 20);
        redraw_map_around(40, 20);
        const auto patched = pixels_of(view);
        view.redraw(human, true);
        EXPECT_TRUE(patched != before) << zoom;
        EXPECT_TRUE(patched == pixels_of(view)) << zoom;
    }
}

TEST_F(MapView, TheViewerIsShownOnlyWhatItKnows)
{
    explore_all();
    open_windows();
    const auto known = pixels_of(view);
    const auto changed = [&] {
        view.redraw(human, true);
        return pixels_of(view) != known;
    };

    set_tile_improvements(40, 20, TileFlag::Road, true);
    const int stranger = place_unit(UnitTypeId::Militia, rival, 42, 20);
    EXPECT_FALSE(changed());
    units[stranger].seen_by.set(human);
    EXPECT_TRUE(changed());

    const int city = place_city(rival, 44, 20);
    cities[city].known_by.set(human);
    cities[city].size_seen[human] = 0;
    EXPECT_FALSE(viewer_sees_city(city));
    EXPECT_EQ(overview_square_colour(44, 20), nation_colours[rival].border);
    cities[city].size_seen[human] = 1;
    EXPECT_TRUE(viewer_sees_city(city));
}

TEST_F(MapView, AStackShowsItsActiveUnitThenAircraftButNoneInAnAirbase)
{
    const int militia = place_unit(UnitTypeId::Militia, human, 10, 10);
    const int fighter = place_unit(UnitTypeId::Fighter, human, 10, 10);
    EXPECT_EQ(top_unit_of_stack(militia), fighter);
    game.active_unit = wrap_i16(militia);
    EXPECT_EQ(top_unit_of_stack(fighter), militia);
    set_tile_improvements(10, 10, airbase_flags, true);
    move_unit_to(militia, 12, 10);
    EXPECT_EQ(top_unit_of_stack(fighter), none);
    move_unit_to_point(fighter, off_map);
    EXPECT_EQ(top_unit_of_stack(fighter), fighter);
}

TEST_F(MapView, TheHealthBarShrinksAndChangesColour)
{
    const int unit = place_unit(UnitTypeId::Militia, human, 10, 10);
    unit_types[UnitTypeId::Militia].hit_points = 30;
    art_sprites.unit_sprites[UnitTypeId::Militia].Clear();
    const auto bar_length = [&](int damage, int colour) {
        GRPort port(100, 100);
        units[unit].damage = wrap_u8(damage);
        draw_unit(port, unit, UnitDrawFlag::HealthBar, 10, 10, normal_zoom);
        const auto pixels = pixels_of(port);
        return std::count(pixels.begin(), pixels.end(), colour) / 3;
    };
    EXPECT_EQ(bar_length(0, Colour::HealthGood), 12);
    EXPECT_EQ(bar_length(10, Colour::HealthFair), 8);
    EXPECT_EQ(bar_length(20, Colour::HealthPoor), 4);
}

TEST_F(MapView, OnlyAUnitThatSharesItsSquareGetsASecondShield)
{
    const int unit = place_unit(UnitTypeId::Militia, human, 10, 10);
    art_sprites.unit_sprites[UnitTypeId::Militia].Clear();
    const auto drawn = [&](UnitDrawFlags flags, int zoom) {
        GRPort port(100, 100);
        draw_unit(port, unit, flags, 10, 10, zoom);
        return pixels_of(port);
    };
    const auto shadow = [&](int zoom) {
        const auto pixels = drawn(UnitDrawFlag::StackShield, zoom);
        return std::count(pixels.begin(), pixels.end(), Colour::grey(5));
    };
    EXPECT_TRUE(drawn(UnitDrawFlag::StackShield, normal_zoom) == drawn({}, normal_zoom));
    const auto lone_shadow = std::pair{shadow(-3), shadow(-2)};

    place_unit(UnitTypeId::Militia, human, 10, 10);
    EXPECT_TRUE(drawn(UnitDrawFlag::StackShield, normal_zoom) != drawn({}, normal_zoom));
    // Close to the first shield its shadow would only smudge it.
    EXPECT_EQ(shadow(-3), lone_shadow.first);
    EXPECT_GT(shadow(-2), lone_shadow.second);
}

TEST_F(MapView, ACityHidesItsUnitsButTheOneAwaitingOrders)
{
    explore_all();
    place_city(human, 40, 20);
    const int unit = place_unit(UnitTypeId::Militia, human, 40, 20);
    game.active_unit = wrap_i16(unit);
    cursor_x = 40;
    cursor_y = 20;
    open_windows();
    const auto city = [&] {
        view.redraw(human, true);
        return pixels_of(view);
    };
    // Only the flag tells of the unit.
    const auto garrisoned = city();
    awaiting_orders = true;
    blink_phase = false;
    EXPECT_TRUE(city() != garrisoned);
    units[unit].orders = UnitOrder::Fortified;
    EXPECT_TRUE(city() == garrisoned);
}

TEST_F(MapView, DamagedRecordsAreSkipped)
{
    game.reveal_all = 1;
    tile_at(40, 20).terrain = 15;
    units[place_unit(UnitTypeId::Militia, human, 42, 20)].type = 200;
    place_city(human, 38, 20);
    nation_names[human].city_style = 99;
    game.active_unit = 1000;
    cursor_x = -7;
    open_windows();
    EXPECT_NE(view.GetPixel(view.client_x, view.client_y), 0);
}

TEST_F(MapView, ASlideTakesItsTimeAndLeavesThePortClean)
{
    explore_all();
    open_windows();
    const auto clean = pixels_of(view);
    for (const auto& [type, waits] : {std::pair{UnitTypeId::Militia, 16}, {UnitTypeId::Fighter, 8}}) {
        const int unit = place_unit(type, human, 40, 20);
        move_unit_to_point(unit, off_map);
        const auto start = host::clock_reading();
        animate_unit_move(unit, 40, 20, Direction::SouthEast);
        EXPECT_NEAR(host::clock_reading() - start, waits * 15, waits);
        EXPECT_TRUE(pixels_of(view) == clean);
    }
    EXPECT_TRUE(animate_explosion(40, 20));
    EXPECT_FALSE(animate_explosion(0, 20));
    animate_nuclear_blast(40, 20);
    EXPECT_TRUE(pixels_of(view) == clean);
}

TEST_F(MapView, TheActiveUnitBlinksWhileOrdersAreAwaited)
{
    explore_all();
    game.active_unit = wrap_i16(place_unit(UnitTypeId::Militia, human, 40, 20));
    cursor_x = 40;
    cursor_y = 20;
    open_windows();
    const auto shown = pixels_of(view);
    const auto shown_after_tick = [&] {
        host::headless::advance_clock(150);
        QXPumpAll();
        return pixels_of(view) == shown;
    };
    EXPECT_TRUE(shown_after_tick());
    awaiting_orders = true;
    EXPECT_FALSE(shown_after_tick());
    EXPECT_TRUE(shown_after_tick());
}

TEST_F(MapView, TheOverviewCentresTheMainViewAndOpensOthers)
{
    open_windows();
    const std::string plain = std::string(nation_adjective(human)) + " " + label_text(Label::MapTitle);
    EXPECT_EQ(view.title, plain);
    click(overview_window, overview_square_to_pixel(11, 9));
    EXPECT_EQ(view.state().centre_x, 11);
    EXPECT_EQ(view.state().centre_y, 9);

    click(overview_window, overview_square_to_pixel(20, 30), host::Key::RightButton);
    MapWin& extra = map_views[1];
    ASSERT_TRUE(extra.is_open());
    EXPECT_EQ(extra.state().centre_y, 30);
    EXPECT_EQ(view.title, plain + ": " + label_text(Label::FirstFollowMode + FollowMode::AllMoves));

    click(extra, extra.title_button_rect(1).centre());
    EXPECT_EQ(extra.zoom(), 1);
    click(extra, extra.title_button_rect(0).centre());
    EXPECT_FALSE(extra.is_open() || extra.has_window());
    EXPECT_EQ(view.title, plain);
}

class WideMapView : public test::MapTest {
protected:
    WideMapView() : MapTest({1280, 800}) {}
};

/// A wide screen gets a closer map and a wider overview; the status window takes the room below the overview.
void expect_default_places(MapWin& view, int zoom, int overview_width)
{
    EXPECT_EQ(view.zoom(), zoom);
    EXPECT_EQ(overview_window.client_rect.width(), overview_width);
    const Rect overview = QXGetWindowRect(overview_window);
    const Rect status = QXGetWindowRect(status_window);
    EXPECT_EQ(status.left, overview.left);
    EXPECT_EQ(status.width(), overview.width());
    EXPECT_EQ(window_layout.status.top, window_layout.overview.bottom);
    EXPECT_EQ(QXGetWindowRect(view).right, overview.left);
}

TEST_F(MapView, ANewGameTakesTheDefaultPlaces)
{
    open_windows();
    expect_default_places(view, normal_zoom, 160);
}

TEST_F(WideMapView, ANewGameTakesTheDefaultPlaces)
{
    open_windows();
    expect_default_places(view, 2, 240);
}

TEST_F(MapView, AResumedGameGetsItsWindowsBackUnchanged)
{
    open_windows();
    create_map_view_window(map_views[3]);
    map_views[3].set_zoom(-2);
    QXMoveWindow(map_views[3], {30, 70});
    const WindowLayout saved = window_layout;
    const Rect place = QXGetWindowRect(map_views[3]);
    close_windows();

    resume_nation = human;
    window_layout.valid = 1;
    open_windows();
    EXPECT_EQ(open_views().size(), 2U);
    EXPECT_EQ(map_views[3].zoom(), -2);
    EXPECT_EQ(QXGetWindowRect(map_views[3]), place);
    EXPECT_EQ(window_layout.map_views, saved.map_views);
    EXPECT_EQ(window_layout.status, saved.status);
}

} // namespace
} // namespace qor
