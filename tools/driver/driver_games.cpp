// The driver's ways into a game, and through its turns.
#include "base/random.h"
#include "driver/driver.h"
#include "engine/turn/loop_state.h"
#include "host/clock.h"
#include "host/headless/headless.h"
#include "model/records/tables.h"
#include "shell/start/main_menu.h"
#include "shell/start/program.h"

namespace qor {
namespace {

constexpr int most_opponents = 6;
constexpr int round_time_ms = 20'000;

void seed_generators(unsigned seed)
{
    srand(seed);
    set_random_seed(seed + 1);
}

/// The map's resources are seeded from the clock, which must not depend on how long the questions took.
void wait_for_a_round_time()
{
    // Moves on to the next multiple of 20,000 ms. At 47,300 the remainder is 7,300, so the clock
    // advances by 12,700 to 60,000. On an exact multiple it advances by a full 20,000.
    host::headless::advance_clock(round_time_ms - static_cast<int>(host::clock_reading() % round_time_ms));
}

} // namespace

void Driver::reach_main_menu()
{
    if (!popup())
        press(host::Key::Escape);
    wait_for_popup("MAINMENU");
}

void Driver::start_new_game(const NewGame& wanted)
{
    reach_main_menu();
    answer("MAINMENU", MainMenu::RandomWorld);
    select("SIZEOFMAP", wanted.map_size);
    // Seeded here and twice more below, so that the draws after each of these points do not depend
    // on how many were made before it.
    seed_generators(wanted.seed);
    answer("SIZEOFMAP");
    answer("DIFFICULTY", wanted.difficulty);
    // The options run from most opponents to fewest: 6 opponents are option 0, and 5 are option 1.
    answer("ENEMIES", most_opponents - wanted.opponents);
    answer("BARBARITY", wanted.barbarians);
    answer("RULES", 0);
    answer("GENDER", 0);
    answer("TRIBE", wanted.tribe);
    answer("NAME");

    wait_for_a_round_time();
    seed_generators(wanted.seed);
    answer("CUSTOMCITY");
    wait_for_popup("INIT");
    seed_generators(wanted.seed);
    await_first_move();
}

void Driver::start_saved_game(std::string_view path)
{
    reach_main_menu();
    answer("MAINMENU", MainMenu::LoadGame);
    choose_file(path);
    wait_for_popup("LOADOK");
    await_first_move();
}

void Driver::await_first_move()
{
    wait_until("the player's first move", [this] {
        accept_popups();
        return game_windows_open && awaiting_orders;
    });
}

void Driver::end_turn()
{
    const int turn = game.turn;
    wait_until("the player's next turn", [this, turn] {
        accept_popups();
        // Once the number has changed no more keys are pressed, and the wait ends when orders are
        // awaited. Until then each pass accepts the popups and presses one key: Space to skip a
        // waiting unit, or Enter when there is none.
        if (game.turn != turn)
            return awaiting_orders;
        const bool unit_waits = view_mode == ViewMode::MovePieces && is_valid_unit(game.active_unit);
        press(unit_waits ? host::Key::Space : host::Key::Enter);
        return false;
    });
}

} // namespace qor
