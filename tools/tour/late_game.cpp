// A world that the computer nations have built up over centuries: its map, a great city, a meeting and a war.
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
#include "screens/city/city_win.h"
#include "screens/reports/report_window.h"
#include "shell/map/map_win.h"
#include "tour/tour.h"

#include <fmt/core.h>

namespace qor {
namespace {

using host::Key;

// Builds an old world by letting the computer nations play it, saves it and loads it as a human's
// game, then visits its map, largest city, government, a meeting and a battle. The city and the
// rival are looked up after loading and handed to the visits, which all work on the same running
// game. Each visit closes its windows and popups so that the next can give keys and commands to
// the map. The meeting and the battle come late because they change relations and the land around
// the city.
void start_late_game(Tour& tour)
{
    // The seed is fixed so that the stops show the same kind of world from run to run. Changing
    // the seed, size or number of turns changes which city and rival are visited.
    autoplay::play({.seed = 3, .size = {40, 50}, .turns = 380});
    if (!autoplay::save_for_human("LATE.SAV"))
        throw DriverFailure("the late game could not be saved");
    tour.start_saved_game("LATE.SAV");
    game.options.set(GameOption::AlwaysWait);
}

// Of equally large cities the first one wins, since a later city must be strictly larger. The
// result is none if the nation has no city; as it is used directly as an index, the loaded game
// has to give the player at least one.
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
    // The normal zoom stands last on purpose of leaving the map at that scale for the visits that
    // follow.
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
    tour.open_city(city);
    tour.stop("city");
    tour.push(city_win().map_button);
    tour.stop("city-map");
    tour.push(city_win().happiness_button);
    tour.stop("city-mood");
    tour.push(city_win().change_button);
    tour.stop_at_popup("PRODUCTION");
    tour.press_extra_button("PRODUCTION");
    tour.stop_at_popup("AUTOMODE");
    tour.press(Key::Escape);
    // Escape left just the topmost question; this clears what is still open beneath it, so that
    // the exit button can be pushed.
    tour.accept_popups();
    tour.push(city_win().exit_button);
}

void visit_government(Tour& tour)
{
    tour.press('T');
    tour.stop("tax");
    tour.press(Key::Escape);
    // Asks the research question directly instead of playing on until one falls due.
    tour.invoke([] { choose_research(viewing_nation, false); });
    tour.stop_and_answer("RESEARCH");
    tour.press(Key::F6);
    tour.push(report_window().report_buttons[1]);
    tour.stop_at_popup("RESEARCHGOAL");
    tour.press(Key::Escape);
    tour.accept_popups();
    tour.press(Key::Escape);
    tour.press(Key::F3);
    tour.stop_at_popup("REPORTFOREIGN");
    tour.answer("REPORTFOREIGN");
}

/// Takes the first answer to everything that the rival says.
void visit_meeting(Tour& tour, int rival)
{
    constexpr int meeting_button = 2;
    constexpr int longest_pause_ms = 5000;
    constexpr int most_exchanges = 30;
    // Contact is set first so that the meeting button has a nation the player may speak to.
    set_treaty_flags(viewing_nation, rival, TreatyFlag::Contact);
    tour.press(Key::F3);
    tour.select("REPORTFOREIGN", rival);
    tour.press_extra_button("REPORTFOREIGN", meeting_button);
    tour.wait_until("the rival's first words", [&] { return tour.popup().has_value(); });
    // The talk counts as over when no popup is up five seconds after an answer. At most 30
    // exchanges are allowed, about 150 seconds of pauses; a 31st throws, so a rival who repeats
    // himself cannot hold up the tour.
    for (int exchange = 1; tour.popup(); ++exchange) {
        if (exchange > most_exchanges)
            throw DriverFailure("the meeting never ends");
        tour.stop(fmt::format("meeting-{}", exchange));
        tour.answer(tour.popup()->key);
        tour.wait(longest_pause_ms);
    }
    tour.stop("after-meeting");
}

void visit_battle(Tour& tour, const City& city, int rival)
{
    const Point field{wrap_x(city.x + 2), city.y};
    tour.invoke([&] {
        // Whatever stood on the field is removed and the ground made Plains, so the Riflemen are
        // the only unit there whatever the world looked like.
        delete_stack(first_unit_at(field.x, field.y));
        set_tile_terrain(field.x, field.y, Terrain::Plains);
        create_unit(UnitTypeId::Riflemen, rival, field.x, field.y);
    });
    tour.accept_popups();
    tour.invoke([&] {
        set_treaty_flags(viewing_nation, rival, TreatyFlag::War);
        // Knights in the city become the active unit, with the enemy directly to the east, so that
        // a single Right key starts the fight.
        game.active_unit = wrap_i16(create_unit(UnitTypeId::Knights, viewing_nation, city.x, city.y));
        set_move_pieces_mode();
        main_map_view().centre_on(city.x, city.y);
    });
    tour.accept_popups();
    tour.stop("before-battle");
    // The key press is handed to film and not given beforehand, so that its pictures can be timed
    // from the moment the fight starts.
    tour.film("battle", {100, 300, 600}, [&] { tour.press(Key::Right); });
    tour.accept_popups();
    tour.film("blast", {5700, 6000, 6300}, [&] { tour.invoke([field] { show_nuclear_blast(field.x, field.y); }); });
    tour.stop("after-battle");
}

void visit_late_game(Tour& tour)
{
    start_late_game(tour);
    const int city = largest_city();
    const int rival = first_rival();

    visit_late_map(tour, cities[city]);
    visit_great_city(tour, city);
    visit_government(tour);
    visit_meeting(tour, rival);
    // Goes last, as it leaves the two nations at war and units changed around the city.
    visit_battle(tour, cities[city], rival);
}

const Leg leg{"late-game", visit_late_game};

} // namespace
} // namespace qor
