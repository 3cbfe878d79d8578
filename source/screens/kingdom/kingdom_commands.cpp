/*
 * Runs two commands for the viewing nation. The city search filters the city table by what that
 * nation may know, offers the result as a popup whose options carry city indexes, and moves the
 * main map view to the answer. The revolution command asks first, then puts the nation into
 * anarchy and passes the change on to the network and the menus.
 */
#include "screens/kingdom/kingdom_commands.h"

#include "engine/nation/government.h"
#include "engine/network/net_hooks.h"
#include "engine/outside/question.h"
#include "engine/outside/sounds.h"
#include "model/cities/city_queries.h"
#include "model/nations/nation_texts.h"
#include "model/rules/rule_tables.h"
#include "model/text/labels.h"
#include "model/text/text_settings.h"
#include "screens/city/city_window.h"
#include "shell/map/map_win.h"
#include "shell/menus/menu_state.h"
#include "shell/popup/popup.h"

#include <fmt/core.h>

namespace qor {
namespace {

// The answer to the REVOLUTION question that goes ahead; any other leaves the government as it is.
constexpr int revolution_confirmed = 0;

bool can_be_found(const City& city)
{
    return game.reveal_all != 0 || scenario_has(ScenarioFlag::MapRevealed) || city.owner == viewing_nation ||
           city.known_by.has(viewing_nation);
}

/// With the owner of a foreign city, and what the city counts for in a scenario with objectives.
std::string listed_name(int index)
{
    const City& city = cities[index];
    std::string text = city.name.str();
    if (city.owner != viewing_nation)
        text += fmt::format(" ({})", nation_adjective(city.owner));
    const int points = scenario_has(ScenarioFlag::Objectives) ? city_objective_points(index) : 0;
    // One point shows the label alone, while 3 points put "x3" after it. Without the Objectives
    // flag the count is 0 and nothing is added.
    if (points != 0)
        text += fmt::format(" ({}{})", label_text(Label::Objective), points > 1 ? fmt::format("x{}", points) : "");
    return text;
}

} // namespace

void find_city()
{
    Popup list;
    list.load_section(game_text_base, "FINDCITY", PopupFlag::Cancel);
    bool any_listed = false;
    for (int city = 0; city < game.city_count; ++city) {
        if (can_be_found(cities[city])) {
            list.add_option(listed_name(city), city);
            any_listed = true;
        }
    }
    // An empty list is not run; `none` then fails the validity check below, as does any other
    // answer that is not a city.
    const int chosen = any_listed ? list.run() : none;
    if (!is_valid_city(chosen))
        return;

    main_map_view().centre_on(cities[chosen].x, cities[chosen].y);
    // A foreign city opens only under `reveal_all`; one listed through `known_by` or the scenario
    // flag merely has the map centred on it.
    if (list.extra_button_number != 0 && (cities[chosen].owner == viewing_nation || game.reveal_all != 0))
        open_city_window(chosen);
}

void start_revolution()
{
    if (scenario_has(ScenarioFlag::NoRevolutions))
        return;
    const int nation = viewing_nation;

    // In the turn of a change of government, the player may still think again.
    if (nations[nation].flags.has(NationFlag::Revolution)) {
        change_government(nation, Government::Starting);
        net_post_government(nation);
        return;
    }

    const int government = nations[nation].government;
    set_string_slot(0, nation_adjective(nation));
    set_string_slot(1, government_names[government]);
    if (ask("REVOLUTION", Picture::government(government)) != revolution_confirmed)
        return;

    sounds().play_sound(Sound::Revolt);
    // Slot 0 still holds the adjective from the question, and is refilled with the plural before
    // the notice is shown.
    set_string_slot(0, nation_plural(nation));
    tell("STARTREV", Picture::notice());
    set_government(nation, Government::Anarchy);
    net_post_government(nation);
    update_menu_state();
}

} // namespace qor
