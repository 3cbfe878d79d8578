/*
 * Checks which type sizes the status window picks for its client area, which lines it composes for
 * units and squares, and what a click in it does to the turn. The first two groups set shared game
 * records and call the layout and text functions directly. The last opens the windows and sends
 * clicks to them.
 */
#include "engine/city/city_calc.h"
#include "map_fixture.h"
#include "model/text/labels.h"
#include "model/text/string_heap.h"
#include "shell/map/map_input.h"
#include "shell/status/status_layout.h"
#include "shell/status/status_texts.h"

namespace qor {
namespace {

using StatusWindow = test::MapTest;

TEST_F(StatusWindow, LargerWindowsGetLargerType)
{
    struct Case {
        Size client;
        int nation_level, unit_level, unit_height;
    };
    // Small steps show the thresholds: two more pixels of height, 383 to 385, raise the unit level
    // from 3 to 4, while one pixel less width, 245 to 244, lowers both levels to 3. In the last
    // row nothing is left for the units, and the height is 0 rather than negative.
    for (const Case& c : {Case{{245, 383}, 4, 3, 295},
                          {{245, 385}, 4, 4, 297},
                          {{244, 385}, 3, 3, 317},
                          {{186, 277}, 2, 2, 229},
                          {{100, 55}, 2, 2, 0}}) {
        const StatusLayout layout = layout_status_window(Rect::from_size({8, 24}, c.client));
        EXPECT_EQ(layout.nation_font_level, c.nation_level);
        EXPECT_EQ(layout.unit_font_level, c.unit_level);
        EXPECT_EQ(layout.unit_rect.height(), c.unit_height);
    }
}

TEST_F(StatusWindow, DescribesMovesOrdersAndRememberedWorks)
{
    const int unit = place_unit(UnitTypeId::Militia, human, 10, 10);
    cosmic.road_multiplier = 3;
    unit_types[UnitTypeId::Militia].moves = 6;
    units[unit].moves_spent = 2;
    // Two of six points are spent, and the remaining four divided by the road multiplier of 3 give
    // 1 1/3.
    EXPECT_EQ(active_unit_lines(unit)[0], label_text(Label::Moves) + ": 1 1/3");

    place_city(rival, 20, 20);
    units[unit].orders = UnitOrder::GoTo;
    units[unit].goto_x = units[unit].goto_y = 20;
    EXPECT_EQ(listed_unit_lines(unit)[1], heap_string(order_names[11].name) + " (20, 20)");
    units[unit].orders = static_cast<UnitOrder>(14);
    EXPECT_EQ(listed_unit_lines(unit)[1], label_text(Label::NoOrders));

    EXPECT_EQ(terrain_status_lines(12, 10), StatusLines{"(" + label_text(Label::Unexplored) + ")"});
    set_tile_improvements(12, 10, farmland_flags | TileFlag::Road, true);
    explore_all();
    // The pollution comes after the square was explored, so the line below still lists just the
    // road and farmland known by then.
    set_tile_improvements(12, 10, TileFlag::Pollution, true);
    EXPECT_EQ(terrain_status_lines(12, 10).back(),
              "(" + label_text(Label::Road) + ", " + label_text(Label::Farmland) + ")");
    EXPECT_EQ(cursor_coordinates_text(4, -2), label_text(Label::Square) + ": (4, -2)");
}

TEST_F(StatusWindow, AClickEndsTheTurnAtThePromptButNotDuringACityVisit)
{
    open_windows();
    game.turn_flags.set(TurnFlag::NoUnitCanMove);
    int notices = 0;
    map_input.show_city_modal_notice = [&notices] { ++notices; };
    // While this flag is on, a click brings the notice and leaves the turn open; the same click
    // ends the turn once the flag is off.
    city_calc.city_stats_on = true;
    click(status_window, status_window.client_rect.centre());
    EXPECT_TRUE(turn_open);
    EXPECT_EQ(notices, 1);
    city_calc.city_stats_on = false;
    click(status_window, status_window.client_rect.centre());
    EXPECT_FALSE(turn_open);
}

} // namespace
} // namespace qor
