// The nations are ranked by power, and the computer nations turn on a human one that leads.
#include "base/numbers.h"
#include "base/random.h"
#include "engine/nation/spaceship.h"
#include "engine/turn/world_events.h"
#include "model/cities/city_queries.h"
#include "model/nations/spaceship_state.h"
#include "model/nations/treaties.h"
#include "model/rules/rule_ids.h"

#include <algorithm>

namespace qor {
namespace {

int strength_of(int nation)
{
    if (!is_alive(nation))
        return 0;
    if (!scenario_has(ScenarioFlag::Objectives)) {
        const Nation& record = nations[nation];
        // Total city size 10, 5 advances and 640 gold give 80 + 15 + 20 = 115. The floor of 0
        // keeps a negative treasury from pushing a living nation below a dead one.
        return std::max(0, 8 * record.total_city_size + 3 * record.advance_count + (record.treasury >> 5));
    }
    int points = 0;
    for (int city = 0; city < game.city_count; ++city)
        points += cities[city].owner == nation ? 2 * city_objective_points(city) : 0;
    return points;
}

void record_history(int nation, int strength)
{
    if (game.turn < 0) // a damaged file, or a count that has wrapped
        return;
    // Several turns share a row, and the last one written stays: two turns per row with
    // objectives, so turns 72 and 73 both use row 36, and four per row otherwise. The turn limits
    // keep the row index bounded, at 37 and 149.
    if (scenario_has(ScenarioFlag::Objectives)) {
        if (game.turn < 75)
            power_history[game.turn / 2][nation] = saturate_u8(strength);
    } else if (game.turn < 600) {
        power_history[game.turn / 4][nation] = saturate_u8(strength / 8);
    }
}

/// The lower slot wins a tie.
void assign_ranks(PerNation<int> strengths)
{
    game.nation_by_rank = {};
    for (int rank = strongest_rank; rank >= 1; --rank) {
        // `max_element` returns the first of equal values, which settles ties. The winner's entry
        // then drops to -1 in this function's own copy, so the next rank goes to another nation
        // while the caller's strengths stay intact.
        const auto strongest = std::max_element(strengths.begin() + first_nation, strengths.end());
        const int nation = static_cast<int>(strongest - strengths.begin());
        *strongest = -1;
        game.power_rank[nation] = wrap_u8(rank);
        // A dead nation still gets a rank number, but its place in `nation_by_rank` stays 0.
        if (is_alive(nation))
            game.nation_by_rank[rank] = wrap_u8(nation);
    }
}

void note_human_extremes()
{
    game.top_human_rank = game.bottom_human_rank = 0;
    // The list runs from the weakest rank to the strongest, so the first human found is the bottom
    // one and the last one found is the top. Both stay 0 when there is none.
    for (const std::uint8_t nation : game.nation_by_rank) {
        if (!is_human(nation))
            continue;
        game.top_human_rank = nation;
        if (game.bottom_human_rank == 0)
            game.bottom_human_rank = nation;
    }
}

/// The human nation that is about to win, or `none`.
int find_runaway_human()
{
    // On the harder levels a launched ship outweighs rank, and the highest slot is taken if
    // several humans have launched.
    if (game.difficulty >= Difficulty::Harder) {
        for (int nation = nation_slots - 1; nation >= first_nation; --nation) {
            if (is_human(nation) && spaceship_launched(nation))
                return nation;
        }
    }
    const int leader = game.nation_by_rank[strongest_rank];
    const bool deterrent = nations[leader].units_alive[UnitTypeId::NuclearMissile] != 0;
    // Without a launch, the leader must hold at least five cities after turn 200. A single nuclear
    // missile in its hands is enough to call the others off.
    const bool runs_away = is_human(leader) && nations[leader].city_count > 4 && !deterrent && game.turn > 200 &&
                           game.difficulty > Difficulty::Easiest;
    return runs_away ? leader : none;
}

void turn_against(int nation, int leader)
{
    TreatyFlags& word = treaty(nation, leader);
    if (word.has(TreatyFlag::Alliance)) {
        if (spaceship_launched(nation) && game.difficulty > Difficulty::Hard)
            word.set(TreatyFlag::WarIntent);
    } else if (word.has_any({TreatyFlag::Ceasefire, TreatyFlag::Peace})) {
        // `rand() % 32` runs from 0 to 31, so at difficulty 3 the values 0 to 3 pass: a chance of
        // 4 in 32 per call.
        if (rand() % 32 <= game.difficulty || spaceship_launched(nation))
            word.set(TreatyFlag::WarIntent);
    } else {
        adjust_attitude(nation, leader, 1);
        word.set(TreatyFlag::Contact);
    }
}

void gang_up_on(int leader)
{
    int wars = 0;
    for (int nation = first_nation; nation < nation_slots; ++nation)
        wars += at_war(leader, nation) ? 1 : 0;
    // Each war the leader is already in raises the bar by 3: with two wars its reputation value
    // must exceed 9 before it counts as notorious.
    const bool notorious = nations[leader].reputation > 3 * (wars + 1);

    for (int nation = first_nation; nation < nation_slots; ++nation) {
        // Nations with fewer than two cities are left out of the coalition, as are other humans.
        if (!is_alive(nation) || is_human(nation) || nations[nation].city_count < 2)
            continue;
        if (notorious || treaty(nation, leader).has(TreatyFlag::Grievance) || space_race_open())
            turn_against(nation, leader);
    }
}

} // namespace

// The steps build on each other: strengths give the ranks, and the ranks give the human extremes
// and the leader. The flag is written on every call, so it goes out again once no human is running
// away.
void rank_nations_by_power()
{
    PerNation<int> strengths{};
    for (int nation = first_nation; nation < nation_slots; ++nation) {
        strengths[nation] = strength_of(nation);
        record_history(nation, strengths[nation]);
    }
    assign_ranks(strengths);
    note_human_extremes();

    const int leader = find_runaway_human();
    game.game_flags.set(GameFlag::GangUpOnHuman, leader != none);
    if (leader != none)
        gang_up_on(leader);
}

} // namespace qor
