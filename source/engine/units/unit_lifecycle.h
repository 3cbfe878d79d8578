// Units coming into and leaving the world.
//
// Creating a unit can open a diplomatic meeting; deleting one renumbers the table, and can destroy a nation and create
// its successor's units. Hold a `TrackedUnit` across these calls.
#pragma once

namespace qor {

/// `none` when the table is full.
int create_unit(int type, int owner, int x, int y);

void delete_unit(int unit);
void delete_stack(int unit);
void remove_scratch_unit();

/// As combat and disasters do: a ship at sea takes its cargo with it.
void destroy_unit(int unit);
void destroy_unit_and_redraw(int unit);

/// Grows with every unit created or deleted, so that a change shows even when the count comes out the same.
unsigned unit_table_changes();

} // namespace qor
