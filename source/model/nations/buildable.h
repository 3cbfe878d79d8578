// The only tests of what a nation may put into production. City `none` means anywhere.
#pragma once

namespace qor {

bool can_build_unit(int nation, int city, int type);
/// The numbers of wonders are accepted too.
bool can_build_improvement(int nation, int city, int improvement);
bool can_build_wonder(int nation, int wonder);

} // namespace qor
