// A world that the computer nations have built up over centuries: its map, a great city, a meeting and a war.
#include "ai/diplomacy/meeting.h"
#include "autoplay/autoplay.h"
#include "autoplay/handover.h"
#include "base/numbers.h"
#include "engine/combat/explosions.h"
#include "engine/research/research_choice.h"
#include "engine/turn/human_turn.h"
#include "engine/units/unit_lifecycle.h"
#include "model/map/geometry.h"
#include "model/map/tiles.h"
#include "model/nations/treaties.h"
#include "model/rules/rule_ids.h"
#include "model/units/stacks.h"
#include "screens/city/city_commands.h"
#include "screens/city/city_window.h"
#include "shell/map/map_win.h"
#include "tour/tour.h"

#include <fmt/core.h>

namespace qor {
namespace {

using host::Key;

void start_late_game(Tour& tour)
{
    autoplay::play({.seed = 3, .size = {40, 50}, .turns = 380});
    if (!autoplay::save_for_human("LATE.SAV"))
        throw DriverFailure("the late game could not be saved");
    tour.start_saved_game("LATE.SAV");
    game.options.set(GameOption::AlwaysWait);
}

int largest_city()
{
    int best = none;
    for (int city = 0; city < game.city_count; ++city) {
        if (cities[city].owner == viewing_nation && (best == none || cities[city].size > cities[best].size))
            best = city;
    }
    return best;
}

void visit_late_map(Tour& tour, const City& city)
{
    constexpr std::pair<Command, std::string_view> zooms[] = {{Command::ZoomFarthest, "map-farthest"},
                                                              {Command::ZoomMedium, "map-medium"},
                                                              {Command::ZoomClosest, "map-closest"},
                                                              {Command::ZoomNormal, "map"}};
    for (const auto& [zoom, name] : zooms) {
        tour.command(zoom);
        tour.invoke([&city] { main_map_view().centre_on(city.x, city.y); });
        tour.stop(name);
    }
}

void visit_great_city(Tour& tour, int city)
{
    tour.invoke([city] { open_city_window(city); });
    tour.stop("city");
    tour.invoke([] { run_city_command(CityCommand::ShowMap); });
    tour.stop("city-map");
    tour.invoke([] { run_city_command(CityCommand::ShowHappiness); });
    tour.stop("city-mood");
    tour.invoke(change_city_production);
    tour.stop_at_popup("PRODUCTION");
    tour.press_extra_button("PRODUCTION");
    tour.stop_at_popup("AUTOMODE");
    tour.press(Key::Escape);
    tour.accept_popups();
    tour.invoke(leave_city_window);
}

void visit_government(Tour& tour)
{
    tour.command(Command::TaxRates);
    tour.stop("tax");
    tour.press(Key::Escape);
    tour.invoke([] { choose_research(viewing_nation, false); });
    tour.stop_and_answer("RESEARCH");
    tour.invoke([] { choose_research_goal(viewing_nation, false, no_victim); });
    tour.stop_at_popup("RESEARCHGOAL");
    tour.press(Key::Escape);
    tour.accept_popups();
    tour.press(Key::F3);
    tour.stop_at_popup("REPORTFOREIGN");
    tour.answer("REPORTFOREIGN");
}

/// Takes the first answer to everything that the rival says.
void visit_meeting(Tour& tour, int rival)
{
    bool over = false;
    int exchanges = 0;
    tour.invoke([&] {
        hold_diplomatic_meeting(viewing_nation, rival, none, none, true);
        over = true;
    });
    tour.wait_until("the meeting's end", [&] {
        if (const std::optional<ShownPopup> shown = tour.popup()) {
            tour.stop(fmt::format("meeting-{}", ++exchanges));
            tour.answer(shown->key);
        }
        return over;
    });
    tour.stop("after-meeting");
}

void visit_battle(Tour& tour, const City& city, int rival)
{
    const Point field{wrap_x(city.x + 2), city.y};
    tour.invoke([&] {
        delete_stack(first_unit_at(field.x, field.y));
        set_tile_terrain(field.x, field.y, Terrain::Plains);
        create_unit(UnitTypeId::Riflemen, rival, field.x, field.y);
    });
    tour.accept_popups();
    tour.invoke([&] {
        set_treaty_flags(viewing_nation, rival, TreatyFlag::War);
        game.active_unit = wrap_i16(create_unit(UnitTypeId::Knights, viewing_nation, city.x, city.y));
        set_move_pieces_mode();
        main_map_view().centre_on(city.x, city.y);
    });
    tour.accept_popups();
    tour.stop("before-battle");
    tour.film("battle", {100, 300, 600}, [&] { tour.press(Key::Right); });
    tour.accept_popups();
    tour.film("blast", {5700, 6000, 6300}, [&] { tour.invoke([field] { show_nuclear_blast(field.x, field.y); }); });
    tour.stop("after-battle");
}

void visit_late_game(Tour& tour)
{
    start_late_game(tour);
    const int city = largest_city();
    int rival = first_nation;
    while (rival == viewing_nation || !is_alive(rival))
        ++rival;

    visit_late_map(tour, cities[city]);
    visit_great_city(tour, city);
    visit_government(tour);
    visit_meeting(tour, rival);
    visit_battle(tour, cities[city], rival);
}

const Leg leg{"late-game", visit_late_game};

} // namespace
} // namespace qor
