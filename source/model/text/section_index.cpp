#include "model/text/section_index.h"

#include "base/resettable.h"
#include "base/strings.h"
#include "model/text/text_source.h"

#include <string>
#include <unordered_map>

namespace qor {
namespace {

/// What an entry costs beside its text: a 32-bit offset and a terminator.
constexpr int entry_overhead = 5;

struct SectionIndex {
    std::string file_name;
    std::string contents;
    std::unordered_map<std::string, int> offsets; ///< by header in upper case; the first of equal headers
};

SectionIndex section_index;
const OnReset reset_index{drop_text_index};

/// Small letters count too: look-ups ignore case, and must meet the same header first as a scan would.
bool is_header(std::string_view line)
{
    return line.size() >= 2 && line[0] == '@' && to_upper(line[1]) >= 'A' && to_upper(line[1]) <= 'Z';
}

} // namespace

bool index_text_file(std::string_view base, int pool_size)
{
    drop_text_index();
    const std::string file_name = std::string(base) + ".TXT";
    std::optional<std::string> contents = read_scenario_or_game_text(file_name);
    if (!contents)
        return false;

    int room = pool_size;
    for (std::size_t position = 0; position < contents->size();) {
        const int offset = static_cast<int>(position);
        const std::string_view line = take_text_line(*contents, position);
        if (!is_header(line))
            continue;
        const int cost = static_cast<int>(line.size()) + entry_overhead;
        if (cost > room)
            break;
        if (section_index.offsets.emplace(to_upper(line), offset).second)
            room -= cost;
    }
    section_index.file_name = file_name;
    section_index.contents = std::move(*contents);
    return true;
}

void drop_text_index()
{
    section_index = {};
}

int find_indexed_section(std::string_view file_name, std::string_view header)
{
    if (!equals_ignoring_case(file_name, section_index.file_name))
        return -1;
    const auto entry = section_index.offsets.find(to_upper(header));
    return entry == section_index.offsets.end() ? -1 : entry->second;
}

bool is_indexed_text(std::string_view contents)
{
    return contents == section_index.contents;
}

} // namespace qor
