// The conquest screen. The blade's rise and fall show only what it passes over, so the window's port may well hold
// more than the display does.
#include "base/strings.h"
#include "host/clock.h"
#include "host/graphics/palette.h"
#include "klomb/drawing/sprite.h"
#include "model/calendar.h"
#include "model/map/world_map.h"
#include "model/records/tables.h"
#include "model/text/labels.h"
#include "qx/pc/pctimer.h"
#include "screens/fullscreen/endings.h"
#include "screens/fullscreen/full_screen.h"
#include "screens/fullscreen/narration.h"
#include "screens/leaders/leader_art.h"
#include "shell/art/dissolve.h"
#include "shell/media/sound_effects.h"
#include "shell/menus/main_window.h"
#include "shell/window/desktop.h"
#include "shell/window/drawing.h"

#include <fmt/core.h>

namespace qor {
namespace {

namespace ConquestPicture {
constexpr int Scaffold = 10000;
constexpr int Blade = 10001;
constexpr int Finale = 10002;
} // namespace ConquestPicture

// At rest the blade's foot is at row 480, the bottom of the picture, so it must travel 480 rows to
// leave at the top. Both steps divide that distance, 120 steps of 4 up and 32 of 15 down, and so
// it lands exactly where it started. Other step sizes could leave it lower.
constexpr Rect blade_at_rest{171, 307, 468, 480};
constexpr int blade_key = 8;
constexpr int rising_step = -4;
constexpr int falling_step = 15;
constexpr int falling_step_ms = 22;

constexpr Rect caption_rect{193, 371, 448, 461};
// Counted from before the blade starts to rise, so the rise and the pause are part of it.
constexpr int portrait_time_ms = 7000;
constexpr int short_pause = 60;
constexpr int conquest_channel = 1;

constexpr int finale_colour = 124;
constexpr int finale_shadow = 129;
constexpr int finale_text_top = 72;
constexpr int prompt_bottom = 476;

void pump_media_until(std::int64_t time_ms)
{
    while (host::milliseconds() < time_ms)
        QXPumpMedia();
}

class Slam {
public:
    explicit Slam(int winner) : winner_(winner) {}

    bool open();
    void run();

private:
    void parade(int entry);
    void draw_caption(std::string_view text);
    void draw_portrait(int number);
    void raise_blade();
    void drop_blade();
    void move_blade(int dy);
    void show_finale();

    void restore(const Rect& area) { background_.CopyToPort(window_, area, area); }
    void present(const Rect& area) { window_.CopyToScreen(window_, area, area.top_left()); }

    int winner_;
    FullScreen screen_;
    GameWin window_;
    GRPort background_; ///< The scaffold with the caption, but without portrait or blade.
    GRPort caption_background_{caption_rect.width(), caption_rect.height()};
    Sprite blade_;
    Sprite portrait_;
    Rect blade_rect_ = blade_at_rest;
    Font font_{FontFamily::Serif, 24, FontStyle::Bold};
    Font prompt_font_{FontFamily::Serif, 16, FontStyle::Bold | FontStyle::Italic};
};

bool Slam::open()
{
    // The blade's picture comes first because background_ is just scratch space for it; the
    // scaffold loaded below then takes its place for good.
    if (!screen_.open_library(leader_library) || !screen_.load_picture(background_, ConquestPicture::Blade))
        return false;
    blade_.ExtractRectKeyed(background_, blade_key, Rect::from_size(blade_at_rest.size()));
    if (!screen_.load_picture(background_, ConquestPicture::Scaffold))
        return false;
    background_.CopyToPort(caption_background_, caption_rect, caption_background_.bounds());

    screen_.create_backdrop(main_window);
    screen_.create_picture_window(window_);
    restore(background_.bounds());
    // The first victim's name is in place before the window appears. It lies within the blade's
    // resting rectangle, so the blade must be drawn after it.
    for (int entry = 0; entry < DestroyedNationsLog::capacity; ++entry) {
        if (destroyed_nations.destroyer[entry] == winner_) {
            draw_caption(destroyed_nations.name[entry].view());
            break;
        }
    }
    blade_.Draw(window_, blade_rect_.left, blade_rect_.top);
    return true;
}

void Slam::run()
{
    screen_.show(window_);
    for (int entry = 0; entry < DestroyedNationsLog::capacity && !program_is_closing(); ++entry) {
        if (destroyed_nations.destroyer[entry] == winner_)
            parade(entry);
    }
    show_finale();
    end_modal_on_input(window_);
    // Clicks and keys made during the parade would otherwise close the finale at once.
    QXFlushInput();
    window_.RunModal();
    screen_.leave(window_);
}

// Caption and portrait are drawn into the port alone; the rising blade then uncovers them on the
// display.
void Slam::parade(int entry)
{
    const std::string_view name = destroyed_nations.name[entry].view();
    const int portrait = destroyed_nations.portrait[entry];
    draw_caption(name);
    draw_portrait(portrait);

    const std::int64_t start = host::milliseconds();
    // The choice depends on leader and map alone, so a leader keeps one fanfare throughout a
    // world. The cast turns a seed of -1 into 65535, so that it cannot pull the remainder below
    // zero.
    play_sound(Sound::Fanfare1 + (portrait + static_cast<std::uint16_t>(world_map.seed)) % fanfare_count,
               conquest_channel);
    raise_blade();
    QXWait(short_pause);
    pump_media_until(start + portrait_time_ms);

    std::string verdict = fmt::format("{}: {} ", name, label_text(Label::DestroyedIn));
    append_year(verdict, turn_to_year(destroyed_nations.turn[entry]));
    draw_caption(verdict);
    // The blade is out of the picture by now and would show the new text only on its way down.
    present(caption_rect);
    drop_blade();
}

// Wipes the old text and writes the new one in background_, not just in the window, so that
// restore brings the caption back wherever the blade has passed.
void Slam::draw_caption(std::string_view text)
{
    caption_background_.CopyToPort(background_, caption_background_.bounds(), caption_rect);
    draw_shadowed_paragraph(background_, font_, text, caption_rect, Colour::Text, Colour::TextShadow);
    restore(caption_rect);
}

void Slam::draw_portrait(int number)
{
    restore(portrait_rect);
    // Without the Clear, a leader who has no picture would appear with the face of the one before.
    if (!load_leader_portrait(number, portrait_, screen_.colours))
        portrait_.Clear();
    portrait_.Draw(window_, portrait_rect.left, portrait_rect.top);
}

void Slam::raise_blade()
{
    while (blade_rect_.bottom > 0) {
        QXWait(1);
        move_blade(rising_step);
    }
}

void Slam::drop_blade()
{
    restore(portrait_rect);
    QXStopAllWaves();
    play_sound(Sound::Guillotine, conquest_channel);
    while (blade_rect_.top < blade_at_rest.top) {
        // Taken before the drawing, so that drawing counts towards the 22 milliseconds. The 32
        // steps make a fall of about 0.7 seconds.
        const std::int64_t next_step = host::milliseconds() + falling_step_ms;
        move_blade(falling_step);
        pump_media_until(next_step);
    }
}

// Repaints the union of the blade's old and new places and presents just that. The first step up
// goes from rows 307-480 to 303-476, so rows 303-480 are repainted and the lowest four lose the
// blade. Clipping matters once the blade sticks out above row 0.
void Slam::move_blade(int dy)
{
    const Rect before = blade_rect_;
    blade_rect_ = before.moved(0, dy);
    const Rect swept = before.united(blade_rect_).intersected(window_.bounds());
    restore(swept);
    portrait_.Draw(window_, portrait_rect.left, portrait_rect.top);
    // A falling blade takes the portrait with it: the strip between its old and new top gets the
    // scaffold back before it is presented. Rows further up are outside swept, so their redrawn
    // portrait stays off the display.
    if (dy > 0)
        restore(portrait_rect.intersected({before.left, before.top, before.right, blade_rect_.top}));
    blade_.Draw(window_, blade_rect_.left, blade_rect_.top);
    present(swept);
}

// Black comes down first; picture and text are then drawn unseen and dissolve in from the bottom,
// and the prompt follows last. Without the picture the text stands on black.
void Slam::show_finale()
{
    QXWait(short_pause);
    window_.FillClip(host::Color::Black);
    dissolve_rect(window_, std::nullopt, dissolve_cell, Dissolve::FromTop);
    if (screen_.load_picture(background_, ConquestPicture::Finale))
        restore(background_.bounds());

    set_text_font(font_);
    set_text_colours(finale_colour, finale_shadow, 1, 1);
    if (const auto lines = section_lines("SLAM"))
        draw_text_centred(window_, trimmed(as_paragraph(*lines)), 0, finale_text_top, full_picture_size.width);
    dissolve_rect(window_, std::nullopt, dissolve_cell, Dissolve::FromBottom);

    set_text_font(prompt_font_);
    draw_text_centred(window_, label_text(Label::ClickToContinue), 0, prompt_bottom - QXLineHeight(prompt_font_.handle),
                      full_picture_size.width);
    // The text font is shared state, so the frames' own font is put back.
    set_text_font(frame_fonts().text);
    present(window_.bounds());
}

} // namespace

void show_slam_screen(int nation)
{
    if (Slam slam(nation); slam.open())
        slam.run();
}

} // namespace qor
