// What the city window's buttons, keys and hot spots do. All but renaming need a city that the player commands.
#pragma once

#include "base/geometry.h"

#include <string>

namespace qor {

/// `citizen` counts along the row of faces.
void change_specialist(int citizen);
/// The point is in the window.
void toggle_worked_tile(Point at);

void buy_city_production();
void change_city_production();
void rename_city();
/// `row` counts the rows of the list that are in view.
void sell_improvement(int row);

void unit_in_city_click(int slot);
void supported_unit_click(int unit);
/// Fills string slots 0 to 2 with what the unit is, where it is and where it comes from.
void unit_description(int unit);

// Production items
const std::string& item_name(int item);
/// In rows of the shield box.
int item_rows(int item);
/// The gold that completes the item, given the shields already stored for it.
int rush_price(int item, int shields_stored);
/// Such as "3 turns", at the current city's rate.
std::string format_turns_to_build(int cost, int shields_kept);

} // namespace qor
