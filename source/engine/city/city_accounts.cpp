// The close of a city's turn: the science that it pays in, and what its industry and buildings cost.
#include "base/random.h"
#include "engine/city/calc_steps.h"
#include "engine/city/city_turn.h"
#include "engine/city/current_city.h"
#include "engine/city/turn_steps.h"
#include "engine/combat/explosions.h"
#include "engine/combat/nuclear_blast.h"
#include "engine/nation/spaceship.h"
#include "engine/outside/outside.h"
#include "engine/research/research.h"
#include "model/map/geometry.h"
#include "model/map/tiles.h"

namespace qor {
namespace {

// The range of the pollution draw before strain narrows it.
constexpr int pollution_odds = 256;

// True on the easiest level when another nation was first to discover the current research goal. A
// discoverer of 0 doesn't count. The goal is checked first because a negative one can't index the
// table.
bool follows_another_nation()
{
    const int goal = this_city::nation().research_goal;
    if (game.difficulty != Difficulty::Easiest || goal < 0 || goal == AdvanceId::Future)
        return false;
    const int discoverer = game.first_discoverer[goal];
    return discoverer != 0 && discoverer != this_city::owner();
}

// True above the easy level while a nation that should build a spaceship still lacks the advance
// for at least one ship part.
bool hurries_into_space()
{
    if (game.difficulty <= Difficulty::Easy || !should_build_spaceship(this_city::owner()))
        return false;
    for (int part = ImprovementId::ShipStructure; part <= ImprovementId::ShipModule; ++part) {
        if (!this_city::owner_knows(improvements[part].prereq))
            return true;
    }
    return false;
}

void pollute_some_square()
{
    // The remainder stays below `city_centre_index`, so the centre is never drawn. There is one
    // try: if the square is unsuitable, this turn brings no pollution.
    const auto [x, y] = city_tile_square(rand() % city_centre_index);
    if (!is_on_map(x, y) || is_ocean(x, y) || tile_has(x, y, TileFlag::Pollution) || has_city(tile_improvements(x, y)))
        return;
    pollute_tile(x, y);
    if (!tile_seen_by(x, y, viewing_nation))
        return;
    map_display().redraw_map_tile(x, y);
    if (is_wanted(MessageOption::Pollution)) {
        map_display().centre_view_on(x, y);
        city_turn_message("POLLUTION", false, {});
    }
}

bool reactor_melts_down()
{
    // The draw comes last, so no random number is used up unless the other three conditions hold.
    return this_city::in_disorder() && this_city::has(ImprovementId::AtomicStation) &&
           !this_city::owner_knows(AdvanceId::Fusion) && rand_below_or_zero(difficulty_count - game.difficulty) == 0;
}

void melt_down()
{
    const City& city = this_city::record();
    if (tile_seen_by(city.x, city.y, viewing_nation))
        map_display().bring_tile_into_view(city.x, city.y, city.owner);
    show_nuclear_blast(city.x, city.y);
    apply_nuclear_blast(city.x, city.y);
    // Without its station the city can't melt down again until it has another.
    set_city_improvement(current_city, ImprovementId::AtomicStation, false);
    report_improvement("CHERNOBYL", ImprovementId::AtomicStation);
}

void sell_to_pay_debts(int improvement)
{
    const int price = item_cost(improvement_item(improvement));
    // Debt is written off, not taken from the price: at -3 with a price of 80 the nation ends with
    // 80, not 77. The price is added after the report.
    this_city::nation().treasury = 0;
    set_city_improvement(current_city, improvement, false);
    number_slots[0] = price;
    report_improvement("INHOCK", improvement);
    this_city::nation().treasury += price;
}

/// Rules that leave an advance out let the nearest of its forerunners stand for it.
bool knows_or_would_know(int nation, int advance)
{
    // Walks up the first prerequisites until an advance exists. The depth limit ends the walk even
    // if the rules form a circle, and a negative number means that the chain has run out, which
    // counts as not known.
    for (int depth = 0; depth < advance_slots && advance >= 0 && !advances[advance].exists; ++depth)
        advance = advances[advance].prereq1;
    return advance >= 0 && knows_advance(nation, advance);
}

} // namespace

void city_science_step()
{
    // Humans are helped towards goals that others have reached, computer nations towards space.
    // The doubling changes `city_calc.science` itself, so a second call without a recalculation
    // would double it again.
    if (this_city::owner_is_human() ? follows_another_nation() : hurries_into_space())
        city_calc.science *= 2;
    if (this_city::government() != Government::Anarchy)
        add_research(this_city::owner(), city_calc.science);
}

void city_pollution_step()
{
    int strain = this_city::nation().advance_count * game.difficulty / 2;
    // Zero pollution makes the limit of the draw below zero too, so no square is hit. The meltdown
    // check still runs.
    if (scenario_has(ScenarioFlag::NoPollution))
        strain = city_calc.pollution = 0;
    // Halves until the strain is under 256, so 600 becomes 300 and then 150.
    while (strain >= pollution_odds && this_city::has(ImprovementId::SunFarm))
        strain /= 2;
    // More strain narrows the draw and raises the risk. With 60 advances at difficulty 4 the
    // strain is 120, so the range is 136, and a pollution of 5 strikes on a draw below 10.
    if (rand_below_or_zero(pollution_odds - strain) < 2 * city_calc.pollution)
        pollute_some_square();
    if (reactor_melts_down())
        melt_down();
}

void city_upkeep_step()
{
    if (this_city::government() == Government::Anarchy)
        return;
    for (int building = ImprovementId::FirstBuilding; building <= ImprovementId::LastBuilding; ++building) {
        if (!this_city::has(building))
            continue;
        // Buildings are paid one by one in order of number, so the one that overdraws the treasury
        // is sold, and its price can pay for those after it.
        this_city::nation().treasury -= improvement_upkeep(this_city::owner(), building);
        if (this_city::nation().treasury < 0)
            sell_to_pay_debts(building);
    }
}

int improvement_upkeep(int nation, int improvement)
{
    const bool contents_citizens = improvement == ImprovementId::Shrine || improvement == ImprovementId::Minster ||
                                   improvement == ImprovementId::Arena;
    if (contents_citizens && nations[nation].government == Government::Theocracy)
        return 0;

    int upkeep = improvements[improvement].upkeep;
    if (improvement == ImprovementId::Barracks) {
        // The comparisons count as 0 or 1. Barracks with a table value of 1 cost 0 below normal
        // difficulty, and 2 there once both advances are known.
        upkeep -= game.difficulty < Difficulty::Normal && upkeep > 0;
        upkeep +=
            knows_advance(nation, AdvanceId::BlackPowder) + knows_or_would_know(nation, AdvanceId::ArmouredWarfare);
    }
    // The wonder waives an upkeep of exactly 1, judged after the adjustments above; dearer
    // buildings are paid in full.
    return upkeep == 1 && nation_has_wonder(nation, WonderId::FreeUpkeep) ? 0 : upkeep;
}

} // namespace qor
