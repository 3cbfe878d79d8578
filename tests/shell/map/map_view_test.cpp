/*
 * Tests the map, overview and status windows mostly by their pixels: a test draws, keeps a copy
 * from pixels_of, changes the game or calls a drawing function, and compares. Because a view draws
 * what its nation knows, tests call explore_all or update_tile_memory after changing squares that
 * should be visible. Others check the geometry between squares and pixels, which view follows
 * which move, and how windows are placed and restored. The last group swaps the art for coloured
 * marks, so that single layers can be told apart.
 */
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
        // Written straight into the state; centre_on then works with this zoom.
        view.state().zoom = wrap_i16(zoom);
        view.centre_on(1, 19);
        // A square's x and y add up to an even number, so the view's corner has to keep that
        // parity.
        EXPECT_EQ((view.left_x + view.top_y) & 1, 0);
        // Column 1 lies next to the seam, so the western neighbours are reached across it.
        for (const auto [x, y, direction] : neighbours_and_centre(1, 19)) {
            // tile_to_pixel gives the corner of the cell, and half its size leads to the middle of
            // the diamond.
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
    // One step below the lowest zoom, as a damaged saved game might hold it; redraw has to correct
    // it before it computes any sizes.
    view.state().zoom = -8;
    view.redraw(human, true);
    EXPECT_EQ(view.state().zoom, min_map_zoom);
    EXPECT_EQ(view.cols, 40);
    // At the lowest zoom the 40 columns take 320 pixels, and the rest is split between the two
    // sides.
    EXPECT_EQ(view.margin_x, (view.client_width - 320) / 2);
    const Point square = view.pixel_to_tile(view.client_rect.top_left()).value();
    // A click in the margin still yields a square, so callers have to check that it is on the map.
    EXPECT_FALSE(is_on_map(square.x, square.y));
    // The whole flat world fits in the window, so there is nothing to scroll to.
    EXPECT_FALSE(view.scroll_to_show(0, 0));
}

TEST_F(MapView, ViewsFollowOnlyTheMovesTheyAreSetTo)
{
    open_windows();
    // Until a follow mode is set, the view does not react to a move outside it.
    EXPECT_FALSE(bring_tile_into_view(42, 20, human));
    view.state().follow_mode = FollowMode::OwnMoves;
    EXPECT_FALSE(bring_tile_into_view(0, 20, rival));
    EXPECT_TRUE(bring_tile_into_view(0, 20, human));
    // Centred on column 0, the view shows both sides of the seam.
    EXPECT_TRUE(view.is_tile_visible(78, 20) && view.is_tile_visible(2, 20));
    // Already in view across the seam, so no scrolling is needed; a plain difference of columns
    // would get this wrong.
    EXPECT_FALSE(bring_tile_into_view(2, 20, human)) << "just past the seam";
}

TEST_F(MapView, CoastQuartersHoldTheirThreeNeighboursClockwise)
{
    paint_terrain(Terrain::Ocean, 10, 10, 10, 10);
    // One sea square amid land: each quarter has land on all three sides, and the bits 1, 2 and 4
    // add up to 7.
    EXPECT_EQ(coast_quarters(10, 10).coast_index, (std::array{7, 7, 7, 7}));
    paint_terrain(Terrain::Ocean, 0, 0, 30, 30);
    // Beyond the top edge counts as land. The top quarter has all three neighbours there, 7; the
    // right one has only the north-east, its first, 1; the left one only the north-west, its last,
    // 4.
    EXPECT_EQ(coast_quarters(10, 0).coast_index, (std::array{7, 1, 0, 4}));
    paint_terrain(Terrain::Desert, 12, 10, 12, 10);
    // Land to the east is the middle neighbour of the right quarter alone, so just that entry is
    // 2.
    EXPECT_EQ(coast_quarters(10, 10).coast_index, (std::array{0, 2, 0, 0}));
    EXPECT_EQ(coast_quarters(10, 10).land_count, 1);
}

TEST_F(MapView, RedrawingAnAreaGivesWhatAFullRedrawGives)
{
    explore_all();
    // The city and the unit stand beside the square that changes, so a patch that redraws too
    // little or in the wrong order would cut into them.
    place_city(human, 41, 21, 5);
    place_unit(UnitTypeId::Militia, human, 40, 22);
    open_windows();
    for (const int zoom : {0, 2, 8}) {
        view.set_zoom(zoom);
        const auto before = pixels_of(view);
        // Mountains, then ocean, then mountains again, so each pass really changes the square.
        paint_terrain(zoom == 2 ? Terrain::Ocean : Terrain::Mountains, 40, 20, 40, 20);
        redraw_map_around(40, 20);
        const auto patched = pixels_of(view);
        view.redraw(human, true);
        // Guards the comparison below: a patch that drew nothing must not pass.
        EXPECT_TRUE(patched != before) << zoom;
        EXPECT_TRUE(patched == pixels_of(view)) << zoom;
    }
}

TEST_F(MapView, TheViewerIsShownOnlyWhatItKnows)
{
    explore_all();
    open_windows();
    const auto known = pixels_of(view);
    // Redraws before comparing, with the picture from before the changes as the yardstick
    // throughout.
    const auto changed = [&] {
        view.redraw(human, true);
        return pixels_of(view) != known;
    };

    // The memory is not updated, so the new road stays unknown to the viewer although the square
    // was explored.
    set_tile_improvements(40, 20, TileFlag::Road, true);
    const int stranger = place_unit(UnitTypeId::Militia, rival, 42, 20);
    EXPECT_FALSE(changed());
    units[stranger].seen_by.set(human);
    EXPECT_TRUE(changed());

    const int city = place_city(rival, 44, 20);
    cities[city].known_by.set(human);
    // Being known is not enough: while the size last seen is 0, the city is not shown.
    cities[city].size_seen[human] = 0;
    EXPECT_FALSE(viewer_sees_city(city));
    // The overview still colours the square for its owner.
    EXPECT_EQ(overview_square_colour(44, 20), nation_colours[rival].border);
    cities[city].size_seen[human] = 1;
    EXPECT_TRUE(viewer_sees_city(city));
}

TEST_F(MapView, AStackShowsItsActiveUnitThenAircraftButNoneInAnAirbase)
{
    const int militia = place_unit(UnitTypeId::Militia, human, 10, 10);
    const int fighter = place_unit(UnitTypeId::Fighter, human, 10, 10);
    // Asked about either unit, the stack answers with the one to show. The fighter comes before
    // the militia until the militia is the active unit.
    EXPECT_EQ(top_unit_of_stack(militia), fighter);
    game.active_unit = wrap_i16(militia);
    EXPECT_EQ(top_unit_of_stack(fighter), militia);
    set_tile_improvements(10, 10, airbase_flags, true);
    // The active unit leaves, and an aircraft alone in an airbase gives none.
    move_unit_to(militia, 12, 10);
    EXPECT_EQ(top_unit_of_stack(fighter), none);
    // Off the map there is no airbase to hide it, so the fighter is its own top unit again.
    move_unit_to_point(fighter, off_map);
    EXPECT_EQ(top_unit_of_stack(fighter), fighter);
}

TEST_F(MapView, TheHealthBarShrinksAndChangesColour)
{
    const int unit = place_unit(UnitTypeId::Militia, human, 10, 10);
    unit_types[UnitTypeId::Militia].hit_points = 30;
    // Without its picture the unit adds no pixels that could be counted as part of the bar.
    art_sprites.unit_sprites[UnitTypeId::Militia].Clear();
    const auto bar_length = [&](int damage, int colour) {
        GRPort port(100, 100);
        units[unit].damage = wrap_u8(damage);
        draw_unit(port, unit, UnitDrawFlag::HealthBar, 10, 10, normal_zoom);
        const auto pixels = pixels_of(port);
        // The bar is three rows high, so a third of the coloured pixels is its length. Of 12
        // pixels for 30 hit points, 10 damage leaves 12 * 20 / 30 = 8, and 20 damage leaves 4.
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
    // The flag alone changes nothing while no other unit shares the square.
    EXPECT_TRUE(drawn(UnitDrawFlag::StackShield, normal_zoom) == drawn({}, normal_zoom));
    // Counted before the second unit arrives, because this grey may already occur in the drawing
    // of a lone unit.
    const auto lone_shadow = std::pair{shadow(-3), shadow(-2)};

    place_unit(UnitTypeId::Militia, human, 10, 10);
    EXPECT_TRUE(drawn(UnitDrawFlag::StackShield, normal_zoom) != drawn({}, normal_zoom));
    // Close to the first shield its shadow would only smudge it.
    EXPECT_EQ(shadow(-3), lone_shadow.first);
    // At -2 the second shield's shadow adds pixels of this grey; at -3 the count stays as it was.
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
    // Gives the current picture of the whole view, so a difference can only come from what was
    // changed between two calls.
    const auto city = [&] {
        view.redraw(human, true);
        return pixels_of(view);
    };
    // Only the flag tells of the unit.
    const auto garrisoned = city();
    awaiting_orders = true;
    // This is the phase in which the blinking unit is visible.
    blink_phase = false;
    EXPECT_TRUE(city() != garrisoned);
    // A fortified unit is not waiting for orders, so the city covers it again although both flags
    // above still stand.
    units[unit].orders = UnitOrder::Fortified;
    EXPECT_TRUE(city() == garrisoned);
}

TEST_F(MapView, DamagedRecordsAreSkipped)
{
    // Reveals the map, so that the broken square, unit and city are really drawn and not skipped
    // as unknown.
    game.reveal_all = 1;
    tile_at(40, 20).terrain = 15;
    units[place_unit(UnitTypeId::Militia, human, 42, 20)].type = 200;
    place_city(human, 38, 20);
    nation_names[human].city_style = 99;
    game.active_unit = 1000;
    cursor_x = -7;
    open_windows();
    // The corner pixel shows that drawing went through to the end with all the bad numbers in
    // place.
    EXPECT_NE(view.GetPixel(view.client_x, view.client_y), 0);
}

TEST_F(MapView, ASlideTakesItsTimeAndLeavesThePortClean)
{
    explore_all();
    open_windows();
    const auto clean = pixels_of(view);
    // The militia takes 16 waits and the fighter 8. At 15 clock units each that makes 240 and 120,
    // with one unit of slack per wait.
    for (const auto& [type, waits] : {std::pair{UnitTypeId::Militia, 16}, {UnitTypeId::Fighter, 8}}) {
        const int unit = place_unit(type, human, 40, 20);
        // Taken off the map first, so that once the slide is over nothing of the unit remains and
        // the picture can equal the clean one.
        move_unit_to_point(unit, off_map);
        const auto start = host::clock_reading();
        animate_unit_move(unit, 40, 20, Direction::SouthEast);
        EXPECT_NEAR(host::clock_reading() - start, waits * 15, waits);
        EXPECT_TRUE(pixels_of(view) == clean);
    }
    EXPECT_TRUE(animate_explosion(40, 20));
    // This square is outside the view, so nothing is shown and the call says so.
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
        // The clock moves only when told to, so each call stands for one tick, and the pump lets
        // the timer act on it.
        host::headless::advance_clock(150);
        QXPumpAll();
        return pixels_of(view) == shown;
    };
    EXPECT_TRUE(shown_after_tick());
    awaiting_orders = true;
    // The first tick hides the unit and the next one shows it again.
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
    // An ASSERT, since the rest of the test works on this window.
    ASSERT_TRUE(extra.is_open());
    EXPECT_EQ(extra.state().centre_y, 30);
    // With a second view open, the main title also names its follow mode; it returns to the plain
    // form when the other view closes.
    EXPECT_EQ(view.title, plain + ": " + label_text(Label::FirstFollowMode + FollowMode::AllMoves));

    // Button 1 zooms in by one step and button 0 closes the view.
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
    // The status window stands directly below the overview with the same width, and the map ends
    // where they begin.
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
    // Slot 3 is opened while 1 and 2 stay closed, so a layout restored by order and not by slot
    // would be noticed.
    create_map_view_window(map_views[3]);
    map_views[3].set_zoom(-2);
    QXMoveWindow(map_views[3], {30, 70});
    // Copied before closing, so that it can be compared with the layout after the resumed game has
    // opened its windows.
    const WindowLayout saved = window_layout;
    const Rect place = QXGetWindowRect(map_views[3]);
    close_windows();

    resume_nation = human;
    // Both settings have to be in place before open_windows, which then restores the saved places
    // instead of the default ones.
    window_layout.valid = 1;
    open_windows();
    EXPECT_EQ(open_views().size(), 2U);
    EXPECT_EQ(map_views[3].zoom(), -2);
    EXPECT_EQ(QXGetWindowRect(map_views[3]), place);
    EXPECT_EQ(window_layout.map_views, saved.map_views);
    EXPECT_EQ(window_layout.status, saved.status);
}

/// Each layer of a square marks pixels of the top row with a colour of its own, so that a test reads what was drawn,
/// and where two layers mark the same pixel, which came last.
class TileLayers : public test::MapTest {
protected:
    static constexpr int road = 60;
    static constexpr int rail = 61;
    static constexpr int farmland = 62;
    static constexpr int river = 63;
    static constexpr int irrigation = 64;

    TileLayers()
    {
        // Drops the real art, so that every mark in the top row comes from the sprites set below.
        art_sprites = {};
        // Piece 0 is the lone one and 1 to 8 belong to the directions, clockwise from north-east.
        // Road piece n marks column n and rail piece n column 10 + n, so a column names its piece.
        for (int piece = 0; piece < 9; ++piece) {
            art_sprites.road_sprites[piece] = marks({piece}, road);
            art_sprites.railroad_sprites[piece] = marks({10 + piece}, rail);
        }
        art_sprites.farmland_sprite = marks({20}, farmland);
        // The river shares column 20 with farmland and 21 with irrigation, so the colour left
        // there tells which was drawn later.
        for (Sprite& sprite : art_sprites.river_sprites)
            sprite = marks({20, 21}, river);
        art_sprites.irrigation_sprite = marks({21}, irrigation);
        explore_all();
    }

    static Sprite marks(std::initializer_list<int> columns, int colour)
    {
        GRPort cell(tile_cell_size.width, tile_cell_size.height);
        // What stays transparent is left out of the sprite, so a mark does not wipe out those
        // beneath it.
        cell.FillClip(Colour::Transparent);
        for (const int column : columns)
            cell.SetPixel(column, 0, colour);
        Sprite sprite;
        sprite.ExtractAreaKeyed(cell, Colour::Transparent, 0, 0, cell.width(), cell.height());
        return sprite;
    }

    /// The colours of the first 32 pixels of the top row, 0 where nothing was drawn.
    static std::vector<int> top_row(int x, int y, int viewer = human)
    {
        GRPort port(tile_cell_size.width, tile_cell_size.height);
        draw_map_tile(port, {}, x, y, viewer, normal_zoom);
        return std::vector<int>(port.row(0).begin(), port.row(0).begin() + 32);
    }

    static std::vector<int> columns_of(const std::vector<int>& row, int colour)
    {
        std::vector<int> columns;
        for (int column = 0; column < static_cast<int>(row.size()); ++column) {
            if (row[column] == colour)
                columns.push_back(column);
        }
        return columns;
    }

    static void build(int x, int y, TileFlags works)
    {
        set_tile_improvements(x, y, works, true);
        // Without this the viewer would go on seeing the square as it was before the works.
        update_tile_memory(x, y, human);
    }
};

TEST_F(TileLayers, RoadsJoinOnlyRoadsAndCitiesAndACityHasNoLonePiece)
{
    using Pieces = std::vector<int>;
    build(40, 20, TileFlag::Road);
    build(41, 19, TileFlag::Road);     // north-east
    build(42, 20, TileFlag::Railroad); // east: no road bit, so no road piece
    // The road to the north-east gives piece 1. The eastern neighbour would give piece 2 but has
    // only the railroad flag.
    EXPECT_EQ(columns_of(top_row(40, 20), road), (Pieces{1}));
    EXPECT_EQ(columns_of(top_row(40, 20), rail), Pieces{});

    build(20, 20, {TileFlag::Road, TileFlag::Railroad});
    EXPECT_EQ(columns_of(top_row(20, 20), rail), (Pieces{10})) << "a lone railroad";
    build(10, 20, TileFlag::Road);
    EXPECT_EQ(columns_of(top_row(10, 20), road), (Pieces{0})) << "a lone road";

    place_city(human, 30, 20);
    update_tile_memory(30, 20, human);
    build(31, 19, TileFlag::Road);
    build(32, 20, {TileFlag::Road, TileFlag::Railroad});
    const std::vector<int> row = top_row(30, 20);
    EXPECT_EQ(columns_of(row, road), (Pieces{1}));
    // East is piece 2, hence column 12. The city needs no road of its own to be joined, and where
    // there is rail no road piece is drawn.
    EXPECT_EQ(columns_of(row, rail), (Pieces{12}));
    place_city(human, 50, 20);
    update_tile_memory(50, 20, human);
    EXPECT_EQ(top_row(50, 20), std::vector<int>(32, 0)) << "a city alone shows no lone piece";

    // A global that outlives the test, so it is set back below.
    terrain_only = true;
    EXPECT_EQ(top_row(30, 20), std::vector<int>(32, 0)) << "no roads";
    terrain_only = false;
}

TEST_F(TileLayers, FarmlandLiesUnderTheRiverAndIrrigationOverIt)
{
    for (const int x : {40, 44})
        set_tile_river(x, 20, true);
    build(40, 20, farmland_flags);
    build(44, 20, TileFlag::Irrigation);
    EXPECT_EQ(top_row(40, 20)[20], river);
    EXPECT_EQ(top_row(44, 20)[21], irrigation);
    EXPECT_EQ(top_row(44, 20)[20], river);
}

TEST_F(TileLayers, OnlyTheBarbariansSeeWhatIsThereWithoutRemembering)
{
    // Set without updating the human player's memory, so the world and what is remembered differ.
    set_tile_improvements(40, 20, TileFlag::Road, true);
    set_tile_seen(40, 20, 0, true);
    EXPECT_EQ(columns_of(top_row(40, 20, human), road), std::vector<int>{}) << "not seen since it was built";
    // Nation 0 and the viewer `none` see the real square: a lone road, piece 0, in column 0.
    EXPECT_EQ(columns_of(top_row(40, 20, 0), road), std::vector<int>{0});
    EXPECT_EQ(columns_of(top_row(40, 20, none), road), std::vector<int>{0});
}

TEST_F(TileLayers, EachLayerHasItsOwnLeastZoom)
{
    constexpr int ink = 70;
    const auto corner_mark = [](Size size) {
        GRPort cell(size.width, size.height);
        cell.FillClip(Colour::Transparent);
        // A block of 8 by 8 and not a single pixel, so that the corner is still covered once the
        // sprite is drawn smaller.
        cell.FillColor({0, 0, 8, 8}, ink);
        Sprite sprite;
        sprite.ExtractAreaKeyed(cell, Colour::Transparent, 0, 0, size.width, size.height);
        return sprite;
    };
    constexpr Size quarter{32, 16};
    constexpr int north_west = 3;
    // The squares are four columns apart, so no layer under test joins or blends with another.
    build(10, 20, TileFlag::Road);
    art_sprites.road_sprites[0] = corner_mark(tile_cell_size);
    build(14, 20, TileFlag::Pollution);
    art_sprites.pollution_sprite = corner_mark(tile_cell_size);
    set_tile_river(18, 20, true);
    for (Sprite& sprite : art_sprites.river_sprites)
        sprite = corner_mark(tile_cell_size);
    // (21, 19) is the north-western neighbour of (22, 20), the square that is drawn, so its desert
    // blends into that corner.
    paint_terrain(Terrain::Desert, 21, 19, 21, 19);
    art_sprites.blend_quarters[Terrain::Desert][north_west] = corner_mark(quarter);
    // In the same way the unseen square lies north-west of (26, 20).
    set_tile_seen(25, 19, human, false);
    art_sprites.blend_quarters[BlendSource::Unseen][north_west] = corner_mark(quarter);

    struct Case {
        const char* layer;
        int x;
        int least_zoom;
    };
    for (const Case& c : {Case{"road", 10, -3}, Case{"pollution", 14, -4}, Case{"river", 18, -6},
                          Case{"blending", 22, -4}, Case{"edge of the unknown", 26, -3}}) {
        // Draws at the least zoom and one step below: the road shows its mark at -3 and no longer
        // at -4.
        for (const int zoom : {c.least_zoom, c.least_zoom - 1}) {
            GRPort port(tile_cell_size.width, tile_cell_size.height);
            draw_map_tile(port, {}, c.x, 20, human, zoom);
            EXPECT_EQ(port.GetPixel(0, 0) == ink, zoom == c.least_zoom) << c.layer << " at zoom " << zoom;
        }
    }
}

} // namespace
} // namespace qor
