/*
 * Holds the screen's pixels and collects the rectangles changed since they were last presented.
 * Painters made here report to note_damage when they end; presenting hands pixels, system palette
 * and collected region to the back end, then empties the region. Opening or closing the screen
 * replaces the bitmap, so no painter may live across either.
 */
#include "host/graphics/screen.h"

#include "host/backend.h"
#include "host/handle_table.h"

namespace qor::host {
namespace {

constexpr int frame_ms = 15;
/// Past this many pieces, showing the rectangle around them is cheaper than keeping them apart.
constexpr std::size_t most_damage_rects = 16;

struct Screen {
    Bitmap bitmap;
    Region damage;
    std::int64_t damaged_since_ms = 0;
    std::int64_t presented_ms = 0;
};

Screen& screen()
{
    return lasting<Screen>();
}

void note_damage(Rect rect)
{
    // Palettes may be changed with no host running; backend() is asked only past this check.
    if (!is_running())
        return;
    Screen& state = screen();
    const std::int64_t now = backend().now_ms();
    // Times the oldest damage still waiting: drawn at 100 ms, it is shown by a draw at 115 but not
    // by one at 112.
    if (state.damage.empty())
        state.damaged_since_ms = now;
    state.damage.add(rect);
    if (state.damage.rects().size() > most_damage_rects)
        state.damage = Region(state.damage.bounds());
    // An animation may draw for seconds without ever polling.
    if (now - state.damaged_since_ms >= frame_ms)
        present_screen();
}

} // namespace

void open_screen(Size size)
{
    screen() = {.bitmap = Bitmap(size)};
}

void close_screen()
{
    screen() = {};
    reset_system_palette();
    forget_icons();
}

const Bitmap& screen_bitmap()
{
    return screen().bitmap;
}

Painter screen_painter(Region clip, Point origin)
{
    return {screen().bitmap.view(), std::move(clip), origin, note_damage};
}

void damage_whole_screen()
{
    note_damage(screen().bitmap.bounds());
}

void present_screen()
{
    Screen& state = screen();
    if (state.damage.empty())
        return;
    backend().present(state.bitmap.view(), system_palette(), state.damage);
    state.damage = {};
    // Read again after presenting, so the time that took does not count towards the next frame.
    state.presented_ms = backend().now_ms();
}

void present_screen_if_due()
{
    if (backend().now_ms() - screen().presented_ms >= frame_ms)
        present_screen();
}

} // namespace qor::host
