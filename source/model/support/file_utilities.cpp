/*
 * Wraps file reading, text fields in binary data, file names and line trimming. Opening a file
 * also leaves a note for the fatal report, and both extension functions end in
 * `with_upper_case_name`, so a name comes out in capitals whether or not its extension changed.
 */
#include "model/support/file_utilities.h"

#include "base/files.h"
#include "base/numbers.h"
#include "base/paths.h"
#include "base/strings.h"
#include "model/support/fatal_error.h"

#include <filesystem>
#include <fstream>

namespace qor {
namespace {

constexpr std::size_t max_zstring_length = 79;
constexpr std::uint8_t end_of_text_mark = 0x1A;
constexpr int letter_key_prefix = 0x1700;
constexpr std::string_view blanks = " \t";

/// The folder keeps its spelling: on this system two folders can differ in case alone.
std::string with_upper_case_name(std::string_view path)
{
    const std::string_view name = file_name_of(path);
    return std::string(path.substr(0, path.size() - name.size())) + to_upper(name);
}

} // namespace

std::optional<std::string> open_game_file(std::string_view path)
{
    std::optional<std::string> contents = read_text_file(path);
    note_file_open(path, !contents);
    return contents;
}

bool file_exists(std::string_view path)
{
    return is_file(path) && std::ifstream(native_path(path)).is_open();
}

long file_length(std::string_view path)
{
    std::error_code error;
    const auto length = std::filesystem::file_size(native_path(path), error);
    return error ? -1 : static_cast<long>(length);
}

std::string read_zstring(ByteReader& file)
{
    std::string text;
    while (text.size() < max_zstring_length) {
        const char c = file.read<char>();
        if (c == '\0')
            break;
        text += c;
    }
    // "AB" is stored as four bytes, 41 42 00 1A: the loop takes the first three and this the last.
    file.skip(sizeof end_of_text_mark);
    return text;
}

void write_zstring(std::string_view text, ByteWriter& file)
{
    file.append(bytes_of(text));
    file('\0', end_of_text_mark);
}

std::string add_default_extension(std::string_view path, std::string_view extension)
{
    return extension_of(path).empty() ? change_extension(path, extension) : with_upper_case_name(path);
}

std::string change_extension(std::string_view path, std::string_view extension)
{
    path.remove_suffix(extension_of(path).size());
    return with_upper_case_name(std::string(path) + '.' + std::string(extension));
}

void trim_text(std::string& text)
{
    trim_trailing(text);
    text.erase(0, text.find_first_not_of(blanks));
}

void trim_trailing(std::string& text)
{
    // In a text of blanks alone the search gives npos, and npos + 1 is 0, so the whole text goes.
    text.erase(text.find_last_not_of(blanks) + 1);
}

void cut_at_newline(std::string& text)
{
    // Of three lines with no feed after the third, the first two stay, without the feed between
    // them and the third. A text with no feed stays whole, as npos then means all of it.
    text = text.substr(0, text.rfind('\n'));
}

char upper_letter(char c)
{
    return to_upper(c);
}

int upper_key(char c)
{
    // 'a' gives 0x1741. Without the wrap, a negative char would set the bits above the low byte.
    return letter_key_prefix | wrap_u8(to_upper(c));
}

} // namespace qor
