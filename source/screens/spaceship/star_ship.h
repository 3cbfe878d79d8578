// StarShip: the window of the spaceship screen, with its two buttons and three timers.
#pragma once

#include "klomb/font.h"
#include "qx/pc/pctimer.h"
#include "screens/fullscreen/full_screen.h"
#include "screens/spaceship/ship_picture.h"
#include "screens/spaceship/star_field.h"
#include "screens/spaceship/teletype.h"

#include <utility>

namespace qor {

// The state moves in one direction: open finds the ship Unready, Ready or InFlight, and a launch
// ends in InFlight. Drawing goes into window_ first, and is copied to the screen afterwards.
class StarShip {
public:
    explicit StarShip(int nation) : nation_(nation) {}

    bool open();

    /// Each of these three runs until the player closes the screen.
    void show(const ShipPartCounts& parts);
    void show_growth(const ShipPartCounts& before, const ShipPartCounts& now);
    void show_launch(const ShipPartCounts& parts);

private:
    enum class State { Unready, Ready, Launching, InFlight };
    enum class Button { None, Close, Launch };
    // The order is that of the faces on the button sheet, and the values index Faces.
    enum Face { Held, Lit, Plain };
    using Faces = std::array<Sprite, 3>;

    class Timer {
    public:
        Timer() = default;
        // A copy would hold the same slot, and its destructor would stop the other's timer.
        Timer(const Timer&) = delete;
        Timer& operator=(const Timer&) = delete;
        ~Timer() { stop(); }

        /// Leaves a running timer alone.
        void start(int period_ms, std::function<void()> tick);
        // Clearing the slot lets start set the timer again.
        void stop() { ResetTimer(std::exchange(slot_, 0)); }

    private:
        int slot_ = 0;
    };

    bool make_buttons();
    bool draw_ship(const ShipPartCounts& parts);
    void draw_title();
    void draw_flight_view(int engines);
    void draw_bottom_line(std::string_view text, int colour);
    void present(const Rect& area) { window_.CopyToScreen(window_, area, area.top_left()); }

    void appear();
    void run(const ShipPartCounts& parts);
    void play_launch_movie();
    void leave();

    void start_typing(int period_ms);
    void finish_typing();
    void resume_blinking();

    bool offers_launch() const;
    Button button_at(Point point) const;
    void draw_button(Button button, Face face);
    void draw_buttons();
    void on_left_down(Point point);
    void on_mouse_move(Point point);
    void on_left_up(Point point);
    void on_key(int key_code);

    int nation_;
    State state_ = State::Unready;
    int success_ = 0;

    FullScreen screen_;
    GameWin window_;
    Font title_font_{FontFamily::Serif, 24, FontStyle::Bold};
    Font bottom_font_{FontFamily::Serif, 20, FontStyle::Bold};
    Font small_font_{FontFamily::Serif, 16, FontStyle::Bold};
    Sprite ship_;
    Faces close_faces_;
    Faces launch_faces_;
    // Keeps references to window_ and small_font_, so both must be declared above it.
    Teletype statistics_{window_, small_font_};
    StarField stars_;

    // Until this is set, a click on Close or a key finishes the typing instead of closing, and
    // Launch can't be pressed.
    bool typing_finished_ = false;
    bool blink_lit_ = false;
    // The button the mouse went down on, kept while the pointer strays off it.
    Button held_ = Button::None;
    // The timers come last so that they are destroyed first, while the members their ticks use
    // still exist.
    Timer typing_timer_;
    Timer blink_timer_;
    Timer star_timer_;
};

} // namespace qor
