// The opening movie, the spaceship from its first girder to its flight, and the four endings.
#include "base/numbers.h"
#include "engine/city/city_lifecycle.h"
#include "engine/nation/nation_lifecycle.h"
#include "engine/turn/human_turn.h"
#include "engine/turn/loop_state.h"
#include "engine/units/unit_lifecycle.h"
#include "host/clock.h"
#include "model/calendar.h"
#include "model/cities/production_item.h"
#include "model/map/geometry.h"
#include "model/map/tiles.h"
#include "model/nations/treaties.h"
#include "model/records/tables.h"
#include "model/rules/rule_ids.h"
#include "qx/pc/windows/window.h"
#include "tour/tour.h"

#include <fmt/core.h>

namespace qor {
namespace {

using host::Key;

// Runs three legs: the opening up to the main menu, a spaceship from a new part to its flight, and
// four ways for a game to end. Instead of playing whole games, the legs write records that bring
// the wanted event close and then play on until the game reacts. For an ending, a setup comes
// first and watch_ending follows with the game_over value to expect and the seconds for its
// pictures. It leaves the program at the main menu, and the next start_new_game goes on from
// there.
void visit_opening(Tour& tour)
{
    tour.wait(3000);
    tour.stop("day");
    // The waits are in milliseconds and add up, so the title is caught about 12 seconds in: 3000 +
    // 9000.
    tour.wait(9000);
    tour.stop("title");
    tour.wait_for_popup("MAINMENU");
    tour.stop("menu");
}

void visit_spaceship(Tour& tour)
{
    tour.start_new_game();
    City& city = cities[tour.found_city()];
    Nation& nation = nations[viewing_nation];
    nation.spaceship_flags.set(SpaceshipFlag::Started);
    nation.spaceship_parts = {8, 3, 3, 2, 1, 1};
    city.production = wrap_i8(improvement_item(ImprovementId::ShipStructure));
    // Filled far up so that the structure gets finished as turns are played, without waiting for
    // the city to earn it.
    city.shield_box = 999;
    // A copy, not a reference: the wait below compares it with the live record and ends when any
    // of the six counts changes.
    const auto before = nation.spaceship_parts;
    tour.play_until_screen("the new part", [&] { return nation.spaceship_parts != before; });
    tour.wait(6000);
    tour.stop("begun");
    tour.press(Key::Escape);

    nation.spaceship_parts = {39, 8, 8, 4, 4, 4};
    tour.accept_popups();
    tour.press(Key::F12);
    tour.answer("SPACESHIPS", viewing_nation);
    tour.press(Key::Space);
    tour.stop("complete");
    // The click is measured from the centre of the screen and not from a corner. On a screen of
    // 1024 by 768 it lands at (512 + 270, 384 + 195) = (782, 579).
    tour.click(QXScreenRect().centre() + Point{270, 195});
    tour.wait(2500);
    tour.stop("launch");
    tour.wait(8000);
    tour.stop("flight");
    tour.press(Key::Escape);
    tour.stop("left");
}

/// Plays on to the game's end, and from there to the main menu. The endings take no input for long stretches, so they
/// are photographed from within their waits.
void watch_ending(Tour& tour, std::string_view name, GameOver ending, const std::vector<int>& seconds)
{
    std::int64_t start = host::clock_reading();
    std::size_t taken = 0;
    const auto photograph_if_due = [&] {
        // The clock starts anew as long as the expected ending has not begun or a popup is up, so
        // the seconds count from the last such moment. With {9, 29}, the pictures come 9 and 29
        // seconds after it.
        if (game_over != ending || tour.popup())
            start = host::clock_reading();
        else if (taken < seconds.size() && host::clock_reading() - start >= seconds[taken] * 1000)
            tour.stop(fmt::format("{}-{}", name, ++taken));
    };
    tour.while_waiting(photograph_if_due);
    tour.wait_until(fmt::format("the pictures of the ending \"{}\"", name), [&] {
        photograph_if_due();
        // Checked again after the picture, so that the last one does not cause another step of
        // play.
        if (taken < seconds.size())
            tour.play_on();
        return taken == seconds.size();
    });
    // The hook refers to locals of this function and must be gone before they are.
    tour.while_waiting({});
    tour.wait_until("the main menu", [&] {
        // Looked for before Enter is pressed, since an Enter given to the main menu would choose
        // from it.
        if (tour.popup() && tour.popup()->key == "MAINMENU")
            return true;
        tour.press(Key::Enter);
        return false;
    });
}

void make_ship_due(int owner)
{
    game.turn = 480;
    game.year = wrap_i16(turn_to_year(game.turn));
    Nation& nation = nations[owner];
    nation.spaceship_flags.set({SpaceshipFlag::Started, SpaceshipFlag::Launched});
    nation.spaceship_parts = {39, 8, 8, 4, 4, 4};
    nation.spaceship_colonists = 4;
    // Launched 15 years back and arriving this year, the ship is due at once: in a year 1980 it
    // would have left in 1965.
    nation.spaceship_launch_year = wrap_i16(game.year - 15);
    nation.spaceship_arrival = game.year;
}

/// Open ground east of the city, for someone at war with its owner.
Point prepare_front(const City& city, int enemy)
{
    const Point field{wrap_x(city.x + 2), city.y};
    set_tile_terrain(field.x, field.y, Terrain::Plains);
    set_treaty_flags(city.owner, enemy, {TreatyFlag::Contact, TreatyFlag::War});
    return field;
}

// With every unit of the player gone, the only city has no defender, and enemy Knights stand two
// columns to the east. Playing on is then left to watch_ending.
void lose_last_city(Tour& tour)
{
    const City& city = cities[tour.found_city()];
    tour.invoke([&city] {
        delete_all_units(viewing_nation);
        const Point field = prepare_front(city, first_rival());
        create_unit(UnitTypeId::Knights, first_rival(), field.x, field.y);
    });
    tour.accept_popups();
}

void take_last_rivals_city(Tour& tour)
{
    tour.found_city();
    tour.invoke([] {
        const int rival = first_rival();
        // Goes from the last index down, so that a deletion which shortens the table does not
        // upset the indices still to be visited.
        for (int city = game.city_count - 1; city >= 0; --city) {
            if (cities[city].owner != viewing_nation)
                delete_city(city);
        }
        // Slots from the first rival upwards lose their units, and of these just the rival stays
        // alive. With the player at 1 and the rival at 2, slot 2 is kept and 3 onwards are
        // cleared; slots below the rival are not touched.
        for (int nation = rival; nation < nation_slots; ++nation) {
            if (nation == viewing_nation)
                continue;
            delete_all_units(nation);
            game.alive_mask.set(nation, nation == rival);
        }
        // Index 0 is right because the loop above left the player's city as the only one.
        const City& home = cities[0];
        game.rule_flags.set(RuleFlag::NoRebirth);
        const Point field = prepare_front(home, rival);
        cities[create_city(field.x, field.y, rival)].size = 3;
        game.active_unit = wrap_i16(create_unit(UnitTypeId::Knights, viewing_nation, home.x, home.y));
        set_move_pieces_mode();
    });
    tour.accept_popups();
    // The new Knights are the active unit and the rival's city lies directly east, so this one key
    // should take it.
    tour.press(Key::Right);
    tour.play_until_popup("CITYCAPTURE");
    tour.stop_at_popup("CITYCAPTURE");
}

void visit_endings(Tour& tour)
{
    tour.start_new_game();
    lose_last_city(tour);
    watch_ending(tour, "loser", GameOver::Destroyed, {9, 29});

    tour.start_new_game();
    make_ship_due(viewing_nation);
    watch_ending(tour, "arrival", GameOver::OwnShipArrived, {3, 37});

    tour.start_new_game();
    make_ship_due(first_rival());
    watch_ending(tour, "beaten", GameOver::OtherShipArrived, {9});

    tour.start_new_game();
    take_last_rivals_city(tour);
    watch_ending(tour, "conquest", GameOver::OneNationLeft, {1, 4, 8, 12});

    // Shows that a normal map still comes up after four endings in the same run.
    tour.start_new_game();
    tour.stop("map-afterwards");
}

const Leg opening_leg{"opening", visit_opening};
const Leg spaceship_leg{"spaceship", visit_spaceship};
const Leg endings_leg{"endings", visit_endings};

} // namespace
} // namespace qor
