// The editor of the tribes' styles and characters, and of the names of governments, titles and commodities.
#pragma once

namespace qor {

void run_tribe_editor();

} // namespace qor
