/*
 * Edits the city under the map cursor through a menu that comes back after each choice.
 * cheat_edit_city looks the city up once and passes its index to edit_city_once, which fills the
 * text slots, shows the menu and carries out one item. After an item the tile and the status
 * window are redrawn; an answer that is no item ends the loop.
 */
#include "editor/cheats/city_cheat.h"

#include "editor/cheats/cheat_prompts.h"
#include "engine/outside/screens.h"
#include "model/cities/city_queries.h"
#include "model/nations/nation_texts.h"
#include "model/rules/rule_ids.h"
#include "model/text/substitution.h"
#include "shell/map/map_redraw.h"
#include "shell/status/status_window.h"

#include <fmt/core.h>

#include <algorithm>

namespace qor {
namespace {

void copy_improvements(int city)
{
    Popup popup;
    popup.load_section(game_text_base, "COPYCITY", PopupFlag::Cancel);
    for (int other = 0; other < game.city_count; ++other) {
        if (other != city)
            popup.add_option(cities[other].name, other);
    }
    const int model = run_list(popup);
    if (!is_valid_city(model))
        return;
    // The copy replaces the whole set, so the city's own Palace is noted first and put back after.
    // Without this the city could gain the model's Palace or lose its own.
    const bool capital = city_has_improvement(city, ImprovementId::Palace);
    cities[city].improvements = cities[model].improvements;
    set_city_improvement(city, ImprovementId::Palace, capital);
    screens().redraw_city_window();
}

/// A city is at most one of the two kinds of objective.
void toggle_objective(City& city, CityFlag kind)
{
    // With Objective set, choosing MajorObjective clears both flags and sets MajorObjective;
    // choosing it again clears just that one.
    const bool wanted = !city.flags.has(kind);
    if (wanted)
        city.flags.clear({CityFlag::Objective, CityFlag::MajorObjective});
    city.flags.set(kind, wanted);
}

/// False when the player is done.
bool edit_city_once(int index)
{
    enum Item { SetSize = 1, RemoveWonders, Calm, CopyImprovements, SetShields, Objective, MajorObjective };
    City& city = cities[index];
    // Filled on each pass, because the number questions below reuse slot 0 for their answer.
    number_slots[0] = city.flags.has(CityFlag::Objective);
    number_slots[1] = city.flags.has(CityFlag::MajorObjective);
    set_string_slot(0, fmt::format("{} ({})", city.name.view(), nation_adjective(city.owner)));

    switch (show_popup("CITYEDIT")) {
    case SetSize: edit_number("SETCITYSIZE", city.size, 1); break;
    // Wonders are recorded as a city index per wonder, so the entries that hold this index go back
    // to not built.
    case RemoveWonders: std::replace(game.wonder_city.begin(), game.wonder_city.end(), index, wonder_not_built); break;
    case Calm: city.flags.clear({CityFlag::Disorder, CityFlag::Celebrating}); break;
    case CopyImprovements: copy_improvements(index); break;
    case SetShields:
        if (edit_number("SETCITYSHIELDS", city.shield_box))
            screens().redraw_city_window();
        break;
    case Objective: toggle_objective(city, CityFlag::Objective); break;
    case MajorObjective: toggle_objective(city, CityFlag::MajorObjective); break;
    default: return false;
    }
    return true;
}

} // namespace

void cheat_edit_city()
{
    const int city = city_at(cursor_x, cursor_y);
    while (city != none && edit_city_once(city)) {
        redraw_map_tile(cities[city].x, cities[city].y);
        refresh_status_window(true);
    }
}

} // namespace qor
