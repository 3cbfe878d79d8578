// The upper part of the status window: the nation's figures, the peace bar, and the research and warming lamps.
#include "base/numbers.h"
#include "engine/research/research.h"
#include "model/records/tables.h"
#include "shell/art/art_sprites.h"
#include "shell/map/placed_window.h"
#include "shell/map/tile_metrics.h"
#include "shell/status/status_layout.h"
#include "shell/status/status_texts.h"
#include "shell/status/status_window.h"
#include "shell/window/drawing.h"

#include <algorithm>

namespace qor {
namespace {

// At three percent a turn the bar is full from turn 34 on, where 102 is clamped to 100.
constexpr int percent_per_peace_turn = 3;
constexpr int peace_bar_height = 2;

constexpr int lamp_size = 14;
constexpr int lamp_stages = 4;
constexpr int least_lamp_indent = 100;

void draw_peace_bar(const Rect& part)
{
    // A count of 0 or 1 draws no bar.
    if (game.peace_turns <= 1)
        return;
    // Ten turns make 30 percent, which is 60 pixels in a part 200 wide.
    const int length = clamp(percent_per_peace_turn * game.peace_turns, 0, 100) * part.width() / 100;
    fill_rect(status_window, part.left, part.top, length, peace_bar_height, Colour::Peace);
}

void draw_figures(const Rect& part)
{
    // This comes before the loop because it sets the font and colours that draw_text uses.
    const int x = begin_status_text(status_nation_font, part);
    int y = part.top;
    for (const std::string& line : nation_status_lines(viewing_nation)) {
        draw_text(status_window, line, x, y);
        y += status_line_height(status_nation_font);
    }
}

void draw_lamps(const Rect& part)
{
    // Levels 2, 3 and 4 give a zoom of zero, half a zoom_unit and a whole one.
    const int zoom = (status_layout.nation_font_level - StatusLayout::smallest_level) * zoom_unit / 2;
    const SpriteZoom scale(zoom);
    const int size = zoomed(lamp_size, zoom);
    const int x = part.left + std::max(part.width() / 2, least_lamp_indent);
    const int y = part.centre().y - size / 2;

    // The product is taken before the division so that the fraction survives: 30 of 100 gives
    // stage 1. The floor of 1 keeps a cost of zero from dividing.
    const int research =
        nations[viewing_nation].research_progress * lamp_stages / std::max(research_cost(viewing_nation), 1);
    art_sprites.research_sprites[clamp(research, 0, lamp_stages - 1)].Draw(status_window, x, y);
    // A meter of 1 to 3 shows the first lamp, 4 to 7 the second, and 12 or more the last.
    if (game.warming_meter != 0)
        art_sprites.warming_sprites[clamp(game.warming_meter / 4, 0, lamp_stages - 1)].Draw(status_window,
                                                                                            x + size * 3 / 2, y);
}

} // namespace

void draw_nation_status(bool show)
{
    const Rect part = status_layout.nation_rect;
    // The slot check matters because viewing_nation indexes the nations table below.
    if (status_hidden || part.empty() || !is_nation_slot(viewing_nation))
        return;
    const ScopedClip clip(status_window, part);
    // Without show the caller has already cleared the area, as draw_parts does.
    if (show)
        clear_status_area(part);
    draw_peace_bar(part);
    draw_figures(part);
    draw_lamps(part);
    if (show)
        show_rect(status_window, part);
}

} // namespace qor
