// The credits, which scroll up through the report window until they end or the player closes it.
#pragma once

namespace qor {

/// In the order of the options of the popup "CREDITS".
namespace CreditsList {
enum : int { Game, Editor, Scenarios, Count };
} // namespace CreditsList

/// Shows nothing for a list that does not exist.
void show_credits(int list);

} // namespace qor
