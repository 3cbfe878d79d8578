// The tests for the end of the game, and its last screens.
#include "engine/outside/outside.h"
#include "engine/turn/game_loop.h"
#include "engine/turn/loop_state.h"
#include "model/nations/nation_texts.h"
#include "model/records/tables.h"

namespace qor {
namespace {

constexpr int retirement_warning_year = 2000;
constexpr int retirement_year = 2020;
constexpr int scenario_warning_turns = 5;
constexpr int stop_playing_answer = 0;

// Setting `Ended` keeps the time tests from running again if the player goes on, while `game_over`
// leads `check_end_of_game` to the final screens within the same call.
void retire(std::string_view key)
{
    tell(key);
    game.game_flags.set(GameFlag::Ended);
    game_over = GameOver::Retired;
}

void check_time_is_up()
{
    set_string_slot(0, leader_title(viewing_nation));
    set_string_slot(1, leader_name(viewing_nation));
    if (in_scenario() && scenario.last_turn != 0) {
        // With a last turn of 100, the warning comes on turn 95 and the end on turn 100. Both are
        // exact matches.
        if (scenario.last_turn == game.turn + scenario_warning_turns)
            tell("SCENARIOENDS");
        else if (scenario.last_turn == game.turn)
            retire("SCENARIOEND");
    } else if (game.year == retirement_warning_year) {
        tell("PLANRETIRE");
    } else if (game.year == retirement_year) {
        retire("DORETIRE");
    }
}

void show_ending()
{
    switch (game_over) {
    case GameOver::OwnShipArrived: screens().show_spaceship_arrival(viewing_nation); break;
    // The winner is passed negated, which sets it apart from the viewer's own arrival above.
    case GameOver::OtherShipArrived: screens().show_spaceship_arrival(-winner_nation); break;
    case GameOver::OneNationLeft: screens().show_slam_screen(viewing_nation); break;
    case GameOver::Destroyed: screens().show_loser_screen(viewing_nation); break;
    case GameOver::Retired:
    case GameOver::No: break;
    }
    screens().show_power_graph();
    if (!game.game_flags.has(GameFlag::FinalReportsShown)) {
        screens().show_score_report(viewing_nation);
        screens().show_score_summary(viewing_nation);
        screens().enter_hall_of_fame(viewing_nation);
    }
}

} // namespace

bool check_end_of_game(bool start_of_turn)
{
    if (start_of_turn && !game.game_flags.has(GameFlag::Ended) && game_over == GameOver::No)
        check_time_is_up();
    if (game_over == GameOver::No)
        return false;

    show_ending();
    // A destroyed player is not asked. The reports flag is set after `show_ending`, which reads it
    // so that the scores appear once; clearing `game_over` keeps the next call from showing the
    // same ending again when play goes on.
    const bool stop = game_over == GameOver::Destroyed || ask("KEEPPLAYING") == stop_playing_answer;
    game.game_flags.set(GameFlag::FinalReportsShown);
    game_over = GameOver::No;
    if (stop)
        stop_game_loop();
    return stop;
}

} // namespace qor
