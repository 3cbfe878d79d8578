/*
 * Reads and changes single settings in text files. Each call loads the whole file as lines and
 * lets `find_key` locate the entry, so nothing is cached between calls. Reading returns the text
 * after the equals sign; writing edits the list of lines and then replaces the whole file.
 */
#include "host/ini.h"

#include "base/files.h"
#include "base/paths.h"
#include "base/strings.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace qor::host {
namespace {

using Lines = std::vector<std::string>;

// A relative `XDG_CONFIG_HOME` is ignored. Without `HOME` either, the result is empty.
std::string configuration_folder()
{
    if (const char* folder = std::getenv("XDG_CONFIG_HOME"); folder && is_absolute_path(folder))
        return folder;
    const char* home = std::getenv("HOME");
    return home ? join_path(home, ".config") : std::string{};
}

std::string locate(std::string_view file)
{
    return folder_of(file).empty() ? join_path(configuration_folder(), file) : std::string{file};
}

Lines read_lines(const std::string& path)
{
    const std::string text = read_text_file(path).value_or("");
    Lines lines;
    for (std::size_t start = 0; start < text.size();) {
        // The last line may lack a line feed; `find` then gives `npos`, which the minimum turns
        // into the end of the text. A final line feed adds no empty line.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

struct Place {
    std::optional<std::size_t> key_line;
    std::optional<std::size_t> section_end; ///< Just after the section's last line that is not blank.
};

// Stops at the first match, so the first of several equal keys counts. A section that appears
// twice is searched in both places, and `section_end` then belongs to the later one.
Place find_key(const Lines& lines, std::string_view section, std::string_view key)
{
    Place place;
    bool inside = false;
    for (std::size_t i = 0; i < lines.size() && !place.key_line; ++i) {
        const std::string_view line = trimmed(lines[i]);
        // Without a closing bracket the length becomes huge and `substr` takes the rest, so
        // "[Host" still opens the section Host.
        if (line.starts_with('['))
            inside = equals_ignoring_case(trimmed(line.substr(1, line.find(']') - 1)), section);
        if (!inside || line.empty())
            continue;
        // The heading counts too, so an empty section has an end. For the lines "[Host]", "A=1",
        // "" and "[Other]" it is 2, and a new key goes in before the blank line.
        place.section_end = i + 1;
        const std::size_t equals = line.find('=');
        if (equals != line.npos && equals_ignoring_case(trimmed(line.substr(0, equals)), key))
            place.key_line = i;
    }
    return place;
}

} // namespace

std::optional<std::string> read_ini(std::string_view file, std::string_view section, std::string_view key)
{
    const Lines lines = read_lines(locate(file));
    const Place place = find_key(lines, section, key);
    if (!place.key_line)
        return std::nullopt;
    const std::string_view line = lines[*place.key_line];
    // Cuts at the first equals sign, so "Key=a=b" yields "a=b".
    return std::string{trimmed(line.substr(line.find('=') + 1))};
}

int read_ini_int(std::string_view file, std::string_view section, std::string_view key, int fallback)
{
    const auto value = read_ini(file, section, key);
    return value ? leading_number(*value) : fallback;
}

bool write_ini(std::string_view file, std::string_view section, std::string_view key, std::string_view value)
{
    const std::string path = locate(file);
    Lines lines = read_lines(path);
    const std::string entry = std::string{key} + "=" + std::string{value};
    if (const Place place = find_key(lines, section, key); place.key_line) {
        lines[*place.key_line] = entry;
    } else if (place.section_end) {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*place.section_end), entry);
    } else {
        // A blank line sets the new section apart, except at the top of an empty file.
        if (!lines.empty())
            lines.emplace_back();
        lines.push_back("[" + std::string{section} + "]");
        lines.push_back(entry);
    }

    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    make_folder(folder_of(path));
    return replace_file(path, text);
}

Size configured_screen_size(std::string_view file)
{
    // Lower case lets "1024X768" pass as well. The width is read from the start of the text and
    // the height from just after the "x".
    const std::string value = to_lower(read_ini(file, "Host", "Screen").value_or(""));
    const std::size_t cross = value.find('x');
    if (cross == value.npos)
        return {};
    const Size size{leading_number(value), leading_number(value.substr(cross + 1))};
    return size.empty() ? Size{} : size;
}

} // namespace qor::host
