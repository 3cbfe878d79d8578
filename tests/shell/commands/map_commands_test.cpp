/*
 * Drives the map by keys and mouse and checks what happens to units, cursor, view and turn. Input
 * goes through the headless host to the real map window, and squares are turned into screen points
 * from the view's current position. On this map a step straight up changes y by 2 and a diagonal
 * step changes both coordinates by 1, which the expected squares reflect. Calls for screens above
 * the shell are read from the fixture's log.
 */
#include "engine/city/city_calc.h"
#include "shell/commands/command_fixture.h"
#include "shell/commands/map_keys.h"

namespace qor::test {
namespace {

class MapCommandTest : public CommandTest {
protected:
    Point on_screen(int x, int y, Point offset = {}) const
    {
        // Adds half a tile to reach the centre of the square, so the offset is measured from
        // there. The point is only good until the view moves, so it is worked out for each action.
        return QXClientToScreen(view, view.tile_to_pixel(x, y) + Point{view.half_w, view.half_h} + offset);
    }
    void point_at(int x, int y, Point offset = {}) const
    {
        host::headless::move_mouse(on_screen(x, y, offset));
        QXPumpAll();
    }
    void click(int x, int y, Key button = Key::LeftButton, Point offset = {}) const
    {
        host::headless::click(on_screen(x, y, offset), button);
        QXPumpAll();
    }
    static Point place_of(const Unit& unit) { return {unit.x, unit.y}; }
};

TEST_F(MapCommandTest, DirectionKeysMoveTheUnitOrTheCursor)
{
    tap(Key::Up); // No unit is active.
    const Unit& unit = activate(UnitTypeId::Riders);
    tap(Key::PageUp);
    // PageUp is the diagonal up and right, from (20, 20) by one each way.
    EXPECT_EQ(place_of(unit), (Point{21, 19}));
    // Switches from moving pieces to viewing, so the arrow keys now move the cursor instead of the
    // unit.
    type("v");
    cursor_x = cursor_y = 0;
    tap(Key::Up);
    tap(Key::Left);
    // The top edge stops the cursor, but the map is round from west to east: left of column 0
    // comes map_width - 2, as a sideways step is 2.
    EXPECT_EQ((Point{cursor_x, cursor_y}), (Point{map_width - 2, 0}));
}

TEST_F(MapCommandTest, LettersDependOnTheirCaseAndOnTheUnit)
{
    log_action(Command::Revolution, "revolution");
    const Unit& settlers = activate(UnitTypeId::Settlers);
    // The capital letter reaches a menu command, while the small one is an order to the unit.
    type("R");
    EXPECT_EQ(take_log(), Log{"revolution"});
    type("r");
    EXPECT_EQ(settlers.orders, UnitOrder::BuildRoad);
    const Unit& militia = activate(UnitTypeId::Militia, 24, 20);
    // The order now goes to the militia, which activate() made the active unit.
    type("f");
    EXPECT_EQ(militia.orders, UnitOrder::Fortify);
}

TEST_F(MapCommandTest, ZoomKeysStopAtTheLimits)
{
    const auto zoom_after = [this](Key key, std::initializer_list<Key> modifiers) {
        tap(key, modifiers);
        return view.state().zoom;
    };
    // Shift selects a fixed zoom, the plain key goes one step and Control jumps to the limit. At
    // -7 and at 8 a further step changes nothing.
    EXPECT_EQ(zoom_after(host::key_for('X'), {Key::Shift}), -3);
    EXPECT_EQ(zoom_after(host::key_for('X'), {}), -4);
    EXPECT_EQ(zoom_after(host::key_for('X'), {Key::Control}), -7);
    EXPECT_EQ(zoom_after(host::key_for('X'), {}), -7);
    EXPECT_EQ(zoom_after(host::key_for('Z'), {Key::Control}), 8);
    EXPECT_EQ(zoom_after(host::key_for('Z'), {}), 8);
    cursor_x = 40;
    cursor_y = 18;
    EXPECT_EQ(zoom_after(host::key_for('Z'), {Key::Shift}), 0);
    // The view has also gone to the cursor's new column.
    EXPECT_EQ(view.state().centre_x, 40);
}

TEST_F(MapCommandTest, EnterEndsTheTurnOnlyWhenNothingCanMove)
{
    place_city(human, 20, 20);
    view_mode = ViewMode::ViewPieces;
    cursor_x = cursor_y = 20;
    // While units can still move, Enter opens the city under the cursor and the turn stays open.
    tap(Key::Enter);
    EXPECT_EQ(take_log(), Log{"city 0"});
    EXPECT_TRUE(turn_open);
    // With the flag set, the same key on the same city ends the turn instead.
    game.turn_flags.set(TurnFlag::NoUnitCanMove);
    tap(Key::Enter);
    EXPECT_FALSE(turn_open);
}

TEST_F(MapCommandTest, TheCityWindowTakesItsKeysAndAVisitRefusesTheRest)
{
    const Unit& unit = activate(UnitTypeId::Settlers);
    above.city_shown = true;
    // With this option, keys pressed on the map go to the open city window, so neither founds a
    // city nor moves the settlers.
    game.options.set(GameOption::MapKeysReachCity);
    type("b");
    tap(Key::Up);
    EXPECT_EQ(take_log(), (Log{"city command 4", "city command 1"}));

    // From here a click on the map and a menu order each bring only a notice. Escape still reaches
    // the city window, as its own command.
    city_calc.city_stats_on = true;
    click(24, 20);
    dispatch_menu_command(MenuId::Orders, Command::BuildCity);
    tap(Key::Escape);
    EXPECT_EQ(take_log(), (Log{"notice", "notice", "city command 0"}));
    EXPECT_EQ(place_of(unit), (Point{20, 20}));
    EXPECT_EQ(game.city_count, 0);
}

TEST_F(MapCommandTest, AParadropIsAimedCancelledAndMade)
{
    place_city(human, 20, 20);
    // A single square of sea gives the drop a target that must be refused.
    paint_terrain(Terrain::Ocean, 16, 20, 16, 20);
    const Unit& unit = activate(UnitTypeId::Paratroopers);
    type("p");
    point_at(16, 20);
    EXPECT_EQ(view.cursor_id, MapCursor::BadTarget);
    // The same key that started the aiming ends it.
    type("p");
    EXPECT_FALSE(is_target_mode());
    // The menu command switches aiming on and off too; the odd number of rounds leaves it on for
    // the drop.
    for (const bool aiming : {true, false, true}) {
        dispatch_menu_command(MenuId::Orders, Command::Paradrop);
        EXPECT_EQ(is_target_mode(), aiming);
    }
    // A right click does not break off the aiming, as the cursor over the next square shows.
    click(22, 20, Key::RightButton);
    point_at(24, 22);
    EXPECT_EQ(view.cursor_id, MapCursor::GoodTarget);
    click(24, 22);
    EXPECT_EQ(place_of(unit), (Point{24, 22}));
}

TEST_F(MapCommandTest, OnlyALongPressSendsTheUnit)
{
    const Unit& unit = activate(UnitTypeId::Riders);
    click(22, 22);
    // A short click only centres the view on the square and gives no order.
    EXPECT_EQ(unit.orders, UnitOrder::None);
    EXPECT_EQ(view.state().centre_y, 22);

    point_at(20, 20);
    host::headless::press(Key::LeftButton);
    // The press has to be handled before the clock moves on, so that its time is noted first.
    QXPumpAll();
    // The host's clock is moved by hand, so the long press needs no real waiting.
    host::headless::advance_clock(450);
    point_at(26, 20);
    EXPECT_EQ(view.cursor_id, MapCursor::GoTo);
    host::headless::release(Key::LeftButton);
    QXPumpAll();
    EXPECT_EQ((Point{unit.goto_x, unit.goto_y}), (Point{26, 20}));
    // The unit sets off as soon as the button is released, besides keeping the target.
    EXPECT_NE(place_of(unit), (Point{20, 20}));
    EXPECT_EQ(view.cursor_id, MapCursor::Normal);
}

TEST_F(MapCommandTest, AnArrowCursorStepsThatWay)
{
    const Unit& unit = activate(UnitTypeId::Riders);
    // Four pixels below the top of the tile, measured from its centre. There, with this option on,
    // the cursor becomes an arrow.
    const Point north{0, 4 - view.half_h};
    game.options.set(GameOption::MoveWithMouse);
    point_at(20, 20, north);
    EXPECT_EQ(view.cursor_id, MapCursor::FirstArrow);
    click(20, 20, Key::LeftButton, north);
    EXPECT_EQ(place_of(unit), (Point{20, 18}));
}

TEST_F(MapCommandTest, AForeignCityTellsItsGoodsToThoseWhoTrade)
{
    City& city = cities[place_city(rival, 22, 20)];
    city.known_by.set(human);
    // A normal good, a negated one and a number that stands for no good. The text must put the
    // second in brackets and show nothing for the third.
    city.supplies = {Commodity::Salt, -Commodity::Tin, 99};
    click(22, 20);
    // Without Commerce the click opens no popup; one would wait for an answer that was not queued.
    EXPECT_EQ(take_log(), Log{});

    teach(human, {AdvanceId::Commerce});
    std::string text;
    // Not the click() helper, since that pumps at once: the answer to the popup must be queued
    // before the pump that opens it.
    host::headless::click(on_screen(22, 20));
    in_popup([&](const ShownPopup& shown) {
        text = shown.text;
        host::headless::tap(Key::Enter);
    });
    QXPumpAll();
    // Each good is followed by a comma and a space, so the text ends with them.
    EXPECT_TRUE(text.ends_with("Salt, (Tin), ")) << text;
}

TEST_F(MapCommandTest, ARightClickSurveysAndADoubleClickExplainsTheTerrain)
{
    activate(UnitTypeId::Militia);
    paint_terrain(Terrain::Hills, 24, 20, 24, 20);
    click(22, 22, Key::RightButton);
    // Right-clicking leaves moving mode although a unit is active, and puts the cursor on the
    // square.
    EXPECT_EQ(view_mode, ViewMode::ViewPieces);
    EXPECT_EQ((Point{cursor_x, cursor_y}), (Point{22, 22}));
    host::headless::double_click(on_screen(24, 20));
    QXPumpAll();
    // The log gives the topic and then the entry within it, here the painted hills.
    EXPECT_EQ(take_log(), Log{"pedia 2315 4"});
}

} // namespace
} // namespace qor::test
