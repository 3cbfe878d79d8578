// Reads RULES.TXT into the rule tables, from the scenario folder first and then from the game folder.
//
// The file describes its own columns. Names go into the string heap, which must exist. A reference to an unknown
// advance or terrain ends the program with the fatal report; a missing section reads as empty lines, which are
// such a bad reference where one is expected. No text file is left open.
#pragma once

#include <string_view>

namespace qor {

/// Reads every section.
void read_rules_file();

// One section each. With `keep_names` the names already in the table stay and the string heap does not grow.
void read_cosmic_section();
void read_advances_section(bool keep_names);
void read_improvements_section(bool keep_names); ///< Also what makes each wonder obsolete.

// These come from the same file as the improvements, so that a scenario's rules are never mixed with the game's.
void read_units_section(bool keep_names);
void read_terrain_section();
void read_governments_and_leaders();

/// Counts the advances that exist, and makes their references to any that do not into AdvanceId::Never.
void repair_advance_prerequisites();

/// What the two functions below give for a field that names nothing.
inline constexpr int bad_reference = -3;

/// The advance with this code; AdvanceId::None for "nil" and AdvanceId::Never for "no".
int parse_advance_ref(std::string_view field);

/// The terrain with this code; WorkResult::Impossible for "no" and WorkResult::Improves for "yes".
int parse_terrain_ref(std::string_view field);

} // namespace qor
