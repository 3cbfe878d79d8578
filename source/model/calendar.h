// Turns as years, and years as text.
#pragma once

#include <string>

namespace qor {

inline constexpr int months_per_year = 12;

int turn_to_year(int turn);
void append_year(std::string& text, int year);
std::string year_text(int year);

} // namespace qor
