/*
 * Runs the spaceship screen, from assembling the ship to an optional launch and the flight that
 * follows. open prepares the window, figures and state, and has to succeed before one of the show
 * functions is called. Those draw the ship, start the typing or the stars, and hand over to run,
 * which blocks until the modal loop ends. If a button handler has set state_ to Launching by then,
 * run plays the movie, launches the ship and goes through show again, now in flight.
 */
#include "screens/spaceship/star_ship.h"

#include "base/random.h"
#include "host/graphics/palette.h"
#include "model/calendar.h"
#include "model/nations/nation_texts.h"
#include "model/nations/spaceship_state.h"
#include "model/records/tables.h"
#include "model/text/labels.h"
#include "shell/art/dissolve.h"
#include "shell/media/media_paths.h"
#include "shell/media/music.h"
#include "shell/window/colours.h"
#include "shell/window/desktop.h"

#include <fmt/core.h>

namespace qor {
namespace {

constexpr int shipyard_picture = 499;

constexpr Rect title_rect{0, 0, 639, 40};
constexpr Rect bottom_line_rect{0, 449, 639, 479};
constexpr Point statistics_corner{10, 40};
constexpr Point statistics_corner_in_flight{10, 115};

constexpr int typing_ms = 60;
constexpr int hurried_typing_ms = 10;
constexpr int star_ms = 5;
constexpr int growth_dissolve_cell = 5;

// The limits themselves are yellow: 39 is red, 40 to 74 yellow and 75 green.
int colour_of_chance(int success)
{
    return success < 40 ? host::Color::Red : success > 74 ? host::Color::Green : host::Color::Yellow;
}

} // namespace

void StarShip::Timer::start(int period_ms, std::function<void()> tick)
{
    // slot_ is 0 while the timer is stopped. Without this test a second start would overwrite the
    // slot, and the first timer could no longer be stopped.
    if (slot_ == 0)
        slot_ = QXAddTimer([tick = std::move(tick)](int, int) { tick(); }, period_ms, repeat_forever);
}

bool StarShip::open()
{
    if (!screen_.open_library("ss.dll"))
        return false;
    compute_spaceship_stats(nation_, true);
    statistics_.load(spaceship_statistics_lines(nation_));
    success_ = spaceship_stats.success;
    // A ship with no habitation part or no chance of success stays Unready, and so gets no Launch
    // button.
    if (spaceship_launched(nation_))
        state_ = State::InFlight;
    else if (nations[nation_].spaceship_parts[ShipPart::Habitation] > 0 && success_ > 0)
        state_ = State::Ready;

    screen_.create_backdrop(main_window);
    screen_.create_picture_window(window_);
    if (!window_.has_window() || !screen_.load_picture(window_, shipyard_picture))
        return false;
    window_.on_key = [this](int key_code) { on_key(key_code); };
    window_.on_mouse_move = [this](Point point) { on_mouse_move(point); };
    window_.on_left_down = [this](Point point) { on_left_down(point); };
    window_.on_left_up = [this](Point point) { on_left_up(point); };
    return make_buttons();
}

void StarShip::show(const ShipPartCounts& parts)
{
    if (!draw_ship(parts))
        return leave();
    if (state_ == State::InFlight) {
        draw_flight_view(parts[ShipPart::Propulsion]);
        // Nothing is left to type in flight, so the first click or key may close the window.
        typing_finished_ = true;
        star_timer_.start(star_ms, [this] {
            stars_.advance(window_);
            present(window_.bounds());
        });
    } else {
        start_typing(typing_ms);
    }
    appear();
    run(parts);
}

void StarShip::show_growth(const ShipPartCounts& before, const ShipPartCounts& now)
{
    if (state_ == State::InFlight || !draw_ship(before))
        return;
    appear();
    // The new ship is drawn into the window's port while the screen still shows the earlier one;
    // the dissolve then brings it across.
    if (!draw_ship(now))
        return leave();
    draw_button(Button::Close, Held);
    dissolve_rect(window_, std::nullopt, growth_dissolve_cell, Dissolve::FromLeft);
    draw_button(Button::Close, Plain);
    start_typing(hurried_typing_ms);
    run(now);
}

// The movie leaves state_ at InFlight, so show takes its flight branch.
void StarShip::show_launch(const ShipPartCounts& parts)
{
    screen_.show_backdrop();
    show_in_palette(*main_window, screen_.colours);
    play_launch_movie();
    show(parts);
}

bool StarShip::draw_ship(const ShipPartCounts& parts)
{
    std::optional<Sprite> ship = assemble_ship(screen_, nation_, parts);
    if (!ship)
        return false;
    ship_ = std::move(*ship);
    if (state_ == State::InFlight)
        window_.FillClip(host::Color::Black);
    ship_.Draw(window_, ship_rect.left, ship_rect.top);
    draw_title();
    return true;
}

void StarShip::draw_title()
{
    const std::string title = fmt::format("{}.S.S. {} ({})", nation_plural(nation_).substr(0, 1), leader_name(nation_),
                                          nation_adjective(nation_));
    QXSetColor(host::Color::Green);
    window_.DrawStringInRectWithFont(title_font_, title, title_rect, TextAlign::Center);
}

// The order matters: scatter blackens the view from y 20 down, so text, flames and ship have to
// follow it. The ship goes over the flames, and the title, whose box reaches down to y 40, is
// drawn again at the end.
void StarShip::draw_flight_view(int engines)
{
    const Exhaust exhaust = load_exhaust(screen_, engines);
    // The sky must match the system's black behind the title and beside the button.
    screen_.colours.SetEntry(Colour::Black, 0, 0, 0);
    stars_.scatter(window_);
    statistics_.start_at(statistics_corner_in_flight);
    statistics_.type_the_rest();

    std::string arrival = label_text(Label::ArrivalYear) + ":  ";
    append_year(arrival, nations[nation_].spaceship_arrival);
    draw_bottom_line(arrival, host::Color::Green);

    exhaust.flames.Draw(window_, exhaust.at.x, exhaust.at.y);
    ship_.Draw(window_, ship_rect.left, ship_rect.top);
    draw_title();
}

// The black copy, one pixel down and to the right, is a shadow and so has to be drawn first.
void StarShip::draw_bottom_line(std::string_view text, int colour)
{
    QXSetColor(Colour::Black);
    window_.DrawStringInRectWithFont(bottom_font_, text, bottom_line_rect.moved(1, 1), TextAlign::Center);
    QXSetColor(colour);
    window_.DrawStringInRectWithFont(bottom_font_, text, bottom_line_rect, TextAlign::Center);
    present(bottom_line_rect);
}

void StarShip::appear()
{
    draw_buttons();
    screen_.show(window_);
    show_in_palette(*main_window, screen_.colours);
}

// Stops the timers as soon as the modal loop ends, before the window is hidden or drawn afresh.
// The call back into show nests no deeper than once, since the state is InFlight by then and
// Launch is no longer offered.
void StarShip::run(const ShipPartCounts& parts)
{
    QXFlushInput();
    window_.RunModal();
    QXReleaseMouse();
    for (Timer* timer : {&typing_timer_, &blink_timer_, &star_timer_})
        timer->stop();
    if (state_ != State::Launching)
        return leave();
    play_launch_movie();
    launch_spaceship(nation_);
    show(parts);
}

// A movie that can't be found or opened is skipped, but the music and the move to InFlight follow
// either way.
void StarShip::play_launch_movie()
{
    stop_music();
    std::string path = "qor2\\video\\launch.avi";
    if (AVIVideo movie; resolve_media_path(path) && open_full_screen_movie(movie, path)) {
        QXHideWindow(window_);
        end_modal_on_input(movie);
        movie.on_finished = [&movie] { movie.EndModal(); };
        QXShowWindow(movie);
        QXFocusWindow(movie);
        movie.Play();
        QXFlushInput();
        QXCaptureMouse(movie);
        movie.RunModal();
        QXReleaseMouse();
        QXHideWindow(movie);
    }
    update_music();
    state_ = State::InFlight;
}

void StarShip::leave()
{
    QXHideWindow(window_);
    show_in_palette(*main_window, game_palette());
    screen_.leave(window_);
}

// With about half the ticks skipped, a period of 60 ms averages 120 ms a character.
void StarShip::start_typing(int period_ms)
{
    statistics_.start_at(statistics_corner);
    typing_timer_.start(period_ms, [this] {
        // Skipping every other tick, at random, gives the typing a human hand.
        if (random_range(0, 1) == 1)
            return;
        statistics_.type_character();
        if (statistics_.is_done())
            finish_typing();
    });
}

// Reached from the typing timer, or from a click or key that cuts the typing short.
// typing_finished_ must be set before resume_blinking, which returns early without it.
void StarShip::finish_typing()
{
    typing_timer_.stop();
    statistics_.type_the_rest();
    draw_bottom_line(fmt::format("{}:  {}%", label_text(Label::ChanceOfSuccess), success_), colour_of_chance(success_));
    typing_finished_ = true;
    resume_blinking();
}

} // namespace qor
