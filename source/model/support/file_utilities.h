// Small helpers for the game's files, their names and their lines. Joining paths is in base/paths.h.
#pragma once

#include "base/bytes.h"

#include <optional>
#include <string>
#include <string_view>

namespace qor {

/// The file's whole contents. A failure is noted for the fatal report. Write with `replace_file`.
std::optional<std::string> open_game_file(std::string_view path);

/// Whether the file can be opened for reading.
bool file_exists(std::string_view path);

/// In bytes; -1 when there is no such file.
long file_length(std::string_view path);

/// A text of at most 79 characters ended by a NUL. One more byte, the end mark of `write_zstring`, is dropped.
std::string read_zstring(ByteReader& file);
void write_zstring(std::string_view text, ByteWriter& file);

/// These take the extension without its full stop, and give the file's name (not its folder) in upper case.
std::string add_default_extension(std::string_view path, std::string_view extension);
std::string change_extension(std::string_view path, std::string_view extension);

/// Remove blanks and tabs.
void trim_text(std::string& text);
void trim_trailing(std::string& text);

/// Ends the text at its last line feed.
void cut_at_newline(std::string& text);

char upper_letter(char c);

/// The letter in upper case, as a key code: with 0x17 in the high byte.
int upper_key(char c);

} // namespace qor
