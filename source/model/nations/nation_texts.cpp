/*
 * Picks each name from one of three sources: fixed texts for the barbarians, the tribe's text from
 * the rules, or the nation's own custom text. The functions return views, so the caller holds no
 * copy.
 */
#include "model/nations/nation_texts.h"

#include "model/nations/character.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"
#include "model/text/labels.h"
#include "model/text/string_heap.h"

namespace qor {
namespace {

// A negative handle means the custom text applies; 0 is a valid handle.
std::string_view rule_or_custom(int handle, std::string_view custom)
{
    return handle < 0 ? custom : heap_string(handle);
}

} // namespace

std::string_view leader_name(int nation)
{
    // Barbarians are answered first, so their tribe is never looked up.
    if (nation < first_nation)
        return label_text(Label::BarbarianLeader);
    return rule_or_custom(tribe_of(nation).leader, nation_names[nation].leader);
}

std::string_view leader_title(int nation)
{
    if (nation < first_nation)
        return heap_string(government_titles[Government::Monarchy].front());
    const int government = nations[nation].government;
    const Tribe& tribe = tribe_of(nation);
    // The rules give two titles for each government, the second for a female leader, while a
    // custom title has one form.
    return rule_or_custom(tribe.titles[government][tribe.female != 0 ? 1 : 0], nation_names[nation].titles[government]);
}

std::string_view nation_plural(int nation)
{
    if (nation < first_nation)
        return label_text(Label::BarbarianPlural);
    return rule_or_custom(tribe_of(nation).plural, nation_names[nation].plural);
}

std::string_view nation_adjective(int nation)
{
    if (nation < first_nation)
        return label_text(Label::BarbarianAdjective);
    return rule_or_custom(tribe_of(nation).adjective, nation_names[nation].adjective);
}

} // namespace qor
