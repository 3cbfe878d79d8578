// The words that name a nation: its tribe's, or its own where it has custom ones. A text is valid until the rules are
// read again or the nation is renamed.
#pragma once

#include <string_view>

namespace qor {

std::string_view leader_name(int nation);
std::string_view leader_title(int nation);
std::string_view nation_plural(int nation);
std::string_view nation_adjective(int nation);

} // namespace qor
