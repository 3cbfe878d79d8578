// Builds a text piece by piece, in the game's punctuation.
#pragma once

#include "model/text/label_ids.h"

#include <string>
#include <string_view>

namespace qor {

// clang-format off
inline void clear_text(std::string& text)          { text.clear(); }
inline void append_space(std::string& text)        { text += ' '; }
inline void append_comma(std::string& text)        { text += ", "; }
inline void append_colon(std::string& text)        { text += ": "; }
inline void append_sentence_end(std::string& text) { text += ".  "; }
inline void append_percent(std::string& text)      { text += '%'; }
inline void append_open_paren(std::string& text)   { text += '('; }
inline void append_close_paren(std::string& text)  { text += ')'; }
inline void append_open_brace(std::string& text)   { text += '{'; }
inline void append_close_brace(std::string& text)  { text += '}'; }
inline void append_plus(std::string& text)         { text += '+'; }
inline void append_minus(std::string& text)        { text += '-'; }
inline void append_times(std::string& text)        { text += 'x'; }
inline void append_dollar(std::string& text)       { text += '$'; }
inline void append_newline(std::string& text)      { text += '\n'; }
inline void append_text(std::string& text, std::string_view more) { text += more; }
// clang-format on

/// Appends nothing when `count` is 0 or less.
void append_spaces(std::string& text, int count);
void append_heap_string(std::string& text, int index);
void append_braced_heap_string(std::string& text, int index);
void append_label(std::string& text, Label label);

/// In decimal, as a signed 16-bit number: use `append_long` for anything that may pass 32,767.
void append_int(std::string& text, int value);
void append_long(std::string& text, int value);

/// In binary, with at least eight digits.
void append_binary_byte(std::string& text, int value);

/// The amount, a blank and the name of the money unit.
void append_gold(std::string& text, int amount);

} // namespace qor
