/*
 * Fades the game's windows to grey and back by animating the palette, where the display has one. A
 * cross-fade first takes the colours to their nearest greys; then the pixels are remapped to real
 * grey entries, so that the palette can have its colours back without the picture changing. The
 * way back repaints in colour under the dimmed palette and fades up. Without a palette device or a
 * table from `build_grey_table`, both fades leave the windows alone.
 */
#include "shell/art/grey.h"

#include "base/numbers.h"
#include "base/resettable.h"
#include "engine/turn/loop_state.h"
#include "klomb/drawing/ctable.h"
#include "qx/pc/pctimer.h"
#include "shell/map/map_win.h"
#include "shell/map/overview.h"
#include "shell/shell_hooks.h"
#include "shell/status/status_window.h"

#include <optional>

namespace qor {
namespace {

constexpr int first_colour = Colour::first_picture_colour;
constexpr int colour_count = palette_size - 2 * first_colour;
constexpr int fade_steps = 10;

struct Greys {
    CTable dimmed;
    std::array<std::uint8_t, colour_count> nearest{}; ///< From `first_colour` on.
};

std::optional<Greys> greys;
const OnReset reset_greys{free_grey_table};

std::vector<GameWin*> game_windows()
{
    const std::vector<MapWin*> views = open_views();
    std::vector<GameWin*> windows(views.begin(), views.end());
    // Null when there is no city window; the erase below drops it, along with windows not yet
    // created.
    auto* city_window = dynamic_cast<GameWin*>(shell_hooks().city_window());
    windows.insert(windows.end(), {&status_window, &overview_window, city_window});
    std::erase_if(windows, [](const GameWin* window) { return !window || !window->has_window(); });
    return windows;
}

void show_game_windows()
{
    for (GameWin* window : game_windows()) {
        if (QXIsMinimized(window))
            continue;
        window->CopyToScreen(*window, window->bounds(), {});
        QXValidateRect(window);
    }
}

bool can_fade()
{
    return qx_palette_device && greys;
}

void begin_fade()
{
    game_palette().BeginCrossFade(first_colour, colour_count, fade_steps, greys->dimmed);
}

void show_fade_step(int step)
{
    game_palette().CrossFadeStep(step);
    QXWait(1);
}

void end_fade()
{
    game_palette().EndCrossFade();
    refresh_game_palette();
    game_palette().AnimateEntries(first_colour, colour_count); // A commit alone shows only with the next drawing.
}

} // namespace

void build_grey_table()
{
    const std::vector<Rgb> shades = game_palette().GetRGB(Colour::grey(0), Colour::grey_count);
    greys.emplace();
    for (int index = 0; index < colour_count; ++index) {
        const int level = host::nearest_color(shades, game_palette().GetEntry(first_colour + index));
        // The same match in two forms: an index for remapping pixels, and a shade for fading the
        // palette.
        greys->nearest[index] = wrap_u8(Colour::grey(level));
        greys->dimmed.SetEntry(first_colour + index, shades[level]);
    }
}

void free_grey_table()
{
    greys.reset();
}

void fade_screen_to_grey()
{
    // Cleared even when no fade follows.
    awaiting_orders = false;
    if (!can_fade())
        return;
    begin_fade();
    show_game_windows();
    // Step 10 is full colour and step 0 fully dimmed.
    for (int step = fade_steps; step >= 0; --step)
        show_fade_step(step);
    refresh_game_palette();

    // The screen is already grey through the palette, so moving the pixels to grey entries does
    // not show.
    for (GameWin* window : game_windows())
        window->RemapColors(greys->nearest, first_colour);
    show_game_windows();
    end_fade();
}

void fade_screen_from_grey()
{
    if (!can_fade())
        return;
    begin_fade();
    // Dimmed before the repaint, so the coloured pixels look grey at first.
    game_palette().CrossFadeStep(0);
    for (GameWin* window : game_windows())
        window->Repaint();
    QXPumpPaint();
    show_game_windows();
    for (int step = 0; step <= fade_steps; ++step)
        show_fade_step(step);
    end_fade();
}

void refresh_game_palette()
{
    // Asks for a slot of its own for the entry instead of a match with a colour already in the
    // system palette.
    for (PaletteEntry& entry : game_palette().entries)
        entry.flag = PaletteFlag::NoCollapse;
    game_palette().CommitEntries(first_colour, colour_count);
}

} // namespace qor
