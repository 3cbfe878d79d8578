// What the status window says about the nation, a square and a unit.
#pragma once

#include <string>
#include <vector>

namespace qor {

using StatusLines = std::vector<std::string>;

/// Population, year, and treasury with the three rates.
StatusLines nation_status_lines(int nation);

std::string cursor_coordinates_text(int x, int y);
/// The terrain and what has been built on it, as far as the viewer knows.
StatusLines terrain_status_lines(int x, int y);

/// Beside its picture: moves, home city and nation.
StatusLines active_unit_lines(int unit);
/// Below its picture.
std::string active_unit_caption(int unit);

/// For any other unit on the square. Foreign ones give less away.
StatusLines listed_unit_lines(int unit);
std::string more_units_text(int count);

void append_unit_order_text(std::string& text, int unit);

} // namespace qor
