// The rules' small country, shown in the real map, overview and status windows on the headless host.
#pragma once

#include "engine/turn/loop_state.h"
#include "host/headless/headless.h"
#include "host/host.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "qx/pc/library.h"
#include "qx/pc/pump.h"
#include "qx/pc/resources.h"
#include "shell/art/art_sprites.h"
#include "shell/map/map_redraw.h"
#include "shell/map/map_win.h"
#include "shell/map/map_windows.h"
#include "shell/map/overview.h"
#include "shell/status/status_window.h"
#include "support/rules/rules_test.h"

#include <stdexcept>

namespace qor::test {

// Builds what a map needs in the constructor but opens no map windows: a test first prepares the
// country and then calls open_windows, so that the first drawing shows it.
class MapTest : public RulesTest {
protected:
    explicit MapTest(Size screen = {800, 600}) : session_({.screen = screen})
    {
        EXPECT_TRUE(QXInitLibrary());
        // An error box would otherwise wait for ever.
        host::headless::set_idle_hook([passes = 0]() mutable {
            // The count lives in the closure and is not reset by input, so the 20001st idle pass
            // of a test throws.
            if (++passes > 20000)
                throw std::runtime_error("a loop is waiting for input that will never come");
        });
        init_screen_metrics();
        // Open only until the constructor ends, so the art is loaded while it is in scope.
        const ResourceFile tiles("TILES.DLL");
        load_game_art();
        desktop_.Create("", WindowFlag::ThinBorder, {}, {screen.width - 2, screen.height - 1}, game_palette());
        main_window = &desktop_;
        QXShowWindow(desktop_);
        game_running = turn_open = true;
        view_mode = ViewMode::MovePieces;
    }
    ~MapTest() override
    {
        // Windows go before the library that serves them, whether or not the test closed them
        // itself.
        close_windows();
        QXCloseLibrary();
    }

    static void open_windows()
    {
        create_overview_window();
        create_status_window();
        open_map_views();
        QXPumpAll();
    }

    static void close_windows()
    {
        close_map_views();
        close_status_window();
        close_overview_window();
    }

    static void explore_all()
    {
        // The square is marked as seen and then remembered as it is now; later changes need
        // another update_tile_memory to show.
        for (const auto [x, y] : all_squares()) {
            set_tile_seen(x, y, human, true);
            update_tile_memory(x, y, human);
        }
    }

    static std::vector<std::uint8_t> pixels_of(const GRPort& port)
    {
        std::vector<std::uint8_t> pixels;
        // Goes row by row, so pixel (x, y) is at y * width + x.
        for (int y = 0; y < port.height(); ++y)
            pixels.insert(pixels.end(), port.row(y).begin(), port.row(y).end());
        return pixels;
    }

    static void click(QorWin& window, Point at, host::Key button = host::Key::LeftButton)
    {
        // `at` counts from the window's own corner, while the host clicks on the screen.
        host::headless::click(QXClientToScreen(window, at), button);
        QXPumpAll();
    }

    MapWin& view = main_map_view();

private:
    // Declared before the desktop window, so it is built first and destroyed last.
    host::Session session_;
    GameWin desktop_;
};

} // namespace qor::test
