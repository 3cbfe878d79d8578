// The cost of the map. Redrawing a revealed late game over a whole screen, at normal zoom, should take at most 8 times
// as long as `convert_screen_to_32_bits`.
#include "base/random.h"
#include "engine/city/city_lifecycle.h"
#include "engine/nation/nation_lifecycle.h"
#include "engine/turn/loop_state.h"
#include "engine/units/unit_lifecycle.h"
#include "engine/world/world_generator.h"
#include "harness/headless_rules.h"
#include "host/host.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "qx/pc/library.h"
#include "qx/pc/resources.h"
#include "shell/art/art_sprites.h"
#include "shell/map/map_win.h"
#include "shell/map/map_windows.h"
#include "support/files/temp_folder.h"

#include <benchmark/benchmark.h>

namespace qor {
namespace {

constexpr Size screen{1280, 800};

/// A generated world whose land is all railways and farms, with a city on every tenth square and a unit on every other.
bool make_late_game()
{
    start_rules();
    srand(1);
    world_map.width = 100;
    world_map.height = 80;
    generate_world(false);
    game.alive_mask = NationSet::all();
    if (!init_new_world())
        return false;

    int count = 0;
    for (const auto [x, y] : all_squares()) {
        if (is_ocean(x, y) || units_owner_at(x, y) != none)
            continue;
        set_tile_improvements(x, y, farmland_flags | TileFlags{TileFlag::Road, TileFlag::Railroad}, true);
        const int owner = first_nation + x * (nation_slots - 1) / world_map.width;
        if (++count % 10 == 0)
            create_city(x, y, owner);
        if (count % 2 == 0)
            create_unit(count % UnitTypeId::Fighter, owner, x, y);
    }
    viewing_nation = first_nation;
    game.reveal_all = 1;
    game_running = true;
    return true;
}

/// The argument is the zoom.
void redraw_whole_map(benchmark::State& state)
{
    const test::GameFolder folder;
    if (!make_late_game())
        return state.SkipWithError("no world");
    const host::Session session({.screen = screen});
    if (!QXInitLibrary())
        return state.SkipWithError("no library");
    init_screen_metrics();
    QXOpenResourceFile("TILES.DLL");
    load_game_art();
    GameWin desktop;
    desktop.Create("", WindowFlag::ThinBorder, {}, screen, game_palette());
    main_window = &desktop;
    QXShowWindow(desktop);
    open_map_views();

    MapWin& view = main_map_view();
    view.set_zoom(static_cast<int>(state.range(0)));
    const City& middle = cities[game.city_count / 2];
    view.centre_on(middle.x, middle.y);
    for ([[maybe_unused]] auto pass : state)
        view.redraw(viewing_nation, true);
    state.counters["cities"] = game.city_count;
    state.counters["units"] = game.unit_count;

    close_map_views();
    QXCloseLibrary();
}
BENCHMARK(redraw_whole_map)->Arg(normal_zoom)->Arg(2)->Arg(-4)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qor
