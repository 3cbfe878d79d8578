// The questions that the cheat commands share.
#pragma once

#include "base/numbers.h"
#include "model/records/nation_set.h"
#include "shell/popup/popup.h"
#include "shell/popup/show_popup.h"

#include <limits>
#include <optional>

namespace qor {

/// One of the nations in play, or `none` for Cancel.
int pick_nation(bool with_barbarians = false);
/// The same, but `nation` is not offered.
int pick_nation_other_than(int nation);

/// Lists the nations in play as options, by adjective, with their slots as ids.
void add_living_nations(Popup& popup, int first_slot = first_nation, int left_out = none);

/// Runs a list whose options were added by code; `none` for Cancel and for an empty list.
int run_list(Popup& popup);

/// The typed number, held to the range; nothing after Cancel.
std::optional<int> ask_in_range(std::string_view file_base, std::string_view key, int current, int lowest, int highest);

/// Asks a prompt of the game text for a record's field. True when it was answered.
template <typename Field>
bool edit_number(std::string_view key, Field& field, int lowest = std::numeric_limits<Field>::min(),
                 int highest = std::numeric_limits<Field>::max())
{
    const std::optional<int> answer = ask_in_range(game_text_base, key, field, lowest, highest);
    if (answer)
        field = static_cast<Field>(*answer);
    return answer.has_value();
}

} // namespace qor
