/*
 * Works out from the game's state what each changing menu item should say and whether it is shown,
 * ticked or enabled, and writes that to the menu model. The Orders menu is set in layers: the
 * whole menu on or off, then the plain labels and general rules for the active unit, then the
 * rules of its square, with later steps overriding earlier ones. Hiding or showing an item puts
 * the model out of step with the bar, so `update_menu_state` ends with a single rebuild that
 * brings all the changes over.
 */
#include "shell/menus/menu_state.h"

#include "engine/turn/loop_state.h"
#include "model/cities/city_queries.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/nations/advances.h"
#include "model/nations/buildable.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"
#include "model/text/labels.h"
#include "model/text/substitution.h"
#include "model/text/text_settings.h"
#include "shell/menus/menu_model.h"

namespace qor {
namespace {

/// The active unit and the square it stands on.
struct Actor {
    // The square is looked up at once, so the unit must already be known to stand on the map.
    // `update_orders_menu` checks that before it makes an Actor.
    explicit Actor(const Unit& active)
        : unit(active), type(unit_types[active.type]), terrain(terrain_rules[tile_terrain(active.x, active.y)]),
          works(tile_improvements(active.x, active.y)), settler(type.role == UnitRole::Settle),
          on_ocean(is_ocean(active.x, active.y)), in_city(has_city(works))
    {
    }

    bool knows(int advance) const { return knows_advance(unit.owner, advance); }
    bool on_open_land() const { return !on_ocean && !in_city; }

    // Members are initialised in the order they are declared here, whatever the constructor's list
    // says. `settler` reads `type` and `in_city` reads `works`, so those two must stay ahead of
    // them.
    const Unit& unit;
    const UnitType& type;
    const TerrainRule& terrain;
    const TileFlags works;
    const bool settler;
    const bool on_ocean;
    const bool in_city;
};

void enable(Command item, bool on)
{
    menu_model().set_item_disabled(item, !on);
}

void show(Command item, bool on)
{
    menu_model().set_item_hidden(item, !on);
}

void relabel(Command item, Label label, bool enabled)
{
    set_menu_item_label(item, label, !enabled);
}

// The name goes into slot 0 before the label is read, because the label's markers are replaced as
// soon as the item's text is set.
void relabel_with_terrain(Command item, Label label, int terrain, bool enabled)
{
    set_string_slot(0, terrain_rules[terrain].name);
    relabel(item, label, enabled);
}

bool is_next_to_city(int x, int y)
{
    for (const NearSquare square : neighbours(x, y)) {
        if (has_city(tile_improvements(square.x, square.y)))
            return true;
    }
    return false;
}

void update_city_order(const Actor& actor)
{
    // In a city the order becomes joining it, allowed up to and including `largest_city_to_join`.
    // Elsewhere the plain label set by `update_settler_orders` stands, and only the square
    // decides: no ocean, and no city on a neighbouring square.
    if (const int city = city_at(actor.unit.x, actor.unit.y); is_valid_city(city))
        relabel(Command::BuildCity, Label::OrderJoinCity, cities[city].size <= largest_city_to_join);
    else
        enable(Command::BuildCity, !actor.on_ocean && !is_next_to_city(actor.unit.x, actor.unit.y));
}

void update_base_orders(const Actor& actor)
{
    // Either kind of base rules out both orders, so a square with a fortress offers no airbase and
    // the other way round.
    const bool has_base = has_fortress(actor.works) || airbase_occupant_at(actor.unit.x, actor.unit.y) >= 0;
    enable(Command::BuildFortress, actor.on_open_land() && !has_base);
    enable(Command::BuildAirbase, actor.on_open_land() && !has_base);
}

void update_road_order(const Actor& actor)
{
    // The one item serves roads and railroads. With a road and Railways known it offers a
    // railroad, disabled if there is one already; with a road but no Railways it stays a disabled
    // road order. A river square needs Bridges only for the first road.
    const bool has_road = actor.works.has(TileFlag::Road);
    const bool needs_bridge = has_river(actor.unit.x, actor.unit.y) && !actor.knows(AdvanceId::Bridges);
    if (has_road && actor.knows(AdvanceId::Railways))
        relabel(Command::BuildRoad, Label::OrderBuildRailroad,
                actor.on_open_land() && !actor.works.has(TileFlag::Railroad));
    else
        enable(Command::BuildRoad, actor.on_open_land() && !has_road && !needs_bridge);
}

void update_irrigation_order(const Actor& actor)
{
    // A result of 0 or more is an index into `terrain_rules`: the work turns the square into that
    // terrain, and a result of 2 puts the name of `terrain_rules[2]` in the label. Negative values
    // are codes, of which `WorkResult::Impossible` rules the work out. The index must be tested
    // first, since it takes precedence over farmland.
    const int result = actor.terrain.irrigation_result;
    if (result >= 0)
        relabel_with_terrain(Command::Irrigate, Label::OrderIrrigateInto, result, true);
    else if (actor.works.has(TileFlag::Irrigation))
        relabel(Command::Irrigate, Label::OrderBuildFarmland,
                actor.knows(AdvanceId::ColdStorage) && actor.on_open_land());
    else
        enable(Command::Irrigate, result != WorkResult::Impossible && actor.on_open_land());
}

void update_mining_order(const Actor& actor)
{
    const int result = actor.terrain.mining_result;
    if (result >= 0)
        relabel_with_terrain(Command::Mine, Label::OrderMineInto, result, true);
    else
        enable(Command::Mine, result != WorkResult::Impossible && actor.on_open_land());
}

void update_transform_order(const Actor& actor)
{
    // The nation decides whether the item is seen, the unit whether it can be used: once Engineers
    // can be built, a settler of another type sees it disabled.
    show(Command::Transform, can_build_unit(actor.unit.owner, none, UnitTypeId::Engineers));
    const int result = actor.terrain.transform_result;
    if (result >= 0)
        relabel_with_terrain(Command::Transform, Label::OrderTransformInto, result,
                             actor.unit.type == UnitTypeId::Engineers);
    else
        enable(Command::Transform, false);
}

void update_settler_orders(const Actor& actor)
{
    show(Command::BuildCity, actor.settler);
    show(Command::BuildFortress, actor.settler && actor.knows(AdvanceId::CivilWorks));
    show(Command::BuildAirbase, actor.settler && actor.knows(AdvanceId::Radio));
    show(Command::Automate, actor.settler);
    // The last unit may have left a label such as the railroad's or another terrain's name. These
    // calls put the plain texts back, and the updates for the square below replace them only where
    // they need to.
    relabel(Command::BuildCity, Label::OrderBuildCity, actor.settler);
    relabel(Command::BuildRoad, Label::OrderBuildRoad, actor.settler);
    relabel(Command::Irrigate, Label::OrderIrrigate, actor.settler);
    relabel(Command::Mine, Label::OrderMine, actor.settler);
    enable(Command::CleanPollution, actor.settler && actor.works.has(TileFlag::Pollution));
    if (!actor.settler) {
        enable(Command::Transform, false);
        enable(Command::BuildFortress, false);
        return;
    }
    update_city_order(actor);
    update_base_orders(actor);
    update_road_order(actor);
    update_irrigation_order(actor);
    update_mining_order(actor);
    update_transform_order(actor);
}

void update_other_orders(const Actor& actor)
{
    const bool paratrooper = actor.type.has(UnitAbility::Paradrop);
    show(Command::Paradrop, paratrooper || actor.knows(AdvanceId::AirborneAssault));
    enable(Command::Paradrop, paratrooper);
    show(Command::Airlift, actor.knows(AdvanceId::Radio));
    enable(Command::Airlift, actor.in_city);
    relabel(Command::HomeCity, actor.in_city ? Label::OrderSetHomeCity : Label::OrderGoHome, true);

    show(Command::Fortify, !actor.settler);
    show(Command::Unload, !actor.settler);
    enable(Command::Unload, actor.type.capacity != 0);
    show(Command::Pillage, !actor.settler);
    enable(Command::Pillage, actor.type.attack != 0 && actor.type.domain == Domain::Land);
}

void update_orders_menu()
{
    // The order of the tests matters: the unit's index must be valid before its coordinates are
    // read.
    const bool unit_awaits = view_mode == ViewMode::MovePieces && is_valid_unit(game.active_unit) &&
                             is_on_map(units[game.active_unit].x, units[game.active_unit].y);
    // This enables every order when a unit awaits one, so an item that no later step disables,
    // such as Sentry or Wait, stays usable. With no unit waiting, only the two orders enabled
    // below remain.
    menu_model().set_menu_items_disabled(MenuId::Orders, !unit_awaits);
    if (unit_awaits) {
        const Actor actor(units[game.active_unit]);
        update_settler_orders(actor);
        update_other_orders(actor);
    } else {
        enable(Command::Disband, true);
        enable(Command::ActivateUnit, true);
    }
}

/// A menu whose first item switches all the others on and off.
void update_switched_menu(MenuId menu, Command main_switch, bool on)
{
    menu_model().set_item_checked(main_switch, on);
    // The switch is part of its own menu and is disabled with the rest, so it has to be enabled
    // again afterwards or the menu could not be switched back on.
    menu_model().set_menu_items_disabled(menu, !on);
    enable(main_switch, true);
}

} // namespace

bool update_menu_state()
{
    enable(Command::ViewPieces, view_mode != ViewMode::ViewPieces);
    enable(Command::MovePieces, view_mode != ViewMode::MovePieces);
    const bool in_anarchy = is_nation_slot(viewing_nation) && nations[viewing_nation].government == Government::Anarchy;
    enable(Command::Revolution, !in_anarchy && !scenario_has(ScenarioFlag::NoRevolutions));
    menu_model().set_item_checked(Command::MapGrid, option_on(GameOption::MapGrid));
    update_orders_menu();
    update_cheat_menus();
    return menu_model().rebuild_menu_bar();
}

void update_cheat_menus()
{
    update_switched_menu(MenuId::Cheat, Command::ToggleCheatMode, option_on(GameOption::CheatMode));
    update_switched_menu(MenuId::Editor, Command::ToggleScenarioEditing, is_scenario_editing());
}

void set_menu_item_label(Command item, Label label, bool disabled)
{
    // The text is cut to the room the item was given when it was added, so an item that gets
    // labels needs enough room from the start.
    menu_model().set_item_text(item, substitute_text(label_text(label)));
    menu_model().set_item_disabled(item, disabled);
}

bool is_scenario_editing()
{
    return option_on(GameOption::CheatMode) && in_scenario() && scenario_folder != game_folder;
}

} // namespace qor
