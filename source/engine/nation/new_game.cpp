// Readying every record for a new game, and evening out the nations' luck with their start squares.
#include "base/random.h"
#include "engine/nation/nation_lifecycle.h"
#include "engine/research/research.h"
#include "engine/turn/loop_state.h"
#include "engine/units/unit_lifecycle.h"
#include "model/map/bodies.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/nations/goals.h"
#include "model/preferences.h"
#include "model/rules/rule_tables.h"
#include "model/units/unit_queries.h"

#include <algorithm>
#include <optional>

namespace qor {
namespace {

constexpr int usual_science_rate = 6;
constexpr int usual_tax_rate = 4;
constexpr int highest_first_rate = 6;
constexpr int beginners_gold = 50;

/// Keeps only what the new-game dialogs and the rules file have settled.
void reset_game_state()
{
    // The copy is needed because the assignment below replaces the whole record. A field not named
    // there falls back to its default, so any new setting that must survive has to be added to the
    // list.
    const GameState chosen = game;
    game = {.rule_flags = chosen.rule_flags,
            .options = prefs.game_options,
            .game_flags = chosen.game_flags & GameFlags{GameFlag::LargeMap, GameFlag::SmallMap},
            .message_options = prefs.message_options,
            .year = -4000,
            .first_launch_turn = none,
            .player_nation = chosen.player_nation,
            .saved_viewer = chosen.saved_viewer,
            .forced_viewer = none,
            .difficulty = chosen.difficulty,
            .barbarian_level = chosen.barbarian_level,
            .alive_mask = chosen.alive_mask,
            .human_mask = chosen.human_mask,
            .opponents = chosen.opponents,
            .advance_count = chosen.advance_count};
    // Readers such as the score take an index of 0 or more for a real city, so unbuilt wonders
    // need their own mark.
    game.wonder_city.fill(wonder_not_built);
    // Saved preferences cannot carry these two into a new game; the easiest level turns the
    // tutorial on again.
    game.options.clear({GameOption::CheatMode, GameOption::Tutorial});
    if (game.difficulty == Difficulty::Easiest)
        game.options.set({GameOption::Tutorial, GameOption::Advice});
}

/// Keeps only the tribe and leader that a player has chosen.
void reset_nation(Nation& nation)
{
    nation = {.flags = nation.flags & NationFlag::FemaleLeader,
              .tribe = nation.tribe,
              .research_goal = none,
              .leader_portrait = nation.leader_portrait};
    nation.ai_goals.fill({.kind = GoalKind::Empty});
    nation.ai_secondary_goals.fill({.kind = GoalKind::Empty});
}

void equip_humans()
{
    const auto allowed = [](int rate) { return rate >= 0 && rate <= highest_first_rate; };
    // One bad rate replaces both, and the preferences themselves are corrected: 7 for science and
    // 2 for tax become 6 and 4.
    if (!allowed(prefs.science_rate) || !allowed(prefs.tax_rate) || prefs.science_rate + prefs.tax_rate > full_rate) {
        prefs.science_rate = usual_science_rate;
        prefs.tax_rate = usual_tax_rate;
    }
    // The saved rates belong to this machine's player, so they are used only when there is a
    // single human. With more, everyone gets the usual rates.
    const bool alone = game.human_mask.count() == 1;
    for (int slot = first_nation; slot < nation_slots; ++slot) {
        if (!is_human(slot))
            continue;
        nations[slot].science_rate = wrap_u8(alone ? prefs.science_rate : usual_science_rate);
        nations[slot].tax_rate = wrap_u8(alone ? prefs.tax_rate : usual_tax_rate);
        if (game.difficulty == Difficulty::Easiest)
            nations[slot].treasury = beginners_gold;
    }
}

using Starts = PerNation<std::optional<Point>>;

int land_tiles_at(Point square)
{
    // The clamp keeps the index inside the table: a negative body number reads entry 0, and one
    // that is too high reads the overflow entry.
    return map_bodies[clamp(land_body_at(square.x, square.y), 0, overflow_body)].land_tiles;
}

// The nation must have a start, as its entry is read without a check.
int luck_of_solitude(int nation, const Starts& starts)
{
    const Point start = *starts[nation];
    int closest = no_distance;
    for (int other = first_nation; other < nation_slots; ++other) {
        const std::optional<Point>& rival = starts[other];
        if (other != nation && rival && land_body_at(rival->x, rival->y) == land_body_at(start.x, start.y))
            closest = std::min(closest, real_distance(start.x, start.y, rival->x, rival->y));
    }
    // Alone on its land, a nation scores 3 to 6 by size, so 200 tiles give 4. With a rival there
    // it scores at most 2: a distance of 15 gives 1, and 20 or more gives 2.
    return closest == no_distance ? clamp(land_tiles_at(start) / 50, 3, 6) : std::min(closest / 10, 2);
}

int luck_of_land(Point start)
{
    int rivers = 0;
    int grassland = 0;
    for (const NearSquare square : city_radius(start.x, start.y)) {
        rivers += has_river(square.x, square.y) ? 1 : 0;
        grassland += tile_terrain(square.x, square.y) == Terrain::Grassland ? 1 : 0;
    }
    // Rivers and grassland do not add up; rivers win. Five river squares on a body of 120 tiles
    // make 4 + 2 = 6.
    return (rivers > 3 ? 4 : grassland > 3 ? 2 : 0) + std::min(land_tiles_at(start) / 50, 3);
}

/// `handicap` is in advances; a settler is worth three.
void compensate(int nation, Point start, int handicap)
{
    const bool hardest = game.difficulty == Difficulty::Hardest;
    // A handicap of 4 usually buys one settler and one advance. On the hardest level a human gets
    // the settler whatever the handicap and pays only one for it, so 4 gives a settler and three
    // advances.
    if (handicap > 3 || (hardest && (is_human(nation) || net_game.active))) {
        create_unit(UnitTypeId::Settlers, nation, start.x, start.y);
        handicap -= hardest && is_human(nation) ? 1 : 3;
    }
    for (; handicap > 0; --handicap)
        complete_research(nation, source_research);
}

} // namespace

void reset_scenario_parameters()
{
    scenario = {.research_factor = 10};
}

bool init_new_world()
{
    reset_scenario_parameters();
    clear_destroyed_nations_log();
    // Cleared before the nations are created, because used tribes are passed over in the draw and
    // may be refused as worn out.
    for (Tribe& tribe : tribes)
        tribe.times_used = 0;
    // Comes before create_nation, which refuses human nations on any turn but 0 and reads the
    // difficulty and the masks kept here.
    reset_game_state();
    view_mode = ViewMode::MovePieces;
    for (Nation& nation : nations)
        reset_nation(nation);
    game.next_historians_turn = wrap_i16(rand() % 50);
    power_history = {};

    for (int nation = 0; nation < nation_slots; ++nation) {
        // Only a human without a start stops the new game; a computer slot that is refused simply
        // stays empty.
        if (create_nation(nation) != NationSetUp::Done && is_human(nation))
            return false;
    }
    // Taken after the slots are filled, so that those left empty do not count as having lived.
    game.ever_alive_mask = game.alive_mask;
    balance_start_positions();
    equip_humans();
    return true;
}

// Measures the luck of each start and makes up the difference to the luckiest nation with settlers
// and advances.
void balance_start_positions()
{
    Starts starts;
    for (int nation = first_nation; nation < nation_slots; ++nation) {
        // The nations have only just been placed, so a unit of theirs stands on the start square.
        // A nation without units keeps an empty entry and is passed over below.
        if (const int unit = nearest_unit(world_map.width / 2, world_map.height / 2, nation, none); unit != none)
            starts[nation] = Point{units[unit].x, units[unit].y};
    }
    PerNation<int> luck{};
    for (int nation = first_nation; nation < nation_slots; ++nation) {
        if (starts[nation])
            luck[nation] = luck_of_solitude(nation, starts) + luck_of_land(*starts[nation]);
    }
    const int best_luck = *std::max_element(luck.begin(), luck.end());
    for (int nation = first_nation; nation < nation_slots; ++nation) {
        // With a best luck of 9, a nation at 5 gets a handicap of 4, and the luckiest gets 0.
        if (starts[nation])
            compensate(nation, *starts[nation], best_luck - luck[nation]);
    }
}

} // namespace qor
