// The lower part of the status window: the active unit or the cursor, the square, its other units and the prompt.
#include "engine/turn/loop_state.h"
#include "model/map/world_map.h"
#include "model/text/labels.h"
#include "model/units/stacks.h"
#include "shell/art/art_sprites.h"
#include "shell/map/draw_pieces.h"
#include "shell/map/map_redraw.h"
#include "shell/map/placed_window.h"
#include "shell/map/tile_metrics.h"
#include "shell/status/status_layout.h"
#include "shell/status/status_texts.h"
#include "shell/status/status_window.h"
#include "shell/window/drawing.h"

namespace qor {
namespace {

constexpr int picture_gap = 2;
constexpr int plate_foot = 3;
constexpr int prompt_lines = 3;
constexpr int dim_prompt_colour = Colour::grey(16);

bool prompt_is_due()
{
    return game.turn_flags.has(TurnFlag::NoUnitCanMove);
}

/// The heading and the prompt are pale and the other lines dark, so no one background suits them all.
void draw_dark_plate(const Rect& part, int top, int lines)
{
    // The extra foot leaves a little of the plate showing below the last line.
    const int height = lines * status_line_height(status_unit_font) + plate_foot;
    tile_pattern(status_window, art_sprites.frame_tile, {part.left, top, part.right, top + height});
}

void set_heading_colour(int colour)
{
    // The black shadow falls to the right only, unlike that of the ordinary lines, which also
    // falls down.
    set_text_colours(colour, Colour::Black, 1, 0);
}

/// Of a foreign stack only the first unit is known, and only if it has been seen.
bool may_be_listed(int unit, int first)
{
    if (game.reveal_all != 0 || units[unit].owner == viewing_nation)
        return true;
    return unit == first && units[first].seen_by.has(viewing_nation);
}

/// Fills the part from its top down.
class UnitPanel {
public:
    void draw_heading()
    {
        draw_dark_plate(part_, y_, 1);
        set_text_font(status_unit_font);
        set_heading_colour(Colour::White);
        const Label mode = view_mode == ViewMode::MovePieces ? Label::MovePiecesMode : Label::ViewPiecesMode;
        draw_text_centred(status_window, label_text(mode), part_.left, y_, part_.width());
        // Half a line is left free below the heading.
        y_ += line_height_ + line_height_ / 2;
    }

    void draw_line(std::string_view text)
    {
        // The call among the arguments sets the font and colours before the text is drawn, which
        // undoes the heading's colours.
        draw_text(status_window, text, begin_status_text(status_unit_font, part_), y_);
        y_ += line_height_;
    }

    void draw_unit_with(int unit, const StatusLines& lines)
    {
        const int x = begin_status_text(status_unit_font, part_);
        draw_unit(status_window, unit, UnitDrawFlag::HealthBar, x, y_, zoom_);
        // The text starts a little above the picture's top edge and runs down beside it.
        int y = y_ - picture_gap;
        for (const std::string& line : lines) {
            draw_text(status_window, line, x + picture_.unit_w + picture_gap, y);
            y += line_height_;
        }
        y_ += picture_.unit_h + picture_gap;
    }

    /// All but `shown`, which may be `none`.
    void list_units(Point square, int shown)
    {
        // The gap is added even when nothing is listed, so it counts in y() as well.
        y_ += line_height_ / 2;
        if (!is_on_map(square.x, square.y))
            return;
        const int first = first_unit_at(square.x, square.y);
        // This counts the units still to be drawn, without the one already shown at the top.
        int unlisted = stack_total(first, StackSum::Units) - (shown != none ? 1 : 0);
        for (const int unit : stack_of(first)) {
            if (unit == shown)
                continue;
            // This ends the whole list and not just this step. No count of the rest is drawn
            // either, so the size of a foreign stack stays unknown.
            if (!may_be_listed(unit, first))
                return;
            // The last unit needs no line below it for the count of the rest.
            const int free_lines = (prompt_is_due() ? prompt_lines : 1) - (unlisted == 1 ? 1 : 0);
            // Room is kept for the picture and for the lines that must follow it. With bottom 300,
            // lines of 15, a picture 32 high and no prompt, a unit is drawn while y_ is below 252,
            // or below 267 if it is the last. With a prompt due, three lines are kept instead of
            // one.
            if (y_ >= part_.bottom - line_height_ * free_lines - picture_.unit_h - 1)
                return draw_line(more_units_text(unlisted));
            // The count drops only after the test above, so the line about more units includes the
            // one that did not fit.
            --unlisted;
            draw_unit_with(unit, listed_unit_lines(unit));
        }
    }

    /// The last few lines of the part, or what is left of them.
    Rect room_for_prompt() const
    {
        Rect room{part_.left, y_, part_.right, part_.bottom};
        // The top moves down by whole lines, which keeps the prompt in step with the text above.
        // From 100 to 200 with lines of 15 it stops at 160, leaving 40. A line height of zero
        // would loop forever, hence the first test.
        while (line_height_ > 0 && room.height() > prompt_lines * line_height_)
            room.top += line_height_;
        return room;
    }

    int y() const { return y_; }

private:
    // Members are initialised in the order of their declaration, and picture_ needs zoom_ just as
    // y_ needs part_. The layout and the font sizes must be settled before a panel is made.
    Rect part_ = status_layout.unit_rect;
    int line_height_ = status_line_height(status_unit_font);
    int zoom_ = 3 * status_layout.unit_font_level - zoom_unit;
    TileMetrics picture_{zoom_};
    int y_ = part_.top;
};

} // namespace

void draw_unit_status()
{
    // The nation's part is drawn first, outside the clip below, and also when there is no room for
    // units.
    draw_nation_status(false);
    if (status_layout.unit_rect.empty())
        return;
    const ScopedClip clip(status_window, status_layout.unit_rect);
    UnitPanel panel;
    panel.draw_heading();

    // If any of the three conditions fails, the panel describes the cursor's square instead, and
    // active is none.
    const bool moving = view_mode == ViewMode::MovePieces && is_valid_unit(game.active_unit) && turn_open;
    const int active = moving ? game.active_unit : none;
    const Point square = moving ? Point{units[active].x, units[active].y} : Point{cursor_x, cursor_y};
    if (moving)
        panel.draw_unit_with(active, active_unit_lines(active));
    panel.draw_line(moving ? active_unit_caption(active) : cursor_coordinates_text(square.x, square.y));
    for (const std::string& line : terrain_status_lines(square.x, square.y))
        panel.draw_line(line);
    panel.list_units(square, active);

    // The prompt reads its place from here, so this is stored before the call below. An empty
    // rectangle keeps it from drawing.
    status_layout.prompt_rect = prompt_is_due() ? panel.room_for_prompt() : Rect{};
    // With a prompt the content reaches the bottom of the part, so a refresh copies that too.
    status_layout.content_end = prompt_is_due() ? status_layout.unit_rect.bottom : panel.y();
    draw_end_turn_prompt(false);
}

void draw_end_turn_prompt(bool show)
{
    const Rect room = status_layout.prompt_rect;
    // The stored rectangle lets the prompt be drawn again by itself, without a new layout of the
    // panel.
    if (status_hidden || !awaiting_orders || !prompt_is_due() || room.empty())
        return;
    const ScopedClip clip(status_window, room);
    // The plate covers the text of the previous phase before the new colour is drawn.
    draw_dark_plate(room, room.top, prompt_lines);
    const int x = begin_status_text(status_unit_font, room);
    set_heading_colour(is_lit_phase(prompt_phase) ? Colour::White : dim_prompt_colour);
    draw_text(status_window, label_text(Label::EndOfTurn), x, room.top);
    draw_text(status_window, " (" + label_text(Label::PressEnter) + ")", x,
              room.top + status_line_height(status_unit_font));
    if (show)
        show_rect(status_window, room);
}

} // namespace qor
