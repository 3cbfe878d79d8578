// What a land unit finds in a hut.
#pragma once

namespace qor {

void enter_hut(int unit);

} // namespace qor
