// The cheat command for the city under the map cursor.
#pragma once

namespace qor {

void cheat_edit_city();

} // namespace qor
