// The city window, for a new village and for a great city, with each of its panels and questions.
#include "base/numbers.h"
#include "engine/units/unit_lifecycle.h"
#include "model/cities/city_queries.h"
#include "model/cities/production_item.h"
#include "model/records/tables.h"
#include "screens/city/city_win.h"
#include "screens/city/city_window.h"
#include "tour/tour.h"

namespace qor {
namespace {

// Shows the window of one city in three states: newly founded, enlarged by make_great, and
// overfilled by crowd. The window is closed with Escape before the records change and opened again
// afterwards, so that it is built from the new values. visit_questions and visit_business work in
// the great city and depend on the production, treasury, buildings and units that make_great gave
// it. Parts of the window that are not buttons are reached through click_spot, which searches the
// hot spots the window holds at that moment.
void make_great(int index)
{
    City& city = cities[index];
    city.size = 12;
    city.food_box = 75;
    city.shield_box = 64;
    city.production = improvement_item(ImprovementId::Factory);
    nations[city.owner].government = Government::Republic;
    nations[city.owner].treasury = 900;
    // Both ends of the range are included. The selling questions later need the Palace in the
    // first row and at least one other building below it.
    for (int building = ImprovementId::Palace; building <= ImprovementId::College; ++building)
        set_city_improvement(index, building, true);
    game.wonder_city[WonderId::Delight] = wrap_i16(index);
    // Units that stand in the city and also call it home give visit_questions both a UnitInCity
    // and a SupportedUnit spot to click.
    for (const int type : {UnitTypeId::Spearmen, UnitTypeId::Settlers, UnitTypeId::Knights, UnitTypeId::Catapult})
        units[create_unit(type, city.owner, city.x, city.y)].home_city = wrap_u8(index);
}

/// More units than either the support box or the garrison holds, each with a home city to label it.
void crowd(int index)
{
    constexpr int crowd_size = 20;
    const City& city = cities[index];
    // Even counts make Musketeers and odd counts Riders, so 20 rounds add ten of each.
    for (int count = 0; count < crowd_size; ++count) {
        const int type = count % 2 == 0 ? UnitTypeId::Musketeers : UnitTypeId::Riders;
        units[create_unit(type, city.owner, city.x, city.y)].home_city = wrap_u8(index);
    }
}

constexpr int smaller_button = 2;

// Clicks the first spot that matches both kind and id; a call without an id therefore means id 0.
// Spot rectangles are in window coordinates, so the centre is converted to the screen before the
// click. A missing spot throws, which ends the visit instead of clicking at random.
void click_spot(Tour& tour, int kind, int id = 0)
{
    for (const HotSpot& spot : city_win().spots.all()) {
        if (spot.kind == kind && spot.id == id)
            return tour.click(QXClientToScreen(city_win(), spot.rect.centre()));
    }
    throw DriverFailure("the city window lacks a spot to click");
}

void stop_and_escape(Tour& tour, std::string_view key)
{
    tour.stop_at_popup(key);
    tour.press(host::Key::Escape);
}

void visit_questions(Tour& tour)
{
    game.options.set(GameOption::Advice);
    tour.push(city_win().change_button);
    stop_and_escape(tour, "PRODUCTION");
    tour.push(city_win().change_button);
    // make_great left a Factory in production, so choosing Settlers switches from a building to a
    // unit, and PRODCHANGE asks about it.
    tour.answer("PRODUCTION", UnitTypeId::Settlers);
    tour.stop_at_popup("PRODCHANGE");
    tour.answer("PRODCHANGE", 0);
    tour.push(city_win().rename_button);
    stop_and_escape(tour, "RENAMECITY");
    click_spot(tour, CitySpot::UnitInCity);
    stop_and_escape(tour, "UNITOPTIONS");
    click_spot(tour, CitySpot::SupportedUnit);
    stop_and_escape(tour, "CHILDCLICK");
}

void visit_business(Tour& tour)
{
    constexpr int palace_row = 0;
    constexpr int other_row = 1;
    tour.push(city_win().buy_button);
    tour.stop_and_answer("COMPLETE1");
    // The first press found the treasury of 900 and led to COMPLETE1. With 5 left, the same button
    // leads to COMPLETE0.
    nations[viewing_nation].treasury = 5;
    tour.push(city_win().buy_button);
    tour.stop_and_answer("COMPLETE0");

    click_spot(tour, CitySpot::ImprovementRow, palace_row);
    tour.stop_and_answer("CANTHOCKTHIS");
    click_spot(tour, CitySpot::ImprovementRow, other_row);
    tour.stop_at_popup("HOCKTHIS");
    tour.answer("HOCKTHIS", 0);
    // This click must follow a completed sale, since ALREADYSOLD is the reply to a second one. It
    // goes to whichever building is in row 1 by then.
    click_spot(tour, CitySpot::ImprovementRow, other_row);
    tour.stop_and_answer("ALREADYSOLD");
}

void visit_city(Tour& tour)
{
    tour.start_new_game();
    const int city = tour.found_city();
    tour.open_city(city);
    tour.stop("village");
    tour.press(host::Key::Escape);

    tour.invoke([city] { make_great(city); });
    tour.open_city(city);
    tour.stop("garrison");
    tour.push(city_win().map_button);
    tour.stop("map");
    tour.push(city_win().happiness_button);
    tour.stop("mood");
    // The mood panel is still showing; the units panel has to come back before visit_questions
    // clicks on units.
    tour.push(city_win().units_button);
    visit_questions(tour);
    visit_business(tour);
    tour.press(host::Key::Escape);

    tour.invoke([city] { crowd(city); });
    tour.open_city(city);
    tour.stop("crowded");
    tour.invoke([] { city_win().on_title_button(smaller_button); });
    tour.stop("crowded-small");
}

const Leg leg{"city", visit_city};

} // namespace
} // namespace qor
