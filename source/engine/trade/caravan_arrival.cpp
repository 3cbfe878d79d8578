// What a caravan does on entering a city: trade, help with a wonder, or pass through.
#include "base/numbers.h"
#include "engine/outside/outside.h"
#include "engine/trade/caravans.h"
#include "engine/units/unit_lifecycle.h"
#include "model/cities/city_queries.h"
#include "model/cities/production_item.h"
#include "model/rules/rule_tables.h"
#include "model/text/labels.h"
#include "model/text/string_heap.h"
#include "model/text/text_builders.h"
#include "model/text/text_settings.h"

#include <algorithm>

namespace qor {
namespace {

namespace Errand {
// These values double as the answers of the question in ask_errand, and caravan_arrival switches
// on them.
constexpr int KeepMoving = 0;
constexpr int Trade = 1;
constexpr int HelpWonder = 2;
} // namespace Errand

// The player is asked only when there is a real choice: trade needs a city other than the
// caravan's home, and help needs a wonder under construction.
int ask_errand(int unit, int city)
{
    const bool can_trade = units[unit].home() != city;
    const bool can_help = is_wonder_item(cities[city].production);
    if (!can_trade && !can_help)
        return Errand::KeepMoving;

    const int commodity = units[unit].commodity();
    // Anything outside the commodity table counts as food, which has its own label and no line
    // about demand.
    const bool goods = commodity >= 0 && commodity < commodity_count;
    const std::string& cargo = goods ? heap_string(commodity_names[commodity]) : label_text(Label::Food);
    set_string_slot(0, cargo);
    Question question("CARAVANMENU", Picture::unit(unit));
    if (goods) {
        const Label demand = city_demands(city, commodity).found ? Label::HasDemandFor : Label::HasNoDemandFor;
        std::string line = cities[city].name.str() + ' ' + label_text(demand) + ' ' + cargo;
        append_sentence_end(line);
        question.add_text_line(line);
    }
    question.add_option(label_text(Label::CaravanKeepMoving), Errand::KeepMoving);
    if (can_trade)
        question.add_option(label_text(Label::CaravanTradeRoute), Errand::Trade);
    if (can_help)
        question.add_option(label_text(Label::CaravanHelpWonder), Errand::HelpWonder);
    return question.ask().option;
}

// The tests run from the most binding to the least. A foreign city means trade without a question,
// even for a human. In its own nation's cities a caravan travelling elsewhere is not stopped, and
// what remains is trade for the computer and a question for the player.
int choose_errand(int unit, int city)
{
    const Unit& caravan = units[unit];
    const City& host = cities[city];
    const bool computer = !is_human(caravan.owner);
    if (computer && caravan.home() == city)
        return Errand::KeepMoving;
    if (host.owner != caravan.owner)
        return Errand::Trade;
    // A caravan whose journey ends in this very city is not passing through, so it goes on to the
    // choice below.
    const bool bound_elsewhere =
        caravan.orders == UnitOrder::GoTo && (caravan.goto_x != host.x || caravan.goto_y != host.y);
    if (bound_elsewhere || (computer && host.flags.has(CityFlag::PortClaimed)))
        return Errand::KeepMoving;
    return computer ? Errand::Trade : ask_errand(unit, city);
}

void help_build_wonder(int unit, City& city)
{
    const Unit& caravan = units[unit];
    sounds().play_sound(caravan.type == UnitTypeId::Lorries ? Sound::Diesel : Sound::Cheers);
    // The unit's full cost goes in: with a cost of 5 and 10 rows, 50 shields.
    const int shields = unit_types[caravan.type].cost * cosmic.shield_box_rows;
    city.shield_box = saturate_i16(city.shield_box + shields);
    if (language == Language::English) {
        const int needed = improvements[improvement_of_item(city.production)].cost * cosmic.shield_box_rows;
        set_string_slot(0, city.name);
        number_slots[0] = shields;
        // Shields beyond the need stay in the box, but the message shows 0 instead of a negative
        // number.
        number_slots[1] = std::max(0, needed - city.shield_box);
        tell("ADDTOWONDER");
    }
    // Must come before the unit is destroyed, because the home city is read from its record.
    if (caravan.home() != none)
        cities[caravan.home()].flags.set(CityFlag::CommoditiesStale);
    destroy_unit_and_redraw(unit);
}

} // namespace

// True means that the caravan is used up, as both errands destroy the unit, and its index must not
// be used for it afterwards. False leaves it in place to move on.
bool caravan_arrival(int unit, int city)
{
    switch (choose_errand(unit, city)) {
    case Errand::Trade: caravan_arrives(unit, city); return true;
    case Errand::HelpWonder: help_build_wonder(unit, cities[city]); return true;
    default: return false;
    }
}

} // namespace qor
