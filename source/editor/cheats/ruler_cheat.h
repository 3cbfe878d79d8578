// The cheat command for a nation's treaties, attitudes, research and names.
#pragma once

namespace qor {

void cheat_edit_king();

} // namespace qor
