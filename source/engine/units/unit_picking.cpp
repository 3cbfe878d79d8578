/*
 * Lets the player choose a unit from a stack, and makes a given unit the active one. The choice is
 * put as a question with a picture for each listed unit, and its answer goes back to the caller
 * without activating anything. Activation is a separate call that also puts the unit on top of its
 * stack, refreshes its vision and moves the view.
 */
#include "engine/units/unit_picking.h"

#include "base/numbers.h"
#include "engine/outside/outside.h"
#include "engine/units/vision.h"
#include "model/nations/nation_texts.h"
#include "model/rules/rule_tables.h"
#include "model/text/labels.h"
#include "model/text/string_heap.h"
#include "model/units/stacks.h"
#include "model/units/unit_queries.h"

#include <fmt/core.h>

namespace qor {
namespace {

constexpr int list_width = 340;
constexpr int max_listed_units = 9;

/// Such as "Dutch Veteran Caravan (Delft, Salt)".
std::string describe_unit(int index)
{
    const Unit& unit = units[index];
    const UnitType& type = unit_types[unit.type];
    const std::string rank = unit.flags.has(UnitFlag::Veteran) ? label_text(Label::Veteran) + ' ' : "";
    std::string cargo;
    // A negative commodity stands for food; one past the end of the table adds no text.
    if (type.role == UnitRole::Trade && unit.commodity() < commodity_count)
        cargo = ", " + (unit.commodity() < 0 ? label_text(Label::FoodSupplies)
                                             : heap_string(commodity_names[unit.commodity()]));
    return fmt::format("{} {}{} ({}{})", nation_adjective(unit.owner), rank, heap_string(type.name),
                       home_city_name(index), cargo);
}

} // namespace

int pick_unit_from_stack(int unit, std::string_view title, bool cancel_button)
{
    if (unit < 0)
        return none;
    Question question;
    question.title = std::string(title);
    question.width = list_width;
    question.cancel_button = cancel_button;
    question.pictures_selectable = true;
    question.selected = first_unit_in_stack(unit);
    // Takes effect at the click, so a unit stays awake even if the player then cancels.
    question.on_picture_click = [](int clicked) {
        units[clicked].orders = UnitOrder::None;
        units[clicked].flags.clear(UnitFlag::Automated);
    };
    int listed = 0;
    for (const int member : stack_of(unit)) {
        // In a stack of twelve the last three are not offered.
        if (listed++ < max_listed_units)
            question.add_picture(Picture::unit(member), member, describe_unit(member));
    }
    return question.ask().option;
}

void make_unit_active(int unit)
{
    if (!is_valid_unit(unit))
        return;
    // Copied because the vision update can move or delete units; the view then goes to where this
    // one stood.
    const Unit record = units[unit];
    game.active_unit = wrap_i16(unit);
    move_unit_to_stack_top(unit);
    update_unit_vision(unit, false);
    map_display().bring_tile_into_view(record.x, record.y, record.owner);
}

} // namespace qor
