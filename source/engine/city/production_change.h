// Changing what a city builds.
#pragma once

namespace qor {

/// `automatic_item` leaves the choice to the computer. Returns the item, or the computer's answer if it made no choice.
int change_production(int city, int item);

/// Every city of the nation on that body, or on any when it is negative, chooses afresh.
void rechoose_nation_production(int nation, int body);

/// Lets the news of the nation starting or abandoning a wonder be told again.
void clear_wonder_notices(int nation);

} // namespace qor
