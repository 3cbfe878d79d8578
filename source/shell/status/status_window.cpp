/*
 * Lays out the status window, paints it whole or in part, and answers its clicks. A full draw
 * measures the client area into status_layout, sizes the two fonts from it, and then draws the
 * parts, the frame and the separator. A refresh reuses that layout and copies only what may have
 * changed, so it needs one full draw before it and starts one itself if the layout is still empty.
 * The drawing functions return at once while status_hidden is set.
 */
#include "shell/status/status_window.h"

#include "base/resettable.h"
#include "engine/turn/human_turn.h"
#include "engine/turn/loop_state.h"
#include "model/records/tables.h"
#include "shell/art/art_sprites.h"
#include "shell/map/draw_pieces.h"
#include "shell/map/placed_window.h"
#include "shell/status/status_layout.h"
#include "shell/window/drawing.h"

#include <algorithm>

namespace qor {

QorWin status_window;

namespace {

constexpr Size smallest_status{40, 76};
constexpr Size turn_marker_size{8, 6};
constexpr int separator_height = 8;
constexpr int nation_height_per_level = 20;

const OnReset reset_status{[] {
    status_layout = {};
    status_hidden = true;
    prompt_phase = false;
}};

int font_size(int level)
{
    // Levels 2, 3 and 4 give sizes 11, 16 and 22; the half of 16.5 is dropped.
    return level * 11 / 2;
}

void draw_separator()
{
    // The band fills the gap between the two parts and is widened by the bevel's thickness on each
    // side to meet the frame. Of its 8 lines, 2 at the top and 2 at the bottom are bevel, which
    // leaves 4 for the pattern.
    const Rect& above = status_layout.nation_rect;
    const Rect band =
        Rect{above.left, above.bottom, above.right, status_layout.unit_rect.top}.inflated(frame_bevel_lines, 0);
    tile_pattern(status_window, art_sprites.frame_tile, band.inflated(0, -frame_bevel_lines));
    fill_rect(status_window, band.left, band.top, band.width(), frame_bevel_lines, frame_light_colour);
    fill_rect(status_window, band.left, band.bottom - frame_bevel_lines, band.width(), frame_bevel_lines,
              frame_dark_colour);
}

void draw_parts()
{
    // Both parts are wiped here because draw_unit_status draws the nation's figures with show off,
    // and those then do not clear their own area.
    clear_status_area(status_layout.nation_rect);
    clear_status_area(status_layout.unit_rect);
    draw_unit_status();
}

void status_window_click(Point /*at*/)
{
    if (refused_during_city_visit())
        return;
    // Once no unit can move, a click ends the turn. Before that it switches between moving pieces
    // and viewing them.
    if (game.turn_flags.has(TurnFlag::NoUnitCanMove))
        turn_open = false;
    else if (view_mode == ViewMode::MovePieces)
        set_view_pieces_mode(false);
    else
        set_move_pieces_mode();
}

} // namespace

StatusLayout layout_status_window(const Rect& client)
{
    StatusLayout layout;
    // Width and height must both reach the limit. A client that is wide but low falls to a smaller
    // level.
    if (client.width() >= 245 && client.height() >= 343)
        layout.nation_font_level = 4;
    else if (client.width() >= 186 && client.height() >= 278)
        layout.nation_font_level = 3;
    layout.nation_rect =
        Rect::from_size(client.top_left(), {client.width(), layout.nation_font_level * nation_height_per_level});

    const Rect rest{client.left, layout.nation_rect.bottom + separator_height, client.right, client.bottom};
    // When less than this is left, unit_rect stays empty, which tells the other functions to skip
    // the unit part and the separator.
    if (rest.height() >= separator_height)
        layout.unit_rect = rest;
    // The unit part is never given a higher level than the nation part. A client of 300 by 350
    // gets level 4 above, 80 high, and leaves 350 - 88 = 262 below, which is enough for level 3
    // but not 4.
    if (layout.nation_font_level == 4 && rest.height() >= 297)
        layout.unit_font_level = 4;
    else if (layout.nation_font_level >= 3 && rest.height() >= 255)
        layout.unit_font_level = 3;
    return layout;
}

int begin_status_text(const Font& font, const Rect& part)
{
    set_text_font(font);
    set_text_colours(Colour::Text, Colour::TextShadow, 1, 1);
    // The margin is one letter wide in the font just set, so the order of these lines matters.
    return part.left + text_width("x");
}

void clear_status_area(const Rect& area)
{
    // Without the art, old text would otherwise never be wiped.
    if (art_sprites.status_background_tile.has_bitmap())
        tile_pattern(status_window, art_sprites.status_background_tile, area);
    else
        fill_rect(status_window, area, Colour::Background);
}

void draw_status_window()
{
    if (status_hidden || !game_running)
        return;
    QorWin& window = status_window;
    window.layout();
    // The new layout comes before the fonts and the drawing, which both read it. It also resets
    // prompt_rect and content_end until the unit part fills them again.
    status_layout = layout_status_window(window.client_rect);
    status_nation_font.set_size(font_size(status_layout.nation_font_level));
    status_unit_font.set_size(font_size(status_layout.unit_font_level));
    set_draw_port(&window);

    draw_parts();
    window.paint_frame();
    // The separator reaches past the client area onto the frame, so it is drawn after the frame
    // and with the clip reset.
    window.ResetClip();
    if (!status_layout.unit_rect.empty())
        draw_separator();
    show_rect(window, window.bounds());
}

void refresh_status_window(bool show)
{
    if (status_hidden)
        return;
    // A window made before the game began has not been laid out yet.
    if (status_layout.nation_rect.empty())
        return draw_status_window();

    // This is kept now because draw_parts overwrites it.
    const int old_end = status_layout.content_end;
    draw_parts();
    if (!show)
        return;
    Rect changed = status_layout.unit_rect;
    // The copy goes down to the lower of the old and new ends, so that lines which are gone are
    // also wiped from the screen. If the text ended at 200 and now ends at 160, everything down to
    // 200 is copied.
    changed.bottom = std::min(changed.bottom, std::max(old_end, status_layout.content_end));
    show_rect(status_window, status_layout.nation_rect);
    show_rect(status_window, changed);
}

void draw_turn_marker(int nation)
{
    if (status_hidden)
        return;
    const Rect client = status_window.client_rect;
    // The mark sits in the lower right corner and is cut to the unit part, so it cannot spill into
    // the figures above.
    const Rect marker = Rect{client.right - turn_marker_size.width, client.bottom - turn_marker_size.height,
                             client.right, client.bottom}
                            .intersected(status_layout.unit_rect);
    fill_rect(status_window, marker, colours_of(nation).main);
    show_rect(status_window, marker);
}

void default_status_rect()
{
    const Rect& above = window_layout.overview;
    window_layout.status = {above.left, above.bottom, above.right, QXClientHeight(main_window) + border_cy2 - 1};
}

void create_status_window()
{
    // A layout that is being resumed already holds a rectangle for this window, and the default
    // would overwrite it.
    if (!resuming_window_layout())
        default_status_rect();
    // An empty layout makes the next refresh do a full draw.
    status_layout = {};
    create_side_window(status_window, Label::StatusTitle, window_layout.status, smallest_status, status_hidden,
                       draw_status_window);
    status_window.on_left_click = status_window_click;
    status_window.on_right_click = status_window_click;
    paint_and_show_window(status_window);
}

void close_status_window()
{
    // This is set before the window closes, so that a draw called meanwhile does nothing.
    status_hidden = true;
    status_window.close();
}

} // namespace qor
