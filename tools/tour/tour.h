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

private:
    std::string path_prefix_;
};

/// Defining one adds it to the tour.
struct Leg {
    Leg(std::string_view leg_name, void (*leg_visit)(Tour&));

    std::string_view name;
    void (*visit)(Tour&);
};

} // namespace qor
