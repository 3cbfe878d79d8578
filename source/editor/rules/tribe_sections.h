// The sections of the rules file that the tribes editor rewrites, from the rule tables.
#pragma once

namespace qor {

/// Governments, leaders and commodities. Tells the designer of a failure.
void update_tribe_sections();

} // namespace qor
