// The two columns beside a foreign leader: markers of the nation's power, and plaques of its deepest knowledge.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qor {

class GRPort;
struct Font;

/// 1 and the steps in the advance's tree of prerequisites; counting stops once past 100.
int advance_depth(int advance);
/// At most six, the deepest first.
std::vector<int> deepest_advances(int nation);

/// The lettering of a plaque: one line or two.
std::vector<std::string> plaque_lines(const Font& font, std::string_view name);

// Both need the leaders' library open, and answer false when their picture is missing.

bool draw_power_markers(GRPort& port, int nation);
bool draw_advance_plaques(GRPort& port, int nation);

} // namespace qor
