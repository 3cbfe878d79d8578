// The one reader of the game's text files. It finds the section headed "@KEY" and hands out the lines after it, and
// their comma-separated fields. One file is open at a time: finish reading a section before showing a popup.
//
//     if (open_text_section("CITY", "EXTRA"))
//         while (next_text_line() && !text_line.empty()) names.push_back(next_text_field());
//     close_text_file();
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qor {

/// The rest of a longer physical line is read as the following line.
inline constexpr std::size_t max_text_line_length = 254;
/// A longer field is cut.
inline constexpr std::size_t max_text_field_length = 79;

/// The line last read, without its line end and outer blanks and tabs.
inline std::string text_line;
/// The field last read.
inline std::string text_field;
/// Where in `text_line` the next field starts.
inline std::size_t text_cursor = 0;

/// Whether a missing section is a fault of the data, to be told to the `MissingTextObserver`.
enum class Presence { Required, Optional };

/// Opens the file `base` (with `text_extension`, unless it has an extension) just after the header of section `key`,
/// which matches in any case. The scenario's copy is tried first, then the game's own. **True when found**; otherwise
/// no file stays open. An empty `base` means `seek_text_section`, an empty `key` the start of the file.
bool open_text_section(std::string_view base, std::string_view key, Presence presence = Presence::Required);

/// Finds another section in the file last opened, even if that has been closed since, searching on from the current
/// position and then from the start. True when found; otherwise the file is closed, and reads as empty lines.
bool seek_text_section(std::string_view key, Presence presence = Presence::Required);

/// The file that `seek_text_section` searches: its name, and the scenario's folder before it when that is the
/// scenario's copy, as a path from the game's folder where it lies inside it. For the reports that name a file.
std::string searched_text_file();

/// Opens a file at its first line, scenario folder first. True when it exists.
bool open_text_file(std::string_view base, Presence presence = Presence::Required);

/// Reads from `contents` as from a file just opened.
void open_text_in_memory(std::string contents);

void close_text_file();
bool is_text_file_open();

/// Reads the next line into `text_line` and returns its address. Sections have no end: later headers are lines like
/// any other. At the end of the file, or with none open, returns null, empties `text_line` and closes the file.
const std::string* next_text_line();

/// Makes `line` the current line, so that its fields can be read.
void set_text_line(std::string_view line);

/// The text from the cursor to the next comma, trimmed; empty at the end of the line. Returns `text_field`.
const std::string& next_text_field();
/// The same, up to the next "=".
const std::string& next_text_key();
/// The next field, read by `parse_number`.
int next_text_number();
/// The next field as binary digits, the first most significant: 0..65535.
int next_text_bits();
void skip_text_line_rest();

/// These store the next line or field in the string heap and return its index.
int read_line_to_heap();
int read_field_to_heap();
int read_field_to_heap_padded(int room);

/// Leaves line `n` (from 0) of a section in `text_line`, empty when the file ends first, and closes the file.
/// **True when the section exists.**
bool read_section_line(std::string_view base, std::string_view key, int n, Presence presence = Presence::Required);

/// A decimal number, or one prefixed "0x" (hexadecimal), "0b" (binary) or "0d" (decimal). Reading stops at the first
/// character that is no digit. All three keep the low 16 bits, signed.
int parse_number(std::string_view text);
int parse_hex(std::string_view digits);
int parse_binary(std::string_view digits);

} // namespace qor
