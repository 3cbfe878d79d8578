// The acts that gather knowledge: embassies, a look around a city, and the theft of an advance.
#include "base/numbers.h"
#include "base/random.h"
#include "engine/nation/spaceship.h"
#include "engine/outside/outside.h"
#include "engine/research/research.h"
#include "engine/spies/city_acts.h"
#include "engine/units/unit_lifecycle.h"
#include "model/nations/nation_texts.h"
#include "model/rules/rule_tables.h"
#include "model/units/stacks.h"
#include "model/units/unit_queries.h"

namespace qor {
namespace {

// Saturates, so a unit near the top of the byte range does not wrap round to having spent almost
// nothing.
void spend_one_point(int unit)
{
    units[unit].moves_spent = saturate_u8(units[unit].moves_spent + 1);
}

bool helps_space_race(int advance)
{
    return advance == improvements[ImprovementId::ShipStructure].prereq ||
           advance == improvements[ImprovementId::ShipComponent].prereq ||
           advance == improvements[ImprovementId::ShipModule].prereq || advance == AdvanceId::Fusion;
}

/// Any advance at random, but while the space race is on a shrewd thief looks for one that helps it.
int choose_loot(const Mission& mission)
{
    // Humans are shrewd at every level, computer nations only from Normal upward.
    const bool shrewd = space_race_open() && (is_human(mission.nation) || game.difficulty >= Difficulty::Normal);
    // Starts at a random slot and goes once round the table, so each slot is tried at most once.
    // If the takeable advances come up as 8, 30 and 2 and none helps the space race, an ordinary
    // thief leaves with 8, while a shrewd one searches on and ends with the last, 2. The result is
    // `none` only if nothing can be taken.
    const int start = rand() % advance_slots;
    int loot = none;
    for (int offset = 0; offset < advance_slots; ++offset) {
        const int advance = (start + offset) % advance_slots;
        if (!can_take_advance(mission.nation, mission.victim, advance))
            continue;
        loot = advance;
        if (!shrewd || helps_space_race(advance))
            break;
    }
    return loot;
}

/// The agent in the city who stops the theft, or `none`.
int counter_agent(const City& city)
{
    for (const int unit : units_at(city.x, city.y)) {
        const Unit& guard = units[unit];
        if (unit_types[guard.type].role != UnitRole::Diplomacy)
            continue;
        // Each such unit rolls for itself until one succeeds: 20 percent for any type but a Spy,
        // 40 for a Spy and 60 for a veteran one. Two guards at 20 percent together stop 36 thefts
        // in 100.
        const int percent = guard.type != UnitTypeId::Spy ? 20 : guard.flags.has(UnitFlag::Veteran) ? 60 : 40;
        if (rand() % 100 < percent)
            return unit;
    }
    return none;
}

// The agent is not removed here but loses the rest of its moves. The city is not marked as robbed,
// since `take_loot` returns before that step.
void foil_theft(const Mission& mission, int guard_type)
{
    end_unit_moves(mission.agent);
    map_display().redraw_map_tile(units[mission.agent].x, units[mission.agent].y);
    if (!mission.involves_human())
        return;
    set_string_slot(1, unit_types[guard_type].name);
    set_string_slot(2, nation_adjective(mission.nation));
    sounds().play_sound(Sound::Spy);
    tell(is_human(mission.nation) ? "CURSES" : "FOILEDAGAIN", Picture::unit_type(guard_type, PictureZoom::Double));
}

// The city is tested first because the callers get here only after the advance has been handed
// over.
void mark_robbed(const Mission& mission)
{
    if (mission.city.exists())
        cities[mission.city].flags.set(CityFlag::AdvanceStolen);
}

// Guards get their chance before anything is announced or granted. `risk` only decides how
// dangerous the escape is after a successful theft.
void take_loot(const Mission& mission, int advance, SpyRisk risk)
{
    if (const int guard = counter_agent(cities[mission.city]); guard != none) {
        foil_theft(mission, units[guard].type);
        return;
    }
    if (mission.involves_human()) {
        sounds().play_sound(Sound::Spy);
        set_string_slot(0, nation_plural(mission.nation));
        set_string_slot(1, advances[advance].name);
        tell("STEAL", Picture::advance(advance, PictureZoom::Double));
    }
    // The victim's number is passed as the source, which tells this gain apart from the nation's
    // own research.
    grant_advance(mission.nation, advance, mission.victim);
    mark_robbed(mission);
    spy_survival_roll(mission.agent, risk, mission.victim);
}

// A city already robbed is harder: a human must confirm, the agent must pass `spy_caught`, and
// `take_loot` then still lets the guards roll and sets the high escape risk.
void rob_again(const Mission& mission, int advance)
{
    if (is_human(mission.nation)) {
        set_string_slot(0, nation_plural(mission.victim));
        set_string_slot(1, cities[mission.city].name);
        if (ask("STEALHARD", Picture::city(mission.city)) != go_ahead)
            return;
    }
    if (!spy_caught(mission.agent, mission.victim))
        take_loot(mission, advance, SpyRisk::High);
}

// Passes one `spy_caught` test instead of the guards' rolls, and leaves the choice of advance to
// `steal_advance`.
void steal_to_order(const Mission& mission)
{
    if (spy_caught(mission.agent, mission.victim))
        return;
    if (viewing_nation == mission.nation)
        sounds().play_sound(Sound::Spy);
    steal_advance(mission.nation, mission.victim);
    spy_survival_roll(mission.agent, SpyRisk::High, mission.victim);
    mark_robbed(mission);
}

} // namespace

// With an embassy already in place it does nothing and names investigation as the next act.
NextAct establish_embassy(const Mission& mission)
{
    TreatyFlags& word = treaty(mission.nation, mission.victim);
    if (word.has(TreatyFlag::Embassy))
        return SpyAct::Investigate;
    word.set(TreatyFlag::Embassy);
    if (mission.involves_viewer())
        sounds().play_sound(Sound::Spy);

    if (is_human(mission.nation)) {
        screens().show_intelligence_report(mission.nation, mission.victim);
        // Only a human's spy outlives the act, at the cost of one movement point. A human's other
        // agents are used up, and so is any agent of a computer nation, spy or not.
        if (mission.is_spy)
            spend_one_point(mission.agent);
        else
            delete_unit(mission.agent);
        return std::nullopt;
    }
    destroy_unit_and_redraw(mission.agent);
    if (is_human(mission.victim)) {
        set_string_slot(0, nation_plural(mission.nation));
        tell("ENEMYEMBASSY", mission.picture);
    }
    return std::nullopt;
}

void investigate_city(const Mission& mission)
{
    // The sound belongs to the human side: the thief's if a human sent the agent, otherwise the
    // victim's.
    if (viewing_nation == (is_human(mission.nation) ? mission.nation : mission.victim))
        sounds().play_sound(Sound::Spy);

    if (is_human(mission.nation)) {
        screens().open_city_window(mission.city);
        // A spy pays one point for the first look only; once the flag is set, further looks are
        // free. The flag is therefore set after this test. Other agents face the survival roll
        // every time.
        if (!mission.is_spy)
            spy_survival_roll(mission.agent, SpyRisk::Ordinary, none);
        else if (!cities[mission.city].flags.has(CityFlag::Investigated))
            spend_one_point(mission.agent);
        cities[mission.city].flags.set(CityFlag::Investigated);
        return;
    }
    destroy_unit_and_redraw(mission.agent);
    if (is_human(mission.victim)) {
        set_string_slot(0, nation_plural(mission.nation));
        set_string_slot(1, cities[mission.city].name);
        tell("ENEMYINVESTIGATE", mission.picture);
    }
}

// A true answer from `confirm_incident` stops the theft before anything is rolled or spent.
NextAct steal_from_city(const Mission& mission)
{
    if (confirm_incident(mission.nation, mission.victim))
        return std::nullopt;
    const int advance = choose_loot(mission);
    // A computer agent with nothing to take turns to the embassy under a treaty, and to sabotage
    // without one.
    if (advance == none && !is_human(mission.nation))
        return mission.has_treaty() ? SpyAct::Embassy : SpyAct::Sabotage;

    if (advance == none) {
        spend_spy_move(mission.agent);
        tell("NOSTEAL", mission.picture);
    } else if (cities[mission.city].flags.has(CityFlag::AdvanceStolen)) {
        rob_again(mission, advance);
    } else {
        // Only a human's spy is asked whether to go for a particular advance. In that case the
        // randomly chosen loot is ignored, and cancelling takes nothing.
        const bool may_pick = mission.is_spy && is_human(mission.nation);
        const int answer = may_pick ? ask_or_cancel("STEALSPECIFIC", mission.picture) : 0;
        if (answer == pick_the_target)
            steal_to_order(mission);
        else if (answer != Answer::cancelled)
            take_loot(mission, advance, SpyRisk::Ordinary);
    }
    return std::nullopt;
}

} // namespace qor
