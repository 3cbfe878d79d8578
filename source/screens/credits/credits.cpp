/*
 * Scrolls the lines of a credits section over a report window until the last has left the top or
 * the player closes it. The text is read whole before the window opens, so a missing section shows
 * nothing. A repeating timer moves the offset on by one tick, and each redraw works out from it
 * the first line in view and where it stands. Lines are rendered to sprites as they come into view
 * and dropped once they have passed.
 */
#include "screens/credits/credits.h"

#include "engine/turn/human_turn.h"
#include "klomb/drawing/sprite.h"
#include "model/sound_ids.h"
#include "model/support/fatal_error.h"
#include "model/text/text_reader.h"
#include "qx/pc/pctimer.h"
#include "screens/reports/report_window.h"
#include "shell/media/music.h"
#include "shell/window/drawing.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace qor {
namespace {

constexpr std::array<std::string_view, CreditsList::Count> credits_files{"CREDITS.TXT", "FCREDITS.TXT", "SCREDITS.TXT"};
constexpr int background_resource = 95;

/// Each line counts with a terminator.
constexpr int max_credits_bytes = 4096;
constexpr char heading_mark = '^';

constexpr int tick_ms = 50;
constexpr int pixels_per_tick = 2;
constexpr int text_area_height = 374;
constexpr Point shadow_offset{2, 1};

namespace Ink {
constexpr int Line = 190;
constexpr int Heading = 186;
constexpr int Shadow = 18;
constexpr int Transparent = 250;
} // namespace Ink

// None for a list number out of range or a missing section. Reading stops at a line that starts
// with an at sign, or when there are no more lines.
std::optional<std::vector<std::string>> read_credits_text(int list)
{
    if (list < 0 || list >= CreditsList::Count || !open_text_section(credits_files[list], "CREDITS"))
        return std::nullopt;
    std::vector<std::string> lines;
    for (int room = max_credits_bytes; next_text_line() && !text_line.starts_with('@');) {
        // A line of 40 characters uses 41 bytes and leaves 4055 of the 4096; an exact fit passes,
        // one byte more is fatal.
        const int bytes = static_cast<int>(text_line.size()) + 1;
        if (bytes > room)
            fatal_error(FatalCode::PoolFull, Module::GameFiles, {}, bytes, room);
        room -= bytes;
        lines.push_back(text_line);
    }
    close_text_file();
    return lines;
}

class CreditsRoll {
public:
    CreditsRoll(ReportWin& window, std::vector<std::string> lines) : window_(window), lines_(std::move(lines)) {}
    CreditsRoll(const CreditsRoll&) = delete;
    CreditsRoll& operator=(const CreditsRoll&) = delete;
    // The timer callback holds this object's address, so the timer must end with it; copying is
    // ruled out for the same reason.
    ~CreditsRoll() { ResetTimer(timer_); }

    void start()
    {
        timer_ = QXAddTimer(
            [this](int, int) {
                ++offset_;
                draw_credits_scroll(false);
            },
            tick_ms, repeat_forever);
    }

    /// Unless `full`, only the column that holds the lines is restored and shown.
    void draw_credits_scroll(bool full)
    {
        const Rect old_column = column_;
        // Everything is drawn while no column is known yet, and when the column is as wide as the
        // window.
        full = full || old_column.empty() || old_column.width() >= window_.client_width;
        if (full)
            begin_report_drawing(window_);
        else
            report_copy_background(window_, old_column.left - window_.client_x, 0, old_column.width(),
                                   text_area_height);

        const int ticks_per_line = std::max(line_height_ / pixels_per_tick, 1);
        const int first = offset_ / ticks_per_line;
        if (first >= std::ssize(lines_)) {
            window_.EndModal();
            return;
        }
        sprites_.erase(sprites_.begin(), sprites_.lower_bound(first));
        draw_lines(first, window_.client_y - offset_ % ticks_per_line * pixels_per_tick);

        if (full) {
            end_report_drawing(window_);
        } else {
            // Includes the old column, where the background was restored, because the new one may
            // be narrower.
            const Rect changed = column_.united(old_column).intersected(window_.client_rect);
            window_.CopyToScreen(window_, changed, changed.top_left());
            QXValidateRect(window_, changed);
        }
    }

private:
    void draw_lines(int first, int y)
    {
        const Rect area = Rect::from_size(window_.client_x, window_.client_y, window_.client_width, text_area_height);
        const ScopedClip clip(window_, area);
        const ScopedScale unscaled(1, 1);
        const int centre = area.centre().x;
        // Starts above zero so that the column is not empty even when only blank lines are in
        // view; an empty one would force a full redraw at the next tick.
        int widest = shadow_offset.x;
        for (int line = first; line < std::ssize(lines_) && y < area.bottom; ++line, y += line_height_) {
            const Sprite& sprite = sprite_of(line);
            sprite.Draw(window_, centre - sprite.width() / 2, y);
            widest = std::max(widest, sprite.width());
        }
        const int width = widest + shadow_offset.x;
        column_ = Rect::from_size(centre - width / 2, area.top, width, text_area_height);
    }

    const Sprite& sprite_of(int line)
    {
        const auto [place, is_new] = sprites_.try_emplace(line);
        if (is_new)
            render(place->second, lines_[line]);
        return place->second;
    }

    void render(Sprite& sprite, std::string_view text) const
    {
        const bool heading = text.starts_with(heading_mark);
        text.remove_prefix(heading ? 1 : 0);
        // A blank line keeps its empty sprite but still takes a full line height.
        if (text.empty())
            return;
        set_text_font(report_fonts().report_font_24b);
        set_text_colours(heading ? Ink::Heading : Ink::Line, Ink::Shadow, shadow_offset.x, shadow_offset.y);
        GRPort port(text_width(text), line_height_);
        port.SyncPalette(game_palette());
        // The ground needs an ink that the text does not use, because that ink is left out of the
        // sprite.
        port.FillClip(Ink::Transparent);
        draw_text(port, text, 0, 0);
        sprite.ExtractRectKeyed(port, Ink::Transparent, port.bounds());
    }

    ReportWin& window_;
    const std::vector<std::string> lines_;
    const int line_height_ = QXLineHeight(report_fonts().report_font_24b.handle);
    std::map<int, Sprite> sprites_; ///< Of the lines in view.
    int offset_ = 0;                ///< In ticks.
    Rect column_;                   ///< What the lines covered when last drawn.
    int timer_ = 0;
};

} // namespace

void show_credits(int list)
{
    auto lines = read_credits_text(list);
    if (!lines)
        return;
    ReportWin& window = report_window();
    const int picture = list == CreditsList::Scenarios ? credits_file_picture : -background_resource;
    open_report_window(window, picture, Report::TopCities, Modality::Modal);
    add_report_close_button(window);

    // Lives until the modal loop is over, since the drawing callback and the timer both refer to
    // it.
    CreditsRoll roll(window, std::move(*lines));
    play_music_track(MusicTrack::Celebration, false);
    present_report(window, [&roll] { roll.draw_credits_scroll(true); });
    refresh_screen();
    roll.start();
    run_modal_report(window);
}

} // namespace qor
