/*
 * Reads the player's production wishes from a text file into the global city_prefs. One section
 * works as a switch by merely being present; the other lists improvements in order of preference,
 * which the choice of city production then follows.
 */
#include "ai/production/city_prefs.h"

#include "ai/production/city_production.h"
#include "base/resettable.h"
#include "base/strings.h"
#include "model/rules/rule_tables.h"
#include "model/text/string_heap.h"
#include "model/text/text_reader.h"

namespace qor {

CityPrefs city_prefs;

namespace {

const OnReset reset_city_prefs{[] { city_prefs = {}; }};

constexpr std::string_view prefs_file = "CITYPREF";
constexpr std::size_t max_autobuild_entries = 32;

// The range stops before the first wonder, so a wonder's name is treated as unknown.
int improvement_named(std::string_view name)
{
    for (int improvement = ImprovementId::FirstBuilding; improvement < ImprovementId::FirstWonder; ++improvement) {
        if (equals_ignoring_case(name, heap_string(improvements[improvement].name)))
            return improvement;
    }
    return ImprovementId::Nothing;
}

} // namespace

void load_city_prefs()
{
    // The old list goes even when the file has no such section, so loading again never adds to it.
    city_prefs.autobuild.clear();
    if (open_text_section(prefs_file, "NODEFEND", Presence::Optional))
        city_prefs.no_defend = true;
    close_text_file();

    if (!open_text_section(prefs_file, "AUTOBUILD", Presence::Optional))
        return;
    // The size is tested first, so no further line is read once 32 entries are in.
    while (city_prefs.autobuild.size() < max_autobuild_entries && next_text_line()) {
        const int improvement = improvement_named(next_text_field());
        // The first name that matches no improvement ends the list, and the entries before it are
        // kept.
        if (improvement == ImprovementId::Nothing)
            break;
        city_prefs.autobuild.push_back(improvement);
    }
    close_text_file();
}

} // namespace qor
