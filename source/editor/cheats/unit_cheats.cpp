/*
 * Creates, deletes and edits units at the map cursor through popups. The create command keeps its
 * choices in wanted: the menu lists unit types by them, its extra buttons change them, and the
 * next use starts from them again. The edit command opens its menu once for each change and
 * redraws the square and the status window in between, until an answer names no item. Both the
 * delete and the edit command start from the first unit at the cursor and do nothing on an empty
 * square.
 */
#include "editor/cheats/unit_cheats.h"

#include "base/resettable.h"
#include "editor/cheats/cheat_prompts.h"
#include "engine/turn/loop_state.h"
#include "engine/units/unit_lifecycle.h"
#include "engine/units/unit_picking.h"
#include "model/map/tiles.h"
#include "model/nations/advances.h"
#include "model/nations/nation_texts.h"
#include "model/rules/rule_tables.h"
#include "model/text/labels.h"
#include "model/text/string_heap.h"
#include "model/text/substitution.h"
#include "model/units/stacks.h"
#include "model/units/unit_queries.h"
#include "shell/map/map_redraw.h"
#include "shell/status/status_window.h"

#include <fmt/core.h>

namespace qor {
namespace {

/// What "CREATEUNIT" remembers from one use to the next.
struct UnitChoice {
    int owner = none;
    int viewer = none;
    int type = 0;
    bool veteran = false;
    bool obsolete = false;
    bool any_advance = false;
};

UnitChoice wanted;
const OnReset forget_choice{[] { wanted = {}; }};

enum CreateButton { ChooseOwner = 1, Veteran, Obsolete, AnyAdvance };

void list_unit_types(Popup& popup)
{
    for (int type = 0; type < unit_type_slots; ++type) {
        const UnitType& rule = unit_types[type];
        // A type is current while no advance makes it obsolete or its owner lacks that advance.
        // The Obsolete switch lifts this test and AnyAdvance the one below, so an outdated type
        // with an unknown prerequisite is listed only with both on.
        const bool current = wanted.obsolete || rule.obsolete_by < 0 || !knows_advance(wanted.owner, rule.obsolete_by);
        if (current && (wanted.any_advance || knows_advance(wanted.owner, rule.prereq)))
            popup.add_option((wanted.veteran ? label_text(Label::Veteran) + " " : "") + heap_string(rule.name), type);
    }
    popup.select_option(wanted.type);
}

bool choose_owner()
{
    Popup popup(PopupFlag::Cancel);
    for (int nation = 0; nation < nation_slots; ++nation) {
        if (nation == barbarians || is_alive(nation))
            popup.add_option(nation_plural(nation), nation);
    }
    wanted.owner = popup.run();
    return wanted.owner != popup_cancelled;
}

/// False after Cancel.
bool choose_unit()
{
    while (true) {
        Popup popup;
        popup.load_section(debug_text_base, "CREATEUNIT", PopupFlag::Cancel);
        list_unit_types(popup);
        wanted.type = popup.run();
        if (wanted.type == popup_cancelled)
            return false;
        switch (popup.extra_button_number) {
        // This button ends the menu too: the type just answered stands, and the unit is made for
        // the nation picked next.
        case ChooseOwner: return choose_owner();
        case Veteran: wanted.veteran = !wanted.veteran; break;
        case Obsolete: wanted.obsolete = !wanted.obsolete; break;
        case AnyAdvance: wanted.any_advance = !wanted.any_advance; break;
        // The filters can leave the list empty, and then OK has no type to give.
        default: return popup.option_count() > 0;
        }
        // The switch may have dropped the selected type from the list, so no type is carried into
        // the next round.
        wanted.type = none;
    }
}

void choose_home_city(Unit& unit)
{
    Popup popup;
    popup.load_section(game_text_base, "EDITHOMECITY", PopupFlag::Cancel);
    for (int city = 0; city < game.city_count; ++city) {
        if (cities[city].owner == unit.owner)
            popup.add_option(cities[city].name, city);
    }
    // Only a valid city index changes the unit. Given one, the extra button stores no home at all
    // in place of that city.
    if (const int city = run_list(popup); is_valid_city(city))
        unit.home_city = wrap_u8(popup.extra_button_number != 0 ? no_home_city : city);
}

void choose_cargo(Unit& unit)
{
    // Food reads back from a unit as a negative commodity, so the list gives it the number after
    // the last commodity and turns that back before storing.
    constexpr int food_option = commodity_count;
    Popup popup;
    popup.load_section(game_text_base, "SUPPLYSEARCH", PopupFlag::Cancel);
    for (int commodity = 0; commodity < commodity_count; ++commodity)
        popup.add_option(heap_string(commodity_names[commodity]), commodity);
    popup.add_option(label_text(Label::FoodSupplies), food_option);
    popup.select_option(unit.commodity() < 0 ? food_option : unit.commodity());
    if (const int choice = popup.run(); choice != popup_cancelled)
        unit.aux = wrap_u8(choice == food_option ? Commodity::Food : choice);
}

/// False when the player is done.
bool edit_unit_once(int index)
{
    enum Item { ToggleVeteran = 1, RestoreMoves, SetDamage, SetHomeCity, ToggleFortified, SetCargo };
    Unit& unit = units[index];
    const UnitType& type = unit_types[unit.type];
    const std::string rank = unit.flags.has(UnitFlag::Veteran) ? " (" + label_text(Label::Veteran) + ")" : "";
    set_string_slot(0, nation_adjective(unit.owner));
    set_string_slot(1, fmt::format("{}{} ({})", heap_string(type.name), rank, home_city_name(index)));

    // An item that does not apply, such as cargo on a unit without the trade role, changes nothing
    // but still returns true, so the menu opens again.
    switch (show_popup("UNITEDIT")) {
    case ToggleVeteran: unit.flags.toggle(UnitFlag::Veteran); break;
    case RestoreMoves: unit.moves_spent = 0; break;
    case SetDamage:
        // The number edited is the damage taken, not the hit points left.
        number_slots[0] = full_hit_points(index);
        edit_number("UNITHITPOINTS", unit.damage);
        break;
    case SetHomeCity: choose_home_city(unit); break;
    case ToggleFortified:
        if (type.domain == Domain::Land)
            unit.orders = unit.orders == UnitOrder::Fortified ? UnitOrder::None : UnitOrder::Fortified;
        break;
    case SetCargo:
        if (type.role == UnitRole::Trade)
            choose_cargo(unit);
        break;
    default: return false;
    }
    return true;
}

} // namespace

void cheat_create_unit()
{
    // The chosen owner lasts while the same nation is viewed. A new view, or a negative owner,
    // goes back to the viewing nation.
    if (viewing_nation != wanted.viewer || wanted.owner < 0)
        wanted.owner = wanted.viewer = viewing_nation;
    if (!is_on_map(cursor_x, cursor_y) || !choose_unit())
        return;

    // A square has one owner: a stranger placed there would corrupt its stack or its city.
    const int occupant = city_or_unit_owner_at(cursor_x, cursor_y);
    // Tested after the menu, because the owner can change there.
    if (occupant != none && occupant != wanted.owner) {
        show_popup(debug_text_base, "SQUARETAKEN");
        return;
    }
    const int unit = create_unit(wanted.type, wanted.owner, cursor_x, cursor_y);
    if (is_valid_unit(unit) && wanted.veteran)
        units[unit].flags.set(UnitFlag::Veteran);
    redraw_map_tile(cursor_x, cursor_y);
    awaiting_orders = false;
}

void cheat_delete_units_at_cursor()
{
    const int unit = first_unit_at_cursor();
    if (unit == none)
        return;
    // Removes the whole stack, not just the unit found.
    delete_stack(unit);
    redraw_map_tile(cursor_x, cursor_y);
}

void cheat_edit_unit()
{
    int unit = first_unit_at_cursor();
    if (stack_size(unit) > 1)
        unit = pick_unit_from_stack(unit, label_text(Label::ChooseUnit), true);
    while (is_valid_unit(unit) && edit_unit_once(unit)) {
        redraw_map_tile(units[unit].x, units[unit].y);
        refresh_status_window(true);
    }
}

} // namespace qor
