// The world's start of a turn, before any nation moves.
#include "base/numbers.h"
#include "base/random.h"
#include "engine/outside/outside.h"
#include "engine/turn/game_loop.h"
#include "engine/turn/loop_state.h"
#include "engine/turn/world_events.h"
#include "model/calendar.h"
#include "model/nations/nation_texts.h"
#include "model/nations/spaceship_state.h"
#include "model/nations/wonders.h"
#include "model/records/tables.h"
#include "model/rules/rule_ids.h"

namespace qor {
namespace {

constexpr int first_turn_of_scored_peace = 200;

void refresh_units()
{
    for (int index = 0; index < game.unit_count; ++index) {
        Unit& unit = units[index];
        unit.moves_spent = unit.stuck_count = 0;
        // A warning is forgotten within four turns of the unit leaving the other nation's land.
        if (!unit.flags.has(UnitFlag::CountedIntruder) && index % 4 == game.turn % 4)
            unit.flags.clear(UnitFlag::WarnedIntruder);
        // `CountedIntruder` is cleared after the warning test, which needs the value left from the
        // turn before. Unit 6 gets that test in turns 2, 6, 10 and so on.
        unit.flags.clear({UnitFlag::Skipped, UnitFlag::CountedIntruder});
    }
}

/// The reputation wonder works twice as fast, and alone wipes out the last stain.
void let_reputations_recover()
{
    // At difficulty 2 the period is 36 turns: a nation with the wonder recovers a point every 36
    // turns down to 0, the others every 72 turns down to 1.
    const int period = 12 * (game.difficulty + 1);
    if (game.turn % period != 0)
        return;
    for (int nation = 0; nation < nation_slots; ++nation) {
        std::uint8_t& reputation = nations[nation].reputation;
        const bool recovers = nation_has_wonder(nation, WonderId::Reputation)
                                  ? reputation > 0
                                  : reputation > 1 && game.turn % (2 * period) == 0;
        if (!recovers)
            continue;
        --reputation;
        if (is_human(nation)) {
            // Credit may not exceed the reputation value it is held against, so it is cut after
            // the decrement: a credit of 5 becomes 3 when the reputation falls to 3.
            for (Nation& judge : nations)
                judge.breach_credit[nation] = wrap_i8(clamp(judge.breach_credit[nation], 0, reputation));
        }
    }
}

void hear_the_historians()
{
    if (game.next_historians_turn >= game.turn)
        return;
    // Adds 20 to 59 turns. As the test above wants the turn to be past this number, the next
    // report comes 21 to 60 turns from now.
    game.next_historians_turn = wrap_i16(rand() % 40 + game.turn + 20);
    screens().show_historians();
}

void land_spaceship(int nation)
{
    Flags<SpaceshipFlag>& ship = nations[nation].spaceship_flags;
    ship.set(SpaceshipFlag::Arrived);
    // A ship that lands after the game has ended is still marked as arrived, but cannot replace
    // the winner.
    if (!game.game_flags.has(GameFlag::Ended)) {
        ship.set(SpaceshipFlag::ArrivalAnnounced);
        winner_nation = nation;
        game_over = nation == viewing_nation ? GameOver::OwnShipArrived : GameOver::OtherShipArrived;
    }
    // The viewing nation's own winning landing gets no message here, as `game_over` already
    // carries it to the loop.
    if (nation != viewing_nation || game_over == GameOver::No) {
        set_string_slot(0, nation_adjective(nation));
        tell("EAGLEHASLANDED");
    }
    game.game_flags.set(GameFlag::Ended);
}

} // namespace

// Closes the old turn before opening the new one. The ranking runs ahead of the increment, so its
// history is filed under the turn just played. Turn 0 has nothing to close.
void begin_new_turn()
{
    if (game.turn != 0) {
        activate_barbarians();
        update_warming_counter();
        rank_nations_by_power();
        check_palace_reward();
    }

    ++game.turn;
    // The year must be renewed before the loop over the spaceships, which compares it with their
    // arrival years.
    game.year = wrap_i16(turn_to_year(game.turn));
    if (game.turn >= first_turn_of_scored_peace)
        ++game.peace_turns;
    game.turn_flags.clear(TurnFlag::NoUnitCanMove);

    refresh_units();
    let_reputations_recover();
    hear_the_historians();
    // If two ships are due in the same turn, the lower slot lands first and takes the victory. The
    // `Arrived` flag keeps a ship from landing again next turn.
    for (int nation = first_nation; nation < nation_slots; ++nation) {
        const Nation& record = nations[nation];
        if (spaceship_launched(nation) && game.year >= record.spaceship_arrival &&
            !record.spaceship_flags.has(SpaceshipFlag::Arrived))
            land_spaceship(nation);
    }
}

} // namespace qor
