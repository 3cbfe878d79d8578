/*
 * Holds one text file in memory, finds a section in it by its "@" header, and splits the lines
 * that follow into trimmed fields. Opening a section tries the scenario's copy and then the
 * game's, and leaves the read position just after the header. From there next_text_line fills
 * text_line, and the field functions move text_cursor through it. This state is shared, so opening
 * another file in the middle of a section loses the place.
 */
#include "model/text/text_reader.h"

#include "base/numbers.h"
#include "base/paths.h"
#include "base/resettable.h"
#include "base/strings.h"
#include "model/support/game_files.h"
#include "model/text/missing_text.h"
#include "model/text/section_index.h"
#include "model/text/string_heap.h"
#include "model/text/text_settings.h"
#include "model/text/text_source.h"

#include <algorithm>

namespace qor {
namespace {

/// The contents outlast closing, so that `seek_text_section` returns to the very file that was read before.
struct TextFile {
    std::string name;
    std::string folder; ///< Where it was read from.
    std::string contents;
    std::size_t position = 0;
    bool open = false;
};

TextFile text_file;

const OnReset reset_reader{[] {
    text_file = {};
    text_field.clear();
    set_text_line({});
}};

/// Makes `contents` the open file, if there are any.
bool adopt(const std::string& name, std::optional<std::string> contents, std::string_view folder = {})
{
    // A missing file leaves the current one as it was; a new one starts at position 0.
    if (contents)
        text_file = {.name = name, .folder = std::string(folder), .contents = std::move(*contents), .open = true};
    return contents.has_value();
}

/// The scenario's copy, or else the game's, with the folder that it was read from.
bool adopt_first_copy(const std::string& name)
{
    if (adopt(name, read_text_in_folder(scenario_folder, name), scenario_folder))
        return true;
    return scenario_folder != game_folder && adopt(name, read_text_in_folder(game_folder, name), game_folder);
}

bool scan_for_header(std::string_view header, std::size_t position)
{
    // Works on its own copy of the position, so a failed scan leaves the file's place and open
    // flag alone.
    while (position < text_file.contents.size()) {
        const std::string_view line = take_text_line(text_file.contents, position);
        if (equals_ignoring_case(line, header)) {
            text_file.position = position;
            text_file.open = true;
            set_text_line(line);
            // The header counts as used up: a field read before the next line comes out empty.
            skip_text_line_rest();
            return true;
        }
    }
    return false;
}

std::string header_of(std::string_view key)
{
    return "@" + to_upper(key);
}

bool find_in_fresh_file(std::string_view key)
{
    if (key.empty())
        return true;
    const std::string header = header_of(key);
    const int offset = find_indexed_section(text_file.name, header);
    // The index only picks the starting point, and the header is still compared from there on.
    // Without a positive offset, or when is_indexed_text rejects the contents, the scan starts at
    // the top of the file.
    return scan_for_header(header, offset > 0 && is_indexed_text(text_file.contents) ? offset : 0);
}

bool give_up(std::string_view file_name, std::string_view key, Presence presence)
{
    close_text_file();
    set_text_line({});
    if (presence == Presence::Required)
        report_missing_text(std::string(file_name_of(file_name)) + (key.empty() ? "" : " " + header_of(key)));
    return false;
}

const std::string& next_field_before(char separator)
{
    // The cursor is a public variable, and substr throws when it starts past the end.
    const std::string_view rest = std::string_view(text_line).substr(std::min(text_cursor, text_line.size()));
    const std::string_view field = rest.substr(0, rest.find(separator));
    // With "Rome, 12" the first field ends at 4 and the cursor goes to 5, past the comma; the
    // second would lead to 9 and is held at the length, 8.
    text_cursor = std::min(text_cursor + field.size() + 1, text_line.size());
    // Trimmed again because the cut may leave a blank at the end.
    text_field = trimmed(trimmed(field).substr(0, max_text_field_length));
    return text_field;
}

int parse_digits(std::string_view digits, std::string_view alphabet)
{
    std::size_t value = 0;
    for (const char digit : digits) {
        const std::size_t worth = alphabet.find(to_upper(digit));
        if (worth == std::string_view::npos)
            break;
        // Dropping the high bits at each digit keeps the value small without changing the low 16
        // bits: "12345" in hexadecimal ends as 0x2345.
        value = (value * alphabet.size() + worth) & UINT16_MAX;
    }
    return wrap_i16(static_cast<int>(value));
}

} // namespace

bool open_text_section(std::string_view base, std::string_view key, Presence presence)
{
    if (base.empty())
        return seek_text_section(key, presence);

    const std::string name = add_default_extension(base, text_extension);
    // Forgets the previous file, so that after a failure seek_text_section cannot search it by
    // mistake.
    text_file = {};
    if (adopt_first_copy(name) && find_in_fresh_file(key))
        return true;

    // What a scenario's copy lacks comes from the game's own, also when `base` names the scenario's folder.
    const std::string bare_name(file_name_of(name));
    // With one folder and a bare name, the first search has already tried the only copy.
    const bool has_other_copy = scenario_folder != game_folder || bare_name != name;
    if (has_other_copy && adopt(bare_name, read_text_in_folder(game_folder, bare_name), game_folder) &&
        find_in_fresh_file(key))
        return true;
    return give_up(name, key, presence);
}

std::string searched_text_file()
{
    if (text_file.folder.empty() || text_file.folder == game_folder)
        return text_file.name;
    std::string path = join_path(text_file.folder, text_file.name);
    // A scenario's folder lies below the game's, which is where the player looks for it.
    std::string_view rest = path;
    if (game_folder.empty() || !rest.starts_with(game_folder))
        return path;
    rest.remove_prefix(game_folder.size());
    if (!is_path_separator(game_folder.back())) {
        if (rest.empty() || !is_path_separator(rest.front()))
            return path; // A folder that only begins with the game folder's name.
        rest.remove_prefix(1);
    }
    return std::string(rest);
}

bool seek_text_section(std::string_view key, Presence presence)
{
    if (key.empty()) {
        // Rewinds without reading a line; this fails only if no file has been adopted.
        text_file.position = 0;
        text_file.open = !text_file.name.empty();
        return text_file.open;
    }
    const std::string header = header_of(key);
    // Searching onward first picks the next section when a header occurs twice, and spares a fresh
    // start when sections are read in file order. A closed file is searched from the start only.
    if ((text_file.open && scan_for_header(header, text_file.position)) || scan_for_header(header, 0))
        return true;
    return give_up(text_file.name, key, presence);
}

bool open_text_file(std::string_view base, Presence presence)
{
    return open_text_section(base, {}, presence);
}

void open_text_in_memory(std::string contents)
{
    adopt("(memory)", std::move(contents));
}

void close_text_file()
{
    // Only the flag changes: seek_text_section still needs the name and contents.
    text_file.open = false;
}

bool is_text_file_open()
{
    return text_file.open;
}

const std::string* next_text_line()
{
    if (!text_file.open || text_file.position >= text_file.contents.size()) {
        close_text_file();
        set_text_line({});
        return nullptr;
    }
    set_text_line(take_text_line(text_file.contents, text_file.position));
    return &text_line;
}

void set_text_line(std::string_view line)
{
    text_line = line;
    text_cursor = 0;
}

const std::string& next_text_field()
{
    return next_field_before(',');
}

const std::string& next_text_key()
{
    return next_field_before('=');
}

int next_text_number()
{
    return parse_number(next_text_field());
}

int next_text_bits()
{
    // parse_binary is signed, so sixteen ones give -1, which becomes 65535 here.
    return wrap_u16(parse_binary(next_text_field()));
}

void skip_text_line_rest()
{
    text_cursor = text_line.size();
}

int read_line_to_heap()
{
    next_text_line();
    return add_heap_string(text_line);
}

int read_field_to_heap()
{
    return add_heap_string(next_text_field());
}

int read_field_to_heap_padded(int room)
{
    return add_heap_string_padded(next_text_field(), room);
}

bool read_section_line(std::string_view base, std::string_view key, int n, Presence presence)
{
    if (!open_text_section(base, key, presence))
        return false;
    for (int line = 0; line <= n && is_text_file_open(); ++line)
        next_text_line();
    // Closing leaves text_line as it is for the caller.
    close_text_file();
    return true;
}

int parse_number(std::string_view text)
{
    if (starts_with_ignoring_case(text, "0x"))
        return parse_hex(text.substr(2));
    if (starts_with_ignoring_case(text, "0b"))
        return parse_binary(text.substr(2));
    return wrap_i16(leading_number(starts_with_ignoring_case(text, "0d") ? text.substr(2) : text));
}

int parse_hex(std::string_view digits)
{
    return parse_digits(digits, "0123456789ABCDEF");
}

int parse_binary(std::string_view digits)
{
    return parse_digits(digits, "01");
}

} // namespace qor
