// Buying a city's item, selling its buildings and renaming it.
#include "engine/city/current_city.h"
#include "engine/network/net_hooks.h"
#include "engine/outside/dialogs.h"
#include "engine/outside/map_display.h"
#include "engine/outside/question.h"
#include "engine/outside/sounds.h"
#include "model/text/string_heap.h"
#include "screens/city/city_commands.h"
#include "screens/city/city_drawing.h"
#include "screens/city/city_window.h"
#include "screens/reports/report_window.h"

namespace qor {
namespace {

// Carries out purchases, sales and renaming for a city, and prices its production items. Each
// command selects the city, checks whether the deed is allowed, asks the player, and only then
// changes the city and treasury and redraws what shows them. Texts reach the dialogs through
// shared string and number slots, which must be filled before the question is put. Selling and
// renaming hold the network lock while their dialog is open, so each way out after locking has to
// release it.
constexpr int max_shields_priced = 999;
constexpr int max_name_length = 15;
constexpr int accepted = 0;
constexpr int declined = 1;

int shields_needed(int item)
{
    return item_rows(item) * cosmic.shield_box_rows;
}

/// True when the player can buy the current city's item and wants to.
bool ask_to_buy(int item, int price)
{
    set_string_slot(0, item_name(item));
    number_slots[0] = price;
    number_slots[1] = this_city::nation().treasury;
    const Picture picture = is_unit_item(item) ? Picture::unit_type(item, PictureZoom::Double)
                                               : Picture::improvement(improvement_of_item(item), PictureZoom::Double);
    const bool affordable = price <= this_city::nation().treasury;
    // Lack of gold is reported ahead of disorder, and disorder stands in the way of units only.
    if (!affordable || (is_unit_item(item) && this_city::in_disorder())) {
        tell(affordable ? "COMPLETE2" : "COMPLETE0", picture);
        return false;
    }
    Question question("COMPLETE1", picture);
    // Starting on the refusal keeps a hasty confirmation from spending the gold.
    question.selected = declined;
    return question.ask().option == accepted;
}

void refuse(std::string_view key, Picture picture)
{
    sounds().play_sound(Sound::Negative);
    tell(key, picture);
}

/// The building in that row of the list; `none` for a wonder or an empty row.
int building_in_row(int row)
{
    const std::vector<int> listed = listed_improvements();
    // Rows count from the top of the visible list: scrolled by 4, row 2 is entry 6.
    const int entry = city_win().improvement_scroll + row;
    return entry >= 0 && entry < std::ssize(listed) && listed[entry] <= ImprovementId::LastBuilding ? listed[entry]
                                                                                                    : none;
}

} // namespace

const std::string& item_name(int item)
{
    return heap_string(is_unit_item(item) ? unit_types[item].name : improvements[improvement_of_item(item)].name);
}

int item_rows(int item)
{
    return is_unit_item(item) ? unit_types[item].cost : improvements[improvement_of_item(item)].cost;
}

int rush_price(int item, int shields_stored)
{
    // Surplus shields count as nothing missing, and the upper limit bounds the square below.
    const int missing = clamp(shields_needed(item) - shields_stored, 0, max_shields_priced);
    // For 40 missing shields and some already stored, a building costs 80, a unit 80 + 1600 / 20 =
    // 160, and items from ShipStructure on 160.
    int price = 2 * missing;
    if (is_unit_item(item))
        price += missing * missing / 20;
    else if (improvement_of_item(item) >= ImprovementId::ShipStructure)
        price *= 2;
    // An empty box doubles the price: a building of 40 shields costs 160 from nothing, but 78 once
    // a single shield is stored.
    return shields_stored == 0 ? 2 * price : price;
}

void buy_city_production()
{
    if (!select_city_to_command() || this_city::is_building(ImprovementId::ShieldsToGold))
        return;
    recalc_city(false);
    const int item = this_city::record().production;
    const int price = rush_price(item, this_city::record().shield_box);
    // The city is selected again after the question, because the lines below charge and fill
    // whatever this_city then refers to.
    if (!ask_to_buy(item, price) || !select_shown_city())
        return;
    this_city::nation().treasury -= price;
    // Buying only fills the box; the item itself is not handed over here.
    this_city::record().shield_box = saturate_i16(shields_needed(item));
    remember_production_category();
    sounds().play_sound(Sound::Positive);
    recalc_city(true);
    draw_city_production_box(city_win(), true);
    city_win().update_title();
    map_display().draw_nation_status(true);
}

void sell_improvement(int row)
{
    if (!select_city_to_command())
        return;
    // The index is kept so that the sale still applies to this city after the question, whatever
    // current_city has become.
    const int city = current_city;
    // Editing a scenario lifts both the limit set by the ImprovementSold flag and the ban on
    // selling the palace.
    const bool editing_scenario = game.reveal_all && in_scenario();
    if (cities[city].flags.has(CityFlag::ImprovementSold) && !editing_scenario)
        return refuse("ALREADYSOLD", Picture::city(city));
    recalc_city(false);
    const int building = building_in_row(row);
    if (building == none)
        return;
    const Picture picture = Picture::improvement(building, PictureZoom::Double);
    if (building == ImprovementId::Palace && !editing_scenario)
        return refuse("CANTHOCKTHIS", picture);
    if (net_lock_for_change(none, none, 0))
        return;

    // A building brings one gold for each shield it costs.
    const int price = shields_needed(improvement_item(building));
    set_string_slot(0, improvements[building].name);
    number_slots[0] = price;
    // Declining must still give back the lock taken above.
    if (ask("HOCKTHIS", picture) != accepted)
        return net_unlock_after_change();
    sounds().play_sound(Sound::Sell);
    set_city_improvement(city, building, false);
    nations[cities[city].owner].treasury += price;
    cities[city].flags.set(CityFlag::ImprovementSold);
    net_unlock_after_change();
    redraw_city_window();
    map_display().draw_nation_status(true);
    for (const Report report : {Report::Trade, Report::Attitude, Report::Science})
        refresh_report_if_showing(report);
}

void rename_city()
{
    if (!select_shown_city() || net_lock_for_change(0, 0, none))
        return;
    City& city = this_city::record();
    set_string_slot(0, city.name.view());
    // An empty answer leaves the name alone, but the lock is released either way.
    if (const std::optional<std::string> name = dialogs().ask_text("RENAMECITY", max_name_length, city.name)) {
        sounds().play_sound(Sound::Positive);
        city.name = *name;
        redraw_city_window();
        map_display().redraw_all_map_views(viewing_nation, true);
    }
    net_unlock_after_change();
}

} // namespace qor
