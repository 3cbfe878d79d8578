// Naming a new city from its tribe's list in CITY.TXT.
#include "base/strings.h"
#include "engine/city/city_lifecycle.h"
#include "model/nations/character.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"
#include "model/text/string_heap.h"
#include "model/text/text_reader.h"

#include <cstdlib>

namespace qor {
namespace {

/// Counts `remaining` down along the open list. True when it reaches 0, with that name in `text_line`.
bool count_off_names(int& remaining)
{
    while (remaining > 0 && next_text_line() && !text_line.empty() && !starts_with_ignoring_case(text_line, "@STOP")) {
        if (--remaining == 0)
            return true;
    }
    return false;
}

} // namespace

void pick_city_name(int city)
{
    Tribe& tribe = tribe_of(cities[city].owner);
    // The second attempt starts the list again, after all names have been used.
    for (int attempt = 0; attempt < 2; ++attempt) {
        int remaining = ++tribe.city_names_used;
        if (!open_text_section("CITY", heap_string(std::abs(tribe.plural)), Presence::Optional))
            break;
        if (count_off_names(remaining) ||
            (seek_text_section("EXTRA", Presence::Optional) && count_off_names(remaining))) {
            cities[city].name = text_line;
            break;
        }
        tribe.city_names_used = 0;
    }
    close_text_file();
}

} // namespace qor
