// Every report, in a game that has just begun and in one that is far advanced; the news that a turn brings.
#include "engine/city/city_calc.h"
#include "engine/city/city_lifecycle.h"
#include "engine/outside/screens.h"
#include "model/cities/city_queries.h"
#include "model/cities/production_item.h"
#include "model/map/tiles.h"
#include "model/nations/treaties.h"
#include "screens/reports/report_window.h"
#include "tour/tour.h"

namespace qor {
namespace {

using host::Key;

// Needs an open report: the button's rectangle is taken from the report window as it stands, in
// that window's own coordinates.
void press_left_button(Tour& tour)
{
    tour.click(QXClientToScreen(report_window(), report_window().report_buttons[1].rect.centre()));
}

void stop_and_close(Tour& tour, std::string_view name)
{
    tour.stop(name);
    tour.press(Key::Escape);
}

// Serves both the early and the late leg. The picture names are the same in each, but the leg's
// name in the path prefix keeps the files apart. F3 is missing here because the two legs meet
// different popups on it and visit it themselves.
void visit_by_keys(Tour& tour)
{
    constexpr std::pair<Key, std::string_view> reports[] = {
        {Key::F1, "cities"},  {Key::F2, "defence"},    {Key::F4, "mood"},  {Key::F5, "trade"},  {Key::F6, "science"},
        {Key::F7, "wonders"}, {Key::F8, "top-cities"}, {Key::F9, "score"}, {Key::F11, "census"}};
    for (const auto& [key, name] : reports) {
        tour.press(key);
        stop_and_close(tour, name);
    }
    tour.invoke([] { screens().show_power_graph(); });
    tour.stop("power");
    // The graph is left with Enter, unlike the reports, which stop_and_close leaves with Escape.
    tour.press(Key::Enter);
    tour.invoke([] { screens().show_score_summary(viewing_nation); });
    stop_and_close(tour, "summary");
    tour.invoke([] { screens().show_historians(); });
    tour.stop_at_popup("HISTORY");
    tour.answer("HISTORY");
}

void visit_early_reports(Tour& tour)
{
    tour.start_new_game();
    tour.invoke([] {
        const Unit& settlers = units[game.active_unit];
        select_city(create_city(settlers.x, settlers.y, viewing_nation));
        // recalc_city is given no city and works on the selected one, so select_city has to come
        // first.
        recalc_city(true);
    });
    visit_by_keys(tour);
    tour.press(Key::F2);
    press_left_button(tour);
    stop_and_close(tour, "no-losses");
    tour.press(Key::F3);
    tour.stop_at_popup("NOFOREIGN");
}

// Fills one nation's record with figures worked out from its slot, so that the nations differ and
// each run shows the same. The slot must be at least 1, as it is used as a divisor.
void advance_nation(int slot)
{
    Nation& nation = nations[slot];
    nation.government = Government::Monarchy;
    nation.research_goal = AdvanceId::Wheels;
    nation.research_progress = 9;
    nation.treasury = 1200 * slot;
    nation.military_count = 120;
    // Starting at the slot leaves later nations without the first advances: slot 3 lacks 0, 1 and
    // 2. Each advance is one bit, so advance 13 is bit 5 of byte 1.
    for (int advance = slot; advance <= AdvanceId::Commerce; ++advance) {
        nation.advances[advance / 8] |= 1 << advance % 8;
        game.known_by[advance].set(slot);
        // The remainder names a nation from 1 up to this slot: advance 10 in slot 3 gives 10 % 3 +
        // 1 = 2. Later slots overwrite what earlier ones wrote.
        game.first_discoverer[advance] = wrap_u8(advance % slot + 1);
    }
    for (int type = UnitTypeId::Riflemen; type < UnitTypeId::Scouts; type += 3) {
        nation.units_alive[type] += wrap_u8(type);
        nation.units_in_production[type] = wrap_u8(type % 4);
        nation.units_lost[type] = wrap_u8(type * slot % 23);
    }
    // A curve that rises with the square of the sample, plus a jagged part that grows along with
    // it. For slot 3, sample 100 gives 50000 / 900 = 55, plus 11 * 100 / 400 = 2, so 57.
    for (int sample = 0; sample < std::ssize(power_history); ++sample)
        power_history[sample][slot] = wrap_u8(sample * sample * (slot + 2) / 900 + sample * slot % 17 * sample / 400);
    // Looks only at lower slots, so each pair is set once. Slot 4 gets a ceasefire with 1 and 3,
    // and war with 2.
    for (int other = first_nation; other < slot; ++other)
        set_treaty_flags(slot, other, {TreatyFlag::Contact, other % 2 ? TreatyFlag::Ceasefire : TreatyFlag::War});
}

// Everything follows from the city's number, so the cities vary and yet come out the same in each
// run.
void add_grown_city(int x, int y)
{
    // Every second city is the player's. The others go round nations 1 to 7: with 10 cities so
    // far, the next belongs to 10 % 7 + 1 = 4.
    const int index = create_city(x, y, game.city_count % 2 ? viewing_nation : game.city_count % 7 + 1);
    City& city = cities[index];
    // Sizes lie between 3 and 15; city 4 gets 3 + 20 % 13 = 10.
    city.size = wrap_u8(3 + index * 5 % 13);
    // Every third city builds a unit, the rest an improvement numbered 1 to 66. City 4 builds
    // improvement 28 + 1 = 29.
    city.production = wrap_i8(index % 3 ? improvement_item(index * 7 % 66 + 1) : index % UnitTypeId::Scouts);
    city.shield_box = wrap_i16(index * 11 % 120);
    // City 5 starts at 4 and steps by 2, so it gets 4, 6, 8 and so on below Factory. Even-numbered
    // cities step by 1.
    for (int building = 2 + index % 3; building < ImprovementId::Factory; building += 1 + index % 2)
        set_city_improvement(index, building, true);
    select_city(index);
    // Comes last, so that the sums take in the size, production and improvements set above.
    recalc_city(true);
}

void age_the_world()
{
    game.turn = 480;
    for (int slot = first_nation; slot < nation_slots; ++slot)
        advance_nation(slot);
    // Marks each tile as seen by all nations, whoever is looking.
    for (MapTile& tile : world_map.tiles)
        tile.seen_by = NationSet::all().bits();
    // Tries every fourth square both ways, leaving out two rows at the top and bottom. Ocean and
    // squares held by a city or unit are skipped, and max_cities ends the filling early.
    for (int y = 2; y < world_map.height - 2; y += 4) {
        for (int x = 0; x < world_map.width && game.city_count < max_cities; x += 4) {
            if (!is_ocean(x, y) && city_or_unit_owner_at(x, y) == none)
                add_grown_city(x, y);
        }
    }
    // Shares the wonders among cities 0 to 8, so wonder 11 goes to city 2, and marks wonder 2 as
    // lost. Peacekeeping is set after the loop, which would otherwise overwrite it.
    for (int wonder = 0; wonder < wonder_count; ++wonder)
        game.wonder_city[wonder] = wrap_i16(wonder == 2 ? wonder_lost : wonder % 9);
    game.wonder_city[WonderId::Peacekeeping] = 1;
}

void visit_late_reports(Tour& tour)
{
    tour.start_new_game({.map_size = 2, .opponents = 6});
    tour.invoke(age_the_world);
    visit_by_keys(tour);

    tour.press(Key::F2);
    press_left_button(tour);
    stop_and_close(tour, "losses");

    tour.press(Key::F5);
    press_left_button(tour);
    tour.stop_at_popup("SUPPLYSEARCH");
    tour.answer("SUPPLYSEARCH");
    tour.stop_at_popup("SUPPLYSHOW");
    tour.cancel("SUPPLYSHOW");
    tour.press(Key::Escape);

    tour.press(Key::F3);
    tour.stop_at_popup("REPORTFOREIGN");
    tour.press_extra_button("REPORTFOREIGN");
    tour.stop("intelligence");
    press_left_button(tour);
    tour.stop_at_popup("INTELLCITY");
    tour.answer("INTELLCITY");
    tour.press(Key::Escape);
    // REPORTFOREIGN is up again once the intelligence report is closed, and has to be answered
    // before F9 can be pressed.
    tour.answer("REPORTFOREIGN");

    // The scenario is set up only now, because F9 has already given the ordinary score in
    // visit_by_keys and is to show the objectives this time.
    game.game_flags.set({GameFlag::Scenario, GameFlag::Cheated});
    scenario.flags.set(ScenarioFlag::Objectives);
    scenario.objectives = {12, 8, 4, 2};
    tour.press(Key::F9);
    stop_and_close(tour, "objectives");
}

void visit_news(Tour& tour)
{
    tour.start_new_game();
    const int index = tour.found_city();
    // A reference into the table, so that the changes below reach the city in play.
    City& city = cities[index];
    tour.play_until_popup("RESEARCH");
    tour.stop_and_answer("RESEARCH");

    // Makes the historians due at once, so that HISTORY need not be waited for over many turns.
    game.next_historians_turn = game.turn;
    tour.play_until_popup("HISTORY");
    tour.stop_and_answer("HISTORY");
    tour.end_turn();

    // A city grown to 9 at a stroke, with nothing built for it here, is what brings DISORDER.
    city.size = 9;
    city.food_box = 50;
    tour.play_until_popup("DISORDER");
    tour.stop_and_answer("DISORDER");

    // The same city is now made small and given two wonders, which turns its mood round and brings
    // WELOVEKING.
    city.size = 3;
    city.food_box = 10;
    for (const int wonder : {WonderId::Delight, WonderId::Cure})
        game.wonder_city[wonder] = wrap_i16(index);
    tour.play_until_popup("WELOVEKING");
    tour.stop_and_answer("WELOVEKING");
}

const Leg early_leg{"early-reports", visit_early_reports};
const Leg late_leg{"late-reports", visit_late_reports};
const Leg news_leg{"news", visit_news};

} // namespace
} // namespace qor
