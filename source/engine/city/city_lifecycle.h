// Founding and removing cities. Deleting one renumbers the table and can delete units.
#pragma once

namespace qor {

/// `none` when the table is full.
int create_city(int x, int y, int owner);
void delete_city(int city);

void pick_city_name(int city);
void claim_city_tiles(int city);

} // namespace qor
