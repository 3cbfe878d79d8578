/*
 * Tests the fade to grey and the dissolves by counting colour indices read back from the headless
 * display, so only what reached the screen counts. Both tests start a game through the driver,
 * then draw on the main map view inside invoke.
 */
#include "driver/driver.h"
#include "host/headless/headless.h"
#include "shell/art/dissolve.h"
#include "shell/art/grey.h"
#include "shell/map/map_win.h"
#include "shell/status/status_window.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

int count_pixels(GameWin& window, const Rect& area, const std::function<bool(int)>& wanted)
{
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x)
            count += wanted(host::headless::pixel_at(QXClientToScreen(window, {x, y}))) ? 1 : 0;
    }
    return count;
}

TEST(ScreenEffects, TheFadeLeavesGreyPixelsAndTheWayBackRestoresTheColours)
{
    Driver driver;
    driver.start_new_game();
    MapWin& view = main_map_view();
    const auto coloured = [&] {
        return count_pixels(view, view.client_rect, [](int pixel) { return pixel > Colour::White && pixel < 246; });
    };
    const host::ColorTable colours = host::system_palette();
    driver.invoke([&] {
        fade_screen_to_grey();
        EXPECT_EQ(coloured(), 0);
        // The fade changes the pixels and not the palette, which has to be equal before, during
        // and after it.
        EXPECT_TRUE(host::system_palette() == colours);
        fade_screen_from_grey();
        EXPECT_GT(coloured(), 1000);
    });
    driver.wait(10);
    EXPECT_TRUE(host::system_palette() == colours);
}

TEST(ScreenEffects, EveryDissolveShowsAllWholeCellsAndNoMore)
{
    Driver driver;
    driver.start_new_game();
    driver.invoke([] {
        MapWin& view = main_map_view();
        // Cells of 5 fit 20 times into 103 and 8 times into 42, so 100 by 40 pixels must show, and
        // the odd 3 columns and 2 rows must not.
        const Rect area = Rect::from_size(50, 50, 103, 42);
        for (int order = 1; order <= 5; ++order) {
            // Inks 211 to 215, one for each order, keep pixels left by the order before out of the
            // count.
            const int ink = 210 + order;
            view.FillColor(area, ink);
            EXPECT_TRUE(dissolve_rect(view, area, 5, static_cast<Dissolve>(order)));
            EXPECT_EQ(count_pixels(view, area, [ink](int pixel) { return pixel == ink; }), 100 * 40) << order;
        }
    });
}

} // namespace
} // namespace qor
