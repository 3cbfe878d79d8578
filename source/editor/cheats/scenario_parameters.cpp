/*
 * Edits the settings of a scenario through three menus that open again after each choice: general
 * parameters, victory conditions and rule flags. The current values are loaded into the slots
 * before a menu is shown, and its loop ends when the answer is no item of its own.
 * edit_scenario_parameters hands that last answer to its caller; leaving a menu opened from it
 * leads back to the general one. Changes to the whole map go through change_map, which redraws
 * once at the end.
 */
#include "editor/cheats/scenario_parameters.h"

#include "editor/cheats/cheat_prompts.h"
#include "editor/prompts.h"
#include "engine/outside/screens.h"
#include "model/calendar.h"
#include "model/cities/city_queries.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/nations/nation_texts.h"
#include "model/text/labels.h"
#include "model/text/substitution.h"
#include "shell/map/map_redraw.h"
#include "shell/status/status_window.h"

#include <fmt/core.h>

namespace qor {
namespace {

constexpr int max_name_length = 24;

bool is_occupied(int x, int y)
{
    return tile_improvements(x, y).has_any({TileFlag::Units, TileFlag::City});
}

/// A hut stands only where nobody has been.
void remove_huts()
{
    for (const auto [x, y] : all_squares()) {
        // Giving an untouched square an occupant is what rules out its hut; the barbarians stand
        // in as that occupant.
        if (tile_occupant(x, y) == none)
            set_tile_occupant(x, y, barbarians);
    }
}

void restore_huts()
{
    for (const auto [x, y] : all_squares()) {
        // Not an exact undo of remove_huts: empty squares that a nation once occupied are cleared
        // too, while those with units or a city keep their occupant.
        if (!is_occupied(x, y))
            set_tile_occupant(x, y, none);
    }
}

void reveal_to_all()
{
    for (const auto [x, y] : all_squares()) {
        // Sight is granted before the memories are updated, so that the update finds the nations
        // already seeing the square. Cities are revealed in a second pass, nation by nation.
        tile_at(x, y).seen_by = NationSet::all().bits();
        update_all_tile_memories(x, y);
    }
    for (int city = 0; city < game.city_count; ++city) {
        for (int nation = 0; nation < nation_slots; ++nation)
            reveal_city(city, nation);
    }
    scenario.flags.set(ScenarioFlag::MapRevealed);
}

void hide_from_all()
{
    for (const auto [x, y] : all_squares()) {
        tile_at(x, y).seen_by = 0;
        // After sight is wiped, a nation gets back the squares where it has units or a city. The
        // slot test comes first because an occupant may be `none`.
        if (is_occupied(x, y) && is_nation_slot(tile_occupant(x, y)))
            set_tile_seen(x, y, tile_occupant(x, y), true);
    }
    scenario.flags.clear(ScenarioFlag::MapRevealed);
}

void change_map(void (*change)())
{
    change();
    redraw_all_map_views(viewing_nation, true);
}

int ask_which_parameter()
{
    // Worked out again on each pass, before the status is drawn, because the menu's items include
    // the start year and the increment.
    game.year = saturate_i16(turn_to_year(game.turn));
    draw_nation_status(true);
    screens().redraw_city_window();

    number_slots = {scenario.research_factor, scenario.year_increment, scenario.start_year, scenario.last_turn,
                    scenario.flags.has(ScenarioFlag::TotalWar)};
    set_string_slot_label(0, in_scenario() ? Label::Scenario : Label::NormalGame);
    set_string_slot(1, scenario.name);
    return show_popup("EDITSCEN");
}

int ask_which_condition()
{
    int all_points = 0;
    int special_points = 0;
    for (int city = 0; city < game.city_count; ++city) {
        // Cities worth 3, 1 and 3 points, with the first held by the special nation, give "7(3)"
        // in the menu's text.
        all_points += city_objective_points(city);
        special_points += cities[city].owner == scenario.special_nation ? city_objective_points(city) : 0;
    }
    set_string_slot(0, nation_plural(scenario.special_nation));
    set_string_slot(1, fmt::format("{}({})", all_points, special_points));
    const auto& goals = scenario.objectives;
    number_slots = {scenario.flags.has(ScenarioFlag::Objectives),
                    scenario.flags.has(ScenarioFlag::WondersAreObjectives),
                    goals[0],
                    goals[1],
                    goals[2],
                    goals[3]};
    return show_popup("EDITVICTORY");
}

void choose_special_nation()
{
    Popup popup(PopupFlag::Cancel);
    // Id 0 is free for this option because the nations listed below start at first_nation.
    popup.add_option(label_text(Label::None), 0);
    for (int nation = first_nation; nation < nation_slots; ++nation)
        popup.add_option(nation_plural(nation), nation);
    if (const int nation = popup.run(); nation != popup_cancelled)
        scenario.special_nation = wrap_i16(nation);
}

} // namespace

int edit_scenario_parameters()
{
    enum Item {
        ResearchFactor = 1,
        YearIncrement,
        StartYear,
        LastTurn,
        RemoveHuts,
        RestoreHuts,
        Reveal,
        Hide,
        Name,
        TotalWar,
        Victory,
        Rules
    };
    while (true) {
        switch (const int item = ask_which_parameter()) {
        case ResearchFactor: edit_number("EDITPARADIGM", scenario.research_factor); break;
        case YearIncrement: edit_number("EDITINCREMENT", scenario.year_increment); break;
        case StartYear: edit_number("EDITSTARTYEAR", scenario.start_year); break;
        case LastTurn: edit_number("EDITMAXTURNS", scenario.last_turn); break;
        case RemoveHuts: change_map(remove_huts); break;
        case RestoreHuts: change_map(restore_huts); break;
        case Reveal: change_map(reveal_to_all); break;
        case Hide: change_map(hide_from_all); break;
        case Name:
            // Zero means that a name was entered; otherwise the old one stays.
            if (ask_editor_text(game_text_base, "SCENNAME", max_name_length, scenario.name) == 0)
                scenario.name = string_slots[0];
            break;
        case TotalWar: scenario.flags.toggle(ScenarioFlag::TotalWar); break;
        case Victory: edit_victory_conditions(); break;
        case Rules: edit_scenario_rules(); break;
        default: return item;
        }
    }
}

void edit_victory_conditions()
{
    // Items from FirstThreshold on stand for the thresholds in order: item 4 edits objectives[0]
    // and item 5 objectives[1]. The size test in the loop keeps a larger answer from reaching past
    // the end and closes the menu instead.
    enum Item { UseObjectives = 1, CountWonders, SpecialNation, FirstThreshold };
    while (true) {
        const int item = ask_which_condition();
        if (item == UseObjectives)
            scenario.flags.toggle(ScenarioFlag::Objectives);
        else if (item == CountWonders)
            scenario.flags.toggle(ScenarioFlag::WondersAreObjectives);
        else if (item == SpecialNation)
            choose_special_nation();
        else if (item >= FirstThreshold && item - FirstThreshold < std::ssize(scenario.objectives))
            edit_number("EDITVICTORYOBJ", scenario.objectives[item - FirstThreshold]);
        else
            return;
    }
}

void edit_scenario_rules()
{
    // The order gives the menu's numbering, for the slots as well as the answers: item 3 toggles
    // rules[2], NoPollution.
    constexpr std::array rules{ScenarioFlag::NoRevolutions, ScenarioFlag::NoAdvancesFromConquest,
                               ScenarioFlag::NoPollution, ScenarioFlag::ScriptedComputer};
    while (true) {
        for (std::size_t rule = 0; rule < rules.size(); ++rule)
            number_slots[rule] = scenario.flags.has(rules[rule]);
        const int item = show_popup("EDITRULES");
        // Guards the index below as well as ending the menu: with four rules, 0 and 5 both leave.
        if (item < 1 || item > std::ssize(rules))
            return;
        scenario.flags.toggle(rules[item - 1]);
    }
}

} // namespace qor
