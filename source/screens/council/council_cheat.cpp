/*
 * Lets the player set moods, look or anarchy in a series of popups. A menu shows the present moods
 * and comes back after each change until it is closed or anarchy is chosen; the look is asked last
 * in either case. Questions and answers pass through the shared number slots.
 */
#include "screens/council/council_cheat.h"

#include "model/nations/era.h"
#include "model/text/substitution.h"
#include "model/text/text_reader.h"
#include "shell/popup/show_popup.h"

#include <algorithm>

namespace qor {
namespace {

constexpr int best_mood = 7;
constexpr int best_attitude_mood = 6;
constexpr int anarchy_button = Advisor::Count + 1; ///< After one for each advisor.

/// None when the question is cancelled or missing.
std::optional<int> ask_within(std::string_view key, int present, int least, int most)
{
    if (!read_section_line(game_text_base, key, 0))
        return std::nullopt;
    // Asks again until the number is in range: an attitude of 7 is refused, because the limit
    // there is 6.
    while (ask_number(game_text_base, key, present) != popup_cancelled) {
        if (number_slots[0] >= least && number_slots[0] <= most)
            return number_slots[0];
    }
    return std::nullopt;
}

/// The extra button pressed, or 0.
int ask_what_to_edit(const CouncilMoods& moods)
{
    std::ranges::copy(moods, number_slots.begin());
    // Cleared first, or a button from an earlier popup could be reported again.
    popup_extra_button = 0;
    return show_popup("COUNCILCHEAT0") == 0 ? popup_extra_button : 0;
}

} // namespace

bool edit_council_sitting(CouncilSitting& sitting)
{
    while (const int button = ask_what_to_edit(sitting.moods)) {
        if (button == anarchy_button) {
            sitting.anarchy = true;
            break;
        }
        const int advisor = button - 1;
        const std::optional<int> mood = ask_within("COUNCILCHEAT1", sitting.moods[advisor], 1,
                                                   advisor == Advisor::Attitude ? best_attitude_mood : best_mood);
        // Cancelling a mood abandons the council; cancelling the look below keeps the present one.
        if (!mood)
            return false;
        sitting.moods[advisor] = *mood;
    }
    sitting.look = ask_within("COUNCILCHEAT2", sitting.look, Era::Ancient, Era::Modern).value_or(sitting.look);
    return true;
}

} // namespace qor
