/*
 * Decides whether a city may be opened, and describes one in a popup. The popup's text takes its
 * words from numbered string slots: the name in 0, the owner in 1 and the supplies from 2 on, so
 * all must be filled before it is shown.
 */
#include "shell/commands/city_info.h"

#include "model/cities/city_queries.h"
#include "model/nations/nation_texts.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"
#include "model/text/string_heap.h"
#include "model/text/substitution.h"
#include "model/text/text_builders.h"
#include "model/text/text_settings.h"
#include "shell/popup/show_popup.h"

#include <cstdlib>

namespace qor {
namespace {

constexpr int first_commodity_slot = 2;

std::string describe_owner(int city)
{
    std::string text(nation_adjective(cities[city].owner));
    // Without objectives in the scenario only the adjective is given. One point adds the label
    // alone; 3 points add the label and then the number 3.
    const int points = scenario_has(ScenarioFlag::Objectives) ? city_objective_points(city) : 0;
    if (points >= 1) {
        append_space(text);
        append_label(text, Label::Objective);
    }
    if (points > 1) {
        append_times(text);
        append_int(text, points);
    }
    return text;
}

/// A negative entry is one that a trade route has taken.
std::string describe_supply(int entry)
{
    // Entries of this size or more name no commodity. Within the range, -3 gives the name of
    // commodity 3 in brackets.
    if (std::abs(entry) >= commodity_count)
        return {};
    const std::string& name = heap_string(commodity_names[std::abs(entry)]);
    return entry < 0 ? "(" + name + ")" : name;
}

} // namespace

bool may_open_city(int city)
{
    return cities[city].owner == viewing_nation || game.reveal_all != 0 ||
           cities[city].flags.has(CityFlag::Investigated);
}

void show_city_info(int city)
{
    set_string_slot(0, cities[city].name.view());
    set_string_slot(1, describe_owner(city));
    int slot = first_commodity_slot;
    // An entry without a commodity still writes its slot, as empty text, so that nothing from an
    // earlier popup shows through.
    for (const int entry : cities[city].supplies)
        set_string_slot(slot++, describe_supply(entry));
    show_city_popup(game_text_base, "CITYINFO", {}, city);
}

} // namespace qor
