// The hall of fame: entering a finished game, and showing the table on the report window.
#pragma once

#include <array>
#include <string>

namespace qor {

struct FameEntry;

/// Due after the score summary, whose verdict it records. The newest game always takes at least the last place.
void enter_hall_of_fame(int nation);

/// `highlight` is a place from 0, or `none`; the last place shows only when highlighted. With a highlight the
/// player can ask to clear the table, which answers true.
bool show_hall_of_fame(int highlight);

/// Who ruled, what they achieved, and their rating.
std::array<std::string, 3> fame_entry_lines(const FameEntry& entry, int place);

} // namespace qor
