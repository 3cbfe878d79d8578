// The tour plays the real program through its windows and screens and photographs each. It is made of legs, one to a
// file; every leg starts the program afresh.
//
//     void visit_reports(Tour& tour)
//     {
//         tour.start_new_game();
//         tour.pick_menu("Advisers", "Trade");
//         tour.stop("trade"); // OUTDIR/reports-trade.png
//     }
//     const Leg leg{"reports", visit_reports};
#pragma once

#include "driver/driver.h"

namespace qor {

class DlgControl;

class Tour : public Driver {
public:
    Tour(DriverOptions options, std::string path_prefix) : Driver(options), path_prefix_(std::move(path_prefix)) {}

    /// Photographs the screen.
    void stop(std::string_view name);
    /// Waits for a popup, and photographs it under its key.
    void stop_at_popup(std::string_view key);
    /// The same, and then leaves it.
    void stop_and_answer(std::string_view key);
    void stop_and_cancel(std::string_view key);
    void stop_and_type(std::string_view key, std::string_view text);
    /// Photographs an animation that takes no input, at these times after `start` is called.
    void film(std::string_view name, const std::vector<int>& milliseconds, const std::function<void()>& start);

    // The player's ways to the screens (routes.cpp)

    /// With the active settlers. Leaves the city window, and answers the city.
    int found_city();
    /// By a click on the map.
    void open_city(int city);
    void push(const DlgControl& button);
    /// Accepts a popup, leaves a city, skips a unit or ends the turn: whichever the game is waiting for.
    void play_on();
    void play_until_popup(std::string_view key);
    /// Plays on until `has_happened`, and then until a screen holds the game up.
    void play_until_screen(std::string_view what, const std::function<bool()>& has_happened);

private:
    std::string path_prefix_;
};

/// The first living nation that is not the player's.
int first_rival();

/// Defining one adds it to the tour.
struct Leg {
    Leg(std::string_view leg_name, void (*leg_visit)(Tour&));

    std::string_view name;
    void (*visit)(Tour&);
};

} // namespace qor
