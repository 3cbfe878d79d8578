// Setting up one nation slot, at the start of a game or after its nation has fallen.
#include "base/random.h"
#include "base/resettable.h"
#include "engine/nation/nation_lifecycle.h"
#include "engine/nation/start_square.h"
#include "engine/outside/map_display.h"
#include "engine/research/research.h"
#include "engine/turn/loop_state.h"
#include "engine/units/unit_lifecycle.h"
#include "engine/units/vision.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/nations/advances.h"
#include "model/nations/buildable.h"
#include "model/nations/goals.h"
#include "model/rules/rule_tables.h"

#include <algorithm>
#include <utility>

namespace qor {
namespace {

constexpr PerNation<int> no_presets{none, none, none, none, none, none, none, none};
const OnReset reset_presets{[] { preset_tribe = no_presets; }};

constexpr Attitude hatred = 100;
constexpr int barbarian_free_distance = 8;

void reset_economy(Nation& nation)
{
    nation.treasury = nation.research_progress = 0;
    nation.advance_count = nation.researched_count = 0;
    // Never earlier than turn 10: a nation set up on turn 0 gets 10, one set up on turn 60 gets
    // 60.
    nation.last_city_turn = std::max<std::int16_t>(game.turn, 10);
    nation.government = Government::Starting;
    // Starting values only. settle_computer works out its own rates, and equip_humans sets those
    // of the human nations in a new game.
    nation.tax_rate = nation.science_rate = 4;
    nation.spy_pressure = nation.best_city_production = 0;
    nation.palace_pieces = {1, 1, 0, 1, 0, 0, 1};
    nation.palace_progress = 0;

    nation.body_policy.fill(ContinentPolicy::Expand);
    nation.military_count = nation.city_count = nation.ship_count = nation.total_city_size = 0;
    nation.military_strength = 0;
    nation.attack_strength = nation.population_milestone = 0;
    nation.wonders_by_group = {};
    nation.units_alive = nation.units_in_production = nation.units_lost = {};
}

// Clears both directions between this slot and the others, so that a new nation does not inherit
// the quarrels of the one before it.
void reset_relations(int slot)
{
    Nation& nation = nations[slot];
    nation.reputation = 0;
    nation.patience = 0;
    for (int other = 0; other < nation_slots; ++other) {
        nation.breach_credit[other] = nations[other].breach_credit[slot] = 0;
        nation.incidents[other] = nations[other].incidents[slot] = 0;
        treaty(slot, other) = treaty(other, slot) = {};
        nations[other].last_contact[slot] = none;

        if (slot == barbarians || other == barbarians) {
            nation.attitude[other] = hatred;
            continue;
        }
        const int drawn = rand() % 80 + 10;
        // The draw lies between 10 and 89. Towards a human, difficulty adds to it within a cap: a
        // draw of 70 at difficulty 2 makes 80 and is cut to 75. Both sides start with the same
        // figure.
        const int attitude = is_human(other) ? clamp(drawn + 5 * game.difficulty, 10, 75) : drawn;
        nation.attitude[other] = nations[other].attitude[slot] = wrap_u8(attitude);
    }
}

void forget_advances(int slot)
{
    nations[slot].advances = {};
    nations[slot].advance_source.fill(no_advance_source);
    // Who knows what is kept twice, in the nation and per advance, and both records have to be
    // cleared together.
    for (NationSet& knowers : game.known_by)
        knowers.clear(slot);
}

/// A latecomer picks up much of what the humans know, except their own discoveries that have not spread yet.
void learn_from_humans(int slot)
{
    const bool was_alive = is_alive(slot);
    // The advances are granted while the slot counts as not alive; its former state is put back
    // after the loop.
    game.alive_mask.clear(slot);
    for (int advance = 0; advance < advance_slots - 1; ++advance) {
        // A human discovery stays secret while fewer than three nations know it.
        const bool secret = is_human(game.first_discoverer[advance]) && game.known_by[advance].count() < 3;
        // Only a draw of 0 withholds an advance. At difficulty 3 about three in four get through,
        // while at difficulty 0 none do.
        if (!secret && known_by_a_human(advance) && rand_below_or_zero(game.difficulty + 1) != 0)
            grant_advance(slot, advance, slot);
    }
    game.alive_mask.set(slot, was_alive);
}

/// A tribe of the slot's colour, an unused one if possible; `none` when the rules have none.
int draw_tribe(int slot)
{
    // The second pass, which also takes tribes used before, is reached only when the first finds
    // no candidate.
    for (const bool unused_only : {true, false}) {
        std::vector<int> candidates;
        for (int tribe = 0; tribe < tribe_count; ++tribe) {
            if (tribes[tribe].colour == slot && (!unused_only || tribes[tribe].times_used == 0))
                candidates.push_back(tribe);
        }
        if (candidates.empty())
            continue;
        const int drawn = candidates[rand() % candidates.size()];
        // A preset tribe counts only on turn 0 and is used up here, so a later nation in the slot
        // gets a drawn one.
        return game.turn == 0 && preset_tribe[slot] >= 0 ? std::exchange(preset_tribe[slot], none) : drawn;
    }
    return none;
}

void adopt_tribe(Nation& nation, int index)
{
    Tribe& tribe = tribes[index];
    nation.tribe = wrap_i16(index);
    ++tribe.times_used;
    tribe.city_names_used = 0;
    // The switch is stored in the tribe itself, so it lasts until another one in three chance
    // turns it back.
    if (one_in(3))
        tribe.female = tribe.female == 0 ? 1 : 0;

    const bool female = tribe.female != 0;
    tribe.leader = female ? tribe.female_leader : tribe.male_leader;
    // Portraits of male leaders come first, then those of female leaders in the same tribe order:
    // tribe 3 has portrait 3 or tribe_count + 3.
    nation.leader_portrait = wrap_u8(index + (female ? tribe_count : 0));
    nation.flags.set(NationFlag::FemaleLeader, female);
}

bool may_newcomers_arrive()
{
    const bool forbidden = game.turn != 0 && game.rule_flags.has(RuleFlag::NoRebirth);
    // The harder the game, the sooner arrivals stop: at difficulty 4 the last possible turn is 350
    // - 140 = 210.
    return !forbidden && game.turn <= 350 - 35 * game.difficulty;
}

NationSetUp leave_slot_empty(int slot)
{
    game.alive_mask.clear(slot);
    // The slot is taken out of the mask before counting. While two or more nations other than the
    // barbarians remain, the game goes on; otherwise it ends, and the Ended flag keeps that from
    // being declared twice.
    if (game.alive_mask.without(barbarians).count() >= 2)
        return NationSetUp::Refused;
    if (!game.game_flags.has(GameFlag::Ended)) {
        game_over = GameOver::OneNationLeft;
        game.game_flags.set(GameFlag::Ended);
    }
    return NationSetUp::GameEnded;
}

PerNation<unsigned> generations{};
const OnReset reset_generations{[] { generations = {}; }};

// Expects a slot whose records have been reset and a square already found. The generation goes up
// first, which marks the newcomer as a different nation from the last holder.
void place_nation(int slot, Point start, bool poor_start)
{
    ++generations[slot];
    nations[slot].advance_count = 1;
    // Clears barbarians within eight squares of the start, counting down because units are deleted
    // on the way.
    for (int unit = game.unit_count - 1; unit >= 0; --unit) {
        if (units[unit].owner == barbarians &&
            real_distance(start.x, start.y, units[unit].x, units[unit].y) <= barbarian_free_distance)
            delete_unit(unit);
    }
    if (slot == viewing_nation)
        map_display().centre_view_on(start.x, start.y);

    create_unit(UnitTypeId::Settlers, slot, start.x, start.y);
    nations[slot].capital_x = wrap_i16(start.x);
    // Latecomers get help by turn: a second settler after turn 20, unless the start is poor or in
    // a human's sight, and Spearmen after turn 40 if the nation can build them.
    if (game.turn > 20 && !poor_start && !seen_by_a_human(start.x, start.y))
        create_unit(UnitTypeId::Settlers, slot, start.x, start.y);
    if (game.turn > 40 && can_build_unit(slot, none, UnitTypeId::Spearmen))
        create_unit(UnitTypeId::Spearmen, slot, start.x, start.y);
    for (const NearSquare square : city_radius(start.x, start.y))
        set_tile_seen(square.x, square.y, slot, true);
}

NationSetUp settle_human(int slot)
{
    const StartSquare start = find_start_square(slot);
    if (!start.found)
        return NationSetUp::Refused;
    place_nation(slot, start.square, start.poor);
    return NationSetUp::Done;
}

NationSetUp settle_computer(int slot)
{
    Nation& nation = nations[slot];
    const int tribe = draw_tribe(slot);
    if (tribe == none) {
        game.alive_mask.clear(slot);
        return NationSetUp::Done;
    }
    const std::int16_t old_tribe = nation.tribe;
    // Must be drawn before adopt_tribe raises the count. A tribe never used passes for certain,
    // while one used twice is refused two times in three.
    const bool worn_out = rand_below_or_zero(tribes[tribe].times_used + 1) != 0;
    adopt_tribe(nation, tribe);
    // A slot that is not in play still receives its tribe, but no units.
    if (!is_alive(slot))
        return NationSetUp::Done;

    const StartSquare start = find_start_square(slot);
    nation.science_rate = wrap_u8(tribes[tribe].personality[Trait::Civility] + 3);
    // Tax and science add up to 9: a Civility of 1 gives science 4 and tax 5.
    nation.tax_rate = wrap_u8(9 - nation.science_rate);
    if (worn_out || start.poor || !may_newcomers_arrive()) {
        // Only the tribe number is put back; the use just counted for the drawn tribe remains.
        nation.tribe = old_tribe;
        return leave_slot_empty(slot);
    }
    place_nation(slot, start.square, false);
    return NationSetUp::Done;
}

} // namespace

PerNation<int> preset_tribe = no_presets;

unsigned slot_generation(int slot)
{
    return generations[slot];
}

NationSetUp create_nation(int nation)
{
    // Human nations are set up on turn 0 only, and this is refused before any record is touched.
    if (is_human(nation) && game.turn != 0)
        return NationSetUp::Refused;

    reset_economy(nations[nation]);
    reset_relations(nation);
    age_ai_goals(nation);
    clear_secondary_ai_goals(nation);
    forget_advances(nation);
    // Has to follow forget_advances, which would otherwise wipe what was learned. Barbarians learn
    // as well, since they leave only after this step.
    if (game.turn != 0)
        learn_from_humans(nation);

    if (nation == barbarians)
        return NationSetUp::Done;
    if (is_human(nation))
        return is_alive(nation) ? settle_human(nation) : NationSetUp::Done;
    return settle_computer(nation);
}

} // namespace qor
