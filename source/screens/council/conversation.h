// What the high council says: the sections of COUNCIL0.TXT to COUNCIL2.TXT, whose format is explained at their top.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

namespace Advisor {
enum : int { Military, Science, Trade, Foreign, Attitude, Count };
} // namespace Advisor

/// Each advisor's opinion, from 1 to 7.
using CouncilMoods = std::array<int, Advisor::Count>;

struct Speech {
    int advisor = 0;
    int first_frame = 0;
    int last_frame = 0;
    std::string text;
};

/// The advisor's own speech and up to two answers; empty when the section is missing or never ends.
std::vector<Speech> read_conversation(std::string_view text_base, int advisor, const CouncilMoods& moods);

/// The movie frame that shows the advisor in this mood; none when the section is missing.
std::optional<int> read_resting_frame(std::string_view text_base, int advisor, int mood);

} // namespace qor
