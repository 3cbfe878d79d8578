// The high council in each age, and foreign leaders in each throne room.
#include "engine/outside/screens.h"
#include "host/input/input.h"
#include "host/windows/window.h"
#include "model/nations/treaties.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"
#include "shell/window/desktop.h"
#include "tour/tour.h"

#include <fmt/core.h>

namespace qor {
namespace {

// An index for press_extra_button on COUNCILCHEAT0. Only visit_council's last round uses it.
constexpr int anarchy_button = 6;
constexpr int fade_ms = 1000;

// Takes `at` in client coordinates of whichever window is active at the moment of the call, so the
// window that is meant must already be in front.
void click_in_front_window(Tour& tour, Point at)
{
    tour.click(host::client_to_screen(host::active_window(), at));
}

// The spot is reckoned from the title bar height, so it moves down with a taller title bar. The
// wait gives the screen a second to go before the next step looks for a window or a menu.
void leave_council(Tour& tour)
{
    click_in_front_window(tour, {250, 2 * default_title_bar_height + 238});
    tour.wait(fade_ms);
}

// Reaches the council in two ways: by the popup that a turn brings, and then by the menu. Popups
// left over from the first visit are accepted before the menu is tried.
void visit_summoned_council(Tour& tour)
{
    tour.found_city();
    // The option and the turn are set before playing on, because play_until_popup then only
    // answers and skips until COUNCILTIME turns up.
    game.options.set(GameOption::HighCouncil);
    game.turn = 50;
    tour.play_until_popup("COUNCILTIME");
    tour.stop_and_answer("COUNCILTIME");
    tour.wait(fade_ms);
    tour.stop("council-in-session");
    leave_council(tour);
    tour.accept_popups();

    tour.pick_menu("Advisers", "Summon the Council");
    tour.wait(fade_ms);
    tour.stop("council-summoned");
    leave_council(tour);
}

void visit_council(Tour& tour)
{
    // The text typed into COUNCILCHEAT2 also names the picture, so the three rounds give
    // council-0, council-1 and council-2.
    for (const std::string_view look : {"0", "1", "2"}) {
        tour.command(Command::CheatCouncil);
        tour.stop_at_popup("COUNCILCHEAT0");
        tour.answer("COUNCILCHEAT0");
        tour.answer_text("COUNCILCHEAT2", look);
        tour.wait(fade_ms);
        click_in_front_window(tour, {50, default_title_bar_height * 3 / 2 + 120});
        tour.wait(5500);
        tour.stop(fmt::format("council-{}", look));
        leave_council(tour);
    }
    // The last round takes the extra button instead of the plain answer, and accepts COUNCILCHEAT2
    // without typing anything into it.
    tour.command(Command::CheatCouncil);
    tour.press_extra_button("COUNCILCHEAT0", anarchy_button);
    tour.answer("COUNCILCHEAT2");
    tour.wait(2 * fade_ms);
    tour.stop("anarchy");
    leave_council(tour);
}

// Uses a single foreign nation for all the rooms: each round rewrites its record, opens the screen
// on it, sets a mood, takes the picture and closes the screen again.
void visit_throne_rooms(Tour& tour)
{
    // The slot after the player's, wrapping from the last one to 1 and so passing over slot 0.
    // With 8 slots, player 3 gives 4, and player 7 gives 7 % 7 + 1 = 1.
    const int other = viewing_nation % (nation_slots - 1) + 1;
    game.difficulty = 0; // so that the plaques are lettered
    game.options.set(GameOption::LeaderScreens);
    game.options.set(GameOption::AnimatedHeralds);
    for (int government = 0; government < government_count; ++government) {
        Nation& nation = nations[other];
        nation.government = static_cast<std::uint8_t>(government);
        nation.tribe = static_cast<std::uint8_t>(3 * government);
        // Odd governments take a portrait from the second run of tribe_count. Government 2 has
        // tribe 6 and portrait 6; government 3 has tribe 9 and portrait 9 + tribe_count.
        nation.leader_portrait = static_cast<std::uint8_t>(nation.tribe + government % 2 * tribe_count);
        // Each byte holds eight advances, so government 3 gets six full bytes, or 48 advances. The
        // count grows with each round, so nothing has to be cleared in between.
        std::fill_n(nation.advances.begin(), 2 * government, 0xff);
        game.power_rank[other] = static_cast<std::uint8_t>(government + 1);

        tour.invoke([other] { screens().open_meet_king(viewing_nation, other); });
        tour.wait(4000);
        // The moods run 2, 3, 4 and then start again at 2.
        tour.invoke([government] { screens().set_king_mood(static_cast<LeaderMood>(2 + government % 3)); });
        tour.wait(1000);
        tour.stop(fmt::format("room-{}", government));
        tour.invoke([] { screens().close_meet_king(); });
    }
}

void visit_greeting(Tour& tour)
{
    constexpr int meeting_button = 2;
    // Contact has to exist before F3 is pressed. The early reports leg sets none, and meets
    // NOFOREIGN on the same key.
    set_treaty_flags(viewing_nation, first_rival(), TreatyFlag::Contact);
    tour.press(host::Key::F3);
    tour.press_extra_button("REPORTFOREIGN", meeting_button);
    // Any popup ends this wait, since its key is not compared.
    tour.wait_until("the greeting", [&] { return tour.popup().has_value(); });
    tour.stop("greeting");
}

// The summoned council comes first because it needs the settlers of a new game to found a city.
// CheatMode is set before visit_council, which works through a cheat command.
void visit_leaders(Tour& tour)
{
    tour.start_new_game();
    visit_summoned_council(tour);
    game.options.set(GameOption::CheatMode);
    visit_council(tour);
    visit_throne_rooms(tour);
    tour.stop("map-afterwards");
    visit_greeting(tour);
}

const Leg leg{"leaders", visit_leaders};

} // namespace
} // namespace qor
