// Turns as years, and years as text.
#pragma once

#include <string>

namespace qor {

int turn_to_year(int turn);
void append_year(std::string& text, int year);

} // namespace qor
