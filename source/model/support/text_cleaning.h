// Blanks, line ends and letter case in short texts.
#pragma once

#include <string>

namespace qor {

/// Remove blanks and tabs.
void trim_text(std::string& text);
void trim_trailing(std::string& text);

/// Ends the text at its last line feed.
void cut_at_newline(std::string& text);

char upper_letter(char c);

/// The letter in upper case, as a key code: with 0x17 in the high byte.
int upper_key(char c);

} // namespace qor
