// The player's standing choices, kept between runs in QOR2.DAT. The fields, their order and their widths are that
// file's format.
#pragma once

#include "base/fixed_string.h"
#include "model/records/game_state.h"

#include <cstdint>

namespace qor {

/// A field named for a new-game dialog holds the answer last given there.
struct Preferences {
    RuleFlags rule_flags = RuleFlag::Standard;
    std::int16_t wide_screen = 0; ///< 2 when the defaults were made on a wide screen
    std::int16_t difficulty = 0;
    std::int16_t tribe = 0;
    std::int16_t gender = 0;
    std::int16_t science_rate = 6; ///< tenths
    std::int16_t tax_rate = 4;
    GameOptions game_options{GameOption::Music,
                             GameOption::SoundEffects,
                             GameOption::MapKeysReachCity,
                             GameOption::Advice,
                             GameOption::ShowForeignMoves,
                             GameOption::Autosave,
                             GameOption::WonderMovies,
                             GameOption::PalaceScreen,
                             GameOption::LeaderScreens,
                             GameOption::PediaForAdvances,
                             GameOption::HighCouncil,
                             GameOption::AnimatedHeralds};
    Flags<MessageOption> message_options;
    std::int16_t enemies = 0;
    std::int16_t map_size = 1;
    std::int16_t barbarity = 2;
    std::int16_t land_mass = 0;
    std::int16_t land_form = 0;
    std::int16_t temperature = 0;
    std::int16_t climate = 0;
    std::int16_t age = 0;
    FixedString<32> player_name;
    std::int16_t rules_choice = 0;
    std::int16_t accelerated_start = 0; ///< 0 none
};

extern Preferences prefs;

/// What the defaults depend on.
struct Machine {
    int screen_width = 640;
    std::int64_t free_memory = INT64_MAX; ///< bytes
};

void default_preferences(Machine machine = {});

/// A missing or short file gives the defaults.
void read_preferences(Machine machine = {});

/// **True on success**; otherwise the earlier file is still whole.
bool write_preferences();

} // namespace qor
