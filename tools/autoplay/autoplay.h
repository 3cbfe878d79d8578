// Plays a game through the real game loop, with no display and nobody at the keyboard.
#pragma once

#include "autoplay/chronicle.h"
#include "autoplay/options.h"

#include <vector>

namespace qor::autoplay {

/// Also the program's exit code.
enum class Outcome { Played = 0, Failed = 1, FileRefused = 2 };

struct Report {
    Outcome outcome = Outcome::Played;
    std::vector<std::string> problems; ///< why it failed, or why the file was refused

    int turns = 0; ///< the game's turn number, which goes on from a loaded game's
    int year = 0;
    int nations = 0;
    int cities = 0;
    int units = 0;
    int best_advances = 0; ///< the most that one nation knows
    int wonders = 0;       ///< ever completed
    int trade_routes = 0;  ///< pairs of cities linked at the end
    int cities_overseas = 0;
    Happenings happenings;

    double seconds = 0;
    double turn_ms_max = 0;       ///< without the time spent on checking and counting
    std::uint64_t state_hash = 0; ///< of the bytes that saving would write
};

/// Resets the process and reads the game's files from the current folder. The game stays in the tables afterwards.
/// With `Options::check`, play stops after the first nation's turn that shows a problem.
Report play(const Options& options);

/// One line, without its end.
std::string to_json(const Report& report);

} // namespace qor::autoplay
