// The encyclopedia's own pages: popups from PEDIA.TXT, filled out with figures from the rule tables.
#pragma once

namespace qor {

/// In place of a government: the page on governments in general.
inline constexpr int all_governments = 99;

void show_advance_facts(int advance);
void show_unit_facts(int unit_type);
/// Wonders too.
void show_improvement_facts(int improvement);
void show_government_facts(int government);

// Each goes back and forth between a list and the chosen item's page, until the list is cancelled.
void pick_advance_facts();
void pick_unit_facts();
void pick_improvement_facts();
void pick_government_facts();

} // namespace qor
