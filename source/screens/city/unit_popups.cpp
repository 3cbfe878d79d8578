// Orders for a unit that is clicked in the city window: one in the garrison, or one that the city supports.
#include "engine/city/current_city.h"
#include "engine/network/net_hooks.h"
#include "engine/outside/map_display.h"
#include "engine/turn/human_turn.h"
#include "engine/turn/loop_state.h"
#include "engine/units/unit_lifecycle.h"
#include "model/map/world_map.h"
#include "model/nations/nation_texts.h"
#include "model/text/labels.h"
#include "model/text/substitution.h"
#include "model/text/text_settings.h"
#include "model/units/stacks.h"
#include "model/units/unit_queries.h"
#include "screens/city/city_commands.h"
#include "screens/city/city_drawing.h"
#include "screens/city/city_window.h"
#include "shell/art/art_sprites.h"
#include "shell/commands/map_mouse.h"
#include "shell/map/draw_pieces.h"
#include "shell/map/map_win.h"
#include "shell/popup/popup.h"

#include <fmt/core.h>

namespace qor {
namespace {

namespace GarrisonOption {
// These serve as option ids, so the answer does not depend on which rows the popup offered.
enum : int { NoChange, ClearOrders, Sentry, Fortify, ToTop, MakeHome, ShowHome, Disband, Activate, ActivateAndClose };
} // namespace GarrisonOption

namespace SupportOption {
// give_support_order takes whatever is above NoChange and is neither SendHome nor Disband as a
// wish to find the unit, so a new option needs its own branch there.
enum : int { NoChange, Find, FindAndClose, SendHome, Disband };
} // namespace SupportOption

void load_unit_popup(Popup& popup, std::string_view key, int unit)
{
    // Fills the string slots with the unit's particulars, so it comes before the section's text is
    // loaded.
    unit_description(unit);
    unit_picture_zoom = double_zoom;
    popup.load_section(game_text_base, key, PopupFlag::Cancel);
    popup.set_picture_draw_callback(draw_unit_picture);
    popup.set_picture_zoom(double_zoom);
    popup.add_picture(unit_cell_size, unit);
}

int ask_garrison_order(int unit)
{
    const Unit& record = units[unit];
    Popup popup;
    load_unit_popup(popup, "UNITOPTIONS", unit);
    const auto offer = [&popup](int id, Label label, bool possible) {
        if (possible)
            popup.add_option(label_text(label), id);
    };
    const bool dug_in = record.orders == UnitOrder::Fortify || record.orders == UnitOrder::Fortified;
    const bool visitor = record.home() != current_city;
    // Activation is for a human's unit whose nation is moving now and that has moves left.
    const bool can_move = is_human(record.owner) && record.owner == game.moving_nation && moves_left(unit) > 0;
    offer(GarrisonOption::NoChange, Label::UnitNoChange, true);
    offer(GarrisonOption::ClearOrders, Label::UnitClearOrders, record.orders != UnitOrder::None);
    offer(GarrisonOption::Sentry, Label::UnitSentry, record.orders != UnitOrder::Sentry);
    offer(GarrisonOption::Fortify, Label::UnitFortify, !dug_in);
    offer(GarrisonOption::MakeHome, Label::UnitMakeHome, visitor);
    offer(GarrisonOption::ShowHome, Label::UnitShowHome, visitor && record.home() != none);
    offer(GarrisonOption::Disband, Label::UnitDisband, true);
    offer(GarrisonOption::Activate, Label::UnitActivate, can_move);
    offer(GarrisonOption::ActivateAndClose, Label::UnitActivateAndClose, can_move);
    popup.select_option(GarrisonOption::ClearOrders);
    return popup.run();
}

int ask_support_order(int unit)
{
    Popup popup;
    load_unit_popup(popup, "CHILDCLICK", unit);
    popup.add_option(label_text(Label::SupportedUnitDisband), SupportOption::Disband);
    return popup.run();
}

void activate(int unit)
{
    game.active_unit = wrap_i16(unit);
    // Cleared before net_post_unit, so that the unit is posted without its old orders.
    units[unit].orders = UnitOrder::None;
    // The switch of mode does its work only when the mode changes.
    view_mode = ViewMode::ViewPieces;
    net_post_unit(unit);
    set_move_pieces_mode();
}

/// A city in which the unit stands gets half of its shields back.
void disband(int unit)
{
    // Position and type are read here, before destroy_unit_and_redraw removes the unit they belong
    // to. A unit outside any city brings no refund.
    if (const int city = city_at(units[unit].x, units[unit].y); city != none) {
        // Multiplied before halving: with cost 3 and ten rows the refund is 15, where halving the
        // cost first would give 10.
        const int refund = unit_types[units[unit].type].cost * cosmic.shield_box_rows / 2;
        // Saturates, so an overfull box stays at the 16-bit maximum where plain narrowing could
        // turn it negative.
        cities[city].shield_box = saturate_i16(cities[city].shield_box + refund);
        if (city == current_city)
            remember_production_category();
        else
            net_post_city(city);
    }
    destroy_unit_and_redraw(unit);
    redraw_city_window();
}

// Cases that break go on to the end, where the city is recalculated and its panel redrawn. Those
// that return have called for the whole window to be redrawn, opened or closed instead.
void give_garrison_order(int unit, int order)
{
    switch (order) {
    case GarrisonOption::ClearOrders:
        units[unit].orders = UnitOrder::None;
        net_post_unit(unit);
        break;
    case GarrisonOption::Sentry:
        set_unit_sentry(unit);
        net_post_unit(unit);
        break;
    case GarrisonOption::Fortify:
        units[unit].orders = UnitOrder::Fortify;
        end_unit_moves(unit);
        net_post_unit(unit);
        break;
    case GarrisonOption::ToTop: move_unit_to_stack_top(unit); break;
    case GarrisonOption::MakeHome:
        units[unit].home_city = wrap_u8(current_city);
        net_post_unit(unit);
        return redraw_city_window();
    case GarrisonOption::ShowHome: return open_city_window(units[unit].home());
    case GarrisonOption::Disband: return disband(unit);
    case GarrisonOption::Activate: activate(unit); break;
    case GarrisonOption::ActivateAndClose: activate(unit); return close_city_window();
    default: break;
    }
    if (select_shown_city()) {
        recalc_city(false);
        draw_city_info_panel(city_win(), true);
    }
}

void find_on_map(int unit)
{
    // For a unit that can be activated, making it the active one is enough. For any other, the
    // cursor and the map are moved to its square after the switch to viewing.
    if (can_activate_unit(unit))
        return activate(unit);
    set_view_pieces_mode(false);
    set_map_cursor(units[unit].x, units[unit].y);
    main_map_view().centre_on(units[unit].x, units[unit].y);
}

void give_support_order(int unit, int order)
{
    Unit& record = units[unit];
    if (order == SupportOption::SendHome) {
        // The goal is the city in the window. Orders and goal are both set before the unit is
        // posted.
        record.orders = UnitOrder::GoTo;
        record.goto_x = this_city::record().x;
        record.goto_y = this_city::record().y;
        net_post_unit(unit);
    } else if (order == SupportOption::Disband) {
        disband(unit);
    } else if (order > SupportOption::NoChange && is_on_map(record.x, record.y)) {
        find_on_map(unit);
        if (order == SupportOption::FindAndClose)
            close_city_window();
    }
}

// Gives the city's name and the square for a unit in a city, the square with the nearest city in
// brackets elsewhere, and the bare square when no nearest city is found.
std::string describe_square(int x, int y)
{
    std::string square = fmt::format("({}, {})", x, y);
    if (const int city = city_at(x, y); city != none)
        return fmt::format("{} {}", cities[city].name.view(), square);
    if (const int city = nearest_city(x, y); city != none)
        return fmt::format("{} ({} {})", square, label_text(Label::Near), cities[city].name.view());
    return square;
}

} // namespace

void unit_description(int unit)
{
    const Unit& record = units[unit];
    // The rank brings its own leading space, so that a unit without one does not get two spaces in
    // a row.
    const std::string rank = record.flags.has(UnitFlag::Veteran) ? " " + label_text(Label::Veteran) : "";
    set_string_slot(0, fmt::format("{}{} {}", nation_adjective(record.owner), rank, item_name(record.type)));
    set_string_slot(1, describe_square(record.x, record.y));
    set_string_slot(2, home_city_name(unit));
}

void unit_in_city_click(int slot)
{
    if (!select_city_to_command() || city_win().panel_mode != CityInfo::Units)
        return;
    recalc_city(false);
    const TrackedUnit unit(nth_unit_in_stack(first_unit_at(this_city::record().x, this_city::record().y), slot));
    // The unit is tested first, so no lock is taken for one that is not there. When the lock is
    // refused there is nothing to unlock.
    if (!unit.exists() || net_lock_for_change(none, none, 0))
        return;
    const int order = ask_garrison_order(unit);
    // The popup has run in between, so the unit may be gone and another city current; both are
    // checked again. The unlock below happens whether or not the order was given.
    if (unit.exists() && select_shown_city())
        give_garrison_order(unit, order);
    net_unlock_after_change();
}

void supported_unit_click(int clicked)
{
    const TrackedUnit unit(clicked);
    // The unit is tested first because the lock below reads its square from units.
    if (!unit.exists() || !select_city_to_command())
        return;
    recalc_city(false);
    if (net_lock_for_change(units[unit].x, units[unit].y, 0))
        return;
    const int order = ask_support_order(unit);
    if (unit.exists() && select_shown_city())
        give_support_order(unit, order);
    net_unlock_after_change();
}

} // namespace qor
