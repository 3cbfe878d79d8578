/*
 * Drives the game turn by turn and nation by nation. `play_game` repeats `play_turn`, which opens
 * a new turn, runs the event triggers and hands each living nation to `play_nation_turn`, testing
 * for the end of the game after each one. `resume_nation` and `resume_with_turn_start` bring a
 * loaded game back to its place in the turn, and are reset once a nation has finished its moves.
 * `stop_game_loop` just clears `game_running`, so the loops have to test that flag and unwind by
 * themselves.
 */
#include "engine/turn/game_loop.h"

#include "engine/events/triggers.h"
#include "engine/outside/outside.h"
#include "engine/turn/human_turn.h"
#include "engine/turn/loop_state.h"
#include "engine/turn/turn_tips.h"
#include "model/records/tables.h"

#include <algorithm>

namespace qor {
namespace {

/// A loaded game goes on in the middle of a nation's turn, whose start has already been played.
bool turn_start_is_due()
{
    return resume_nation == 0 || resume_with_turn_start;
}

void finish_resuming()
{
    resume_nation = 0;
    resume_with_turn_start = false;
}

void run_turn_triggers()
{
    check_turn_events(game.turn);
    check_turn_interval_events(game.turn);
    check_random_turn_events(game.turn);
    check_technology_events();
}

void show_viewers_map()
{
    map_display().update_view_titles();
    map_display().redraw_all_map_views(viewing_nation, true);
}

void hand_view_to(int nation)
{
    const int previous = viewing_nation;
    // A forced viewer takes precedence over the nation whose turn it is.
    viewing_nation = game.forced_viewer >= 0 ? game.forced_viewer : nation;
    if (viewing_nation != previous || resume_nation != 0)
        show_viewers_map();
}

} // namespace

bool play_game()
{
    screens().close_report_window();
    map_display().update_menu_state();
    while (game_running) {
        if (play_turn())
            return true;
    }
    return false;
}

bool play_turn(const NationTurnObserver& after_nation)
{
    record_human_wonder_extremes();
    if (resume_nation == 0)
        begin_new_turn();
    if (check_end_of_game(true))
        return true;
    if (events_loaded && turn_start_is_due())
        run_turn_triggers();

    bool human_moved = false;
    for (int nation = 0; nation < nation_slots && game_running; ++nation) {
        // Nations before the resumed one are passed over. Once a nation has been played,
        // `resume_nation` is back at 0, so this test then lets the later ones through.
        if (nation < resume_nation || !is_alive(nation))
            continue;
        human_moved = human_moved || is_human(nation);
        play_nation_turn(nation);
        if (after_nation)
            after_nation(nation);
        // Passing false leaves out the time limit, which is tested at the start of a turn.
        if (game_running && check_end_of_game(false))
            return true;
    }
    if (!game_running)
        return false;
    finish_resuming(); // there may have been nobody left to resume
    if (human_moved)
        return false;

    // A player who only watches still gets to look at the world between turns.
    game.moving_nation = static_cast<std::int8_t>(viewing_nation);
    human_turn_loop();
    return game_running && check_end_of_game(false);
}

void play_nation_turn(int nation)
{
    map_display().draw_turn_marker(nation);
    game.moving_nation = static_cast<std::int8_t>(nation);
    if (is_human(nation))
        hand_view_to(nation);

    if (turn_start_is_due()) {
        if (resume_with_turn_start) {
            show_viewers_map();
            message_loop().pump_paint();
        }
        begin_nation_turn(nation);
    }

    if (is_human(nation)) {
        council_and_tutorial_tips();
        human_turn_loop();
    } else {
        computer_player().move_ai_units();
    }
    // Must follow the moves, not precede them; the next nation then gets its own turn start.
    finish_resuming();
    game.turn_flags.clear(TurnFlag::NoUnitCanMove);
}

void record_human_wonder_extremes()
{
    constexpr int more_than_any = 99;
    human_wonder_max.fill(0);
    // With no human nation the maximum stays 0 and the minimum 99. Two humans who own 1 and 3 of a
    // group give it a minimum of 1 and a maximum of 3.
    human_wonder_min.fill(more_than_any);
    for (int nation = first_nation; nation < nation_slots; ++nation) {
        if (!is_human(nation))
            continue;
        for (std::size_t group = 0; group < human_wonder_max.size(); ++group) {
            const int owned = nations[nation].wonders_by_group[group];
            human_wonder_max[group] = std::max(human_wonder_max[group], owned);
            human_wonder_min[group] = std::min(human_wonder_min[group], owned);
        }
    }
}

void quit_game_command()
{
    if (ask("REALLYQUIT") == 0)
        return;
    sounds().stop_music();
    stop_game_loop();
    clear_scenario_events();
}

void stop_game_loop()
{
    game_running = false;
}

} // namespace qor
