// Two nations meet: a human gets a meeting, and two computer nations choose between war, peace and alliance.
#include "ai/diplomacy/foreign_policy.h"
#include "ai/diplomacy/meeting.h"
#include "ai/diplomacy/parley.h"
#include "engine/events/triggers.h"
#include "model/cities/city_queries.h"
#include "model/nations/spaceship_state.h"

namespace qor {
namespace {

using namespace diplomacy;

// Calls a meeting on any one of four grounds: no contact yet, talks wanted by either side, a
// negative date of last contact, or a full interval since that date. Otherwise the encounter
// passes without talks.
void meet_if_due(int human, int computer, Point square)
{
    const int last_contact = nations[human].last_contact[computer];
    if (!in_contact(human, computer) || either_has(human, computer, TreatyFlag::TalksWanted) || last_contact < 0 ||
        game.turn - last_contact >= turns_between_meetings)
        hold_diplomatic_meeting(human, computer, square.x, square.y, false);
}

// The wish comes from decide_war, and two restraints follow. A peace wonder of the other nation
// stops even an aggressor, while a senate holds back only a nation that is not yet marked as one.
// A grievance alone therefore does not get past a senate.
bool goes_to_war(int nation, int other)
{
    return decide_war(nation, other) && !has_peace_wonder(other) &&
           (!has_senate(nation) || is_aggressor(nation, other));
}

// Silent unless the nation is marked as an aggressor. On the way through make_contact such a
// nation passes both decide_war and the senate test, so only the other's wonder can have stopped
// it.
void report_thwarted_aggressor(int nation, int other)
{
    if (!is_aggressor(nation, other))
        return;
    // A nation with both wonders gets the first message only.
    if (nation_has_wonder(other, WonderId::Peacekeeping))
        announce("UNFORCE", nation, other, peace_icon());
    else if (nation_has_wonder(other, WonderId::Walls))
        announce("WALLFORCE", nation, other, peace_icon());
}

void make_peace(int nation, int other)
{
    // Either side may have been the thwarted one, so both orders are tried before the peace itself
    // is reported.
    report_thwarted_aggressor(nation, other);
    report_thwarted_aggressor(other, nation);
    if (allied(viewing_nation, nation))
        announce("ALLYMAKESPEACE", nation, other, peace_icon());
    else if (allied(viewing_nation, other))
        announce("ALLYMAKESPEACE", other, nation, peace_icon());
    else if (news_is_visible(nation, other))
        announce("SIGNPEACE", nation, other, peace_icon());
    set_treaty_flags(nation, other, TreatyFlag::Peace);
}

bool is_human_leader(int nation)
{
    return is_human(nation) && is_running_away(nation);
}

/// The nation against which the two have reason to be allies, or `none`.
int find_alliance_target(int nation, int other)
{
    // From turn 2 on this pair finds no target, so review_alliance dissolves any alliance between
    // them.
    if (is_scripted_pair(nation, other, 6, 7) && game.turn >= 2)
        return none;
    // The strongest nation has no use for another strong one.
    const bool rivals_at_top =
        (is_strongest(nation) && rank_of(other) >= 4) || (is_strongest(other) && rank_of(nation) >= 4);
    // An alliance that already stands is judged by looser tests below, unless the two have become
    // rivals at the top.
    const bool open = allied(nation, other) && !rivals_at_top;
    const NationsBesides others(nation, other);
    // Counts third nations allied to at least one of the two; a nation allied to both counts once.
    const int other_allies = others.count([&](int third) { return allied(nation, third) || allied(other, third); });

    const auto is_common_enemy = [&](int third) {
        if (game.difficulty == Difficulty::Easiest || rivals_at_top)
            return false;
        // To keep an alliance it is enough that neither partner is at peace with the third nation.
        // To found one, both must want war with it and it must rank no lower than either.
        if (open)
            return !at_peace(nation, third) && !at_peace(other, third);
        return wants_war(nation, third) && wants_war(other, third) && outranks_or_equals_both(third, nation, other);
    };
    // The first nation that matters settles the result, even when the answer is none; later
    // nations are not looked at.
    for (const int third : others) {
        // For a new alliance the human's reputation is weighed against the allies the two already
        // have: a reputation of 2 against 3 such allies gives none, 3 against 3 gives the human as
        // target.
        if (is_human_leader(third))
            return open || reputation_of(third) >= other_allies ? third : none;
        if (is_common_enemy(third))
            return open || other_allies == 0 ? third : none;
    }
    return none;
}

void announce_alliance(int nation, int other, int target, Point square)
{
    // News that the viewer could not otherwise see is still shown when the alliance is aimed at a
    // human and the viewer knows one of the partners.
    const bool concerns_viewer =
        is_human(target) && (in_contact(viewing_nation, nation) || in_contact(viewing_nation, other));
    if (!news_is_visible(nation, other) && !concerns_viewer)
        return;
    // The two messages use slot 2 differently, a city in the first and the target's name in the
    // second, so each branch fills its own slots before announcing.
    if (is_human_leader(target)) {
        set_city_slot(2, nearest_city(square.x, square.y, nation, any_body, other));
        set_string_slot(3, nation_adjective(target));
        announce("SIGNNATO", nation, other, Picture::alliance());
    } else {
        set_string_slot(2, nation_plural(target));
        announce("SIGNALLIED", nation, other, Picture::alliance());
    }
}

void form_alliance(int nation, int other, int target, Point square)
{
    announce_alliance(nation, other, target, square);
    const bool first_joined = join_ally_war(nation, target, other);
    const bool second_joined = join_ally_war(other, target, nation);
    // When neither partner joined a war against a human target, those not already fighting it ask
    // for talks instead. meet_if_due sees that flag in either direction and then ignores the
    // interval.
    if (is_human(target) && !spaceship_launched(target) && !first_joined && !second_joined) {
        for (const int ally : {nation, other}) {
            if (!at_war(ally, target))
                treaty(ally, target).set(TreatyFlag::TalksWanted);
        }
    }
    set_treaty_flags(nation, other, TreatyFlag::Alliance);
}

void review_alliance(int nation, int other, Point square)
{
    // Only a mismatch leads to action: a target without an alliance founds one, an alliance
    // without a target ends. In the other two cases everything stays as it is.
    const int target = find_alliance_target(nation, other);
    if (target != none && !allied(nation, other)) {
        form_alliance(nation, other, target, square);
    } else if (target == none && allied(nation, other)) {
        if (news_is_visible(nation, other))
            announce("CANCELALLIED", nation, other, Picture::alliance());
        clear_treaty_flags(nation, other, TreatyFlag::Alliance);
    }
}

void report_war_of_ally(int ally, int enemy)
{
    // The war may have been the other side's choice, so the viewer's ally is asked for its own
    // view. If it would not have fought by itself, it calls for help before the war is announced.
    if (!decide_war(ally, enemy))
        demand_ally_help(ally, enemy);
    announce("ALLYMAKESWAR", ally, enemy, Picture::alliance());
}

void go_to_war(int nation, int other)
{
    // At most one report is given, and an alliance with the viewer takes precedence over ordinary
    // news.
    if (allied(viewing_nation, nation))
        report_war_of_ally(nation, other);
    else if (allied(viewing_nation, other))
        report_war_of_ally(other, nation);
    else if (news_is_visible(nation, other))
        announce(!at_peace(nation, other) || allied(nation, other) ? "DECLAREWAR" : "CANCELPEACE", nation, other,
                 war_icon());
    // The flags change only after the report, because its wording depends on the peace or alliance
    // that is now ending.
    clear_treaty_flags(nation, other, TreatyFlag::Peace);
    set_treaty_flags(nation, other, TreatyFlag::War);
    // The grievance is spent and leaves a lasting mark in its place. decide_war says yes to
    // either, so the first nation's resolve outlives the grievance.
    if (has_grievance(nation, other)) {
        clear_treaty_flags(nation, other, TreatyFlag::Grievance);
        treaty(nation, other).set(TreatyFlag::Aggressor);
    }
}

bool has_bigger_worry(int nation, int other)
{
    const auto worries = [](int worried, int neighbour, int human) {
        // The human must be strictly stronger than the neighbour: 80 against 60 is a worry, 60
        // against 60 is not. has_bigger_worry applies this from both sides, so a worry of the
        // other nation also prevents the war.
        return wants_war(worried, human) && strength_of(human) > strength_of(neighbour) && !allied(human, neighbour);
    };
    return NationsBesides(nation, other).count([&](int third) {
        return is_human(third) && (worries(nation, other, third) || worries(other, nation, third));
    }) > 0;
}

/// In quarters: how far beyond even the odds must be for a war.
int reluctance_to_fight(int nation, int other)
{
    int reluctance = 0;
    for (const int third : NationsBesides(nation, other)) {
        if (wants_war(nation, third))
            ++reluctance;
        // A human ally holds the nation back if it is also the other's ally, doubly so if it
        // outranks both, and urges it on if it is at war with the other.
        if (is_human(third) && allied(nation, third)) {
            if (allied(other, third))
                reluctance += rank_of(third) > std::max(rank_of(nation), rank_of(other)) ? 2 : 1;
            if (at_war(third, other))
                --reluctance;
        }
        if (is_strongest(third) && game.turn >= late_game_turn && at_war(other, third))
            --reluctance;
    }
    // The truth values count as 0 or 1. With two other enemies, no wish for this war, no alliance
    // and an aggression of 1, the sum is 2 + 1 + 0 - 1 = 2, so decide_war needs 6 quarters, or
    // odds of three to two.
    return reluctance + !wants_war(nation, other) + allied(nation, other) - trait_of(nation, Trait::Aggression);
}

} // namespace

void make_contact(int nation, int other, int x, int y)
{
    if (net_game.active || nation == barbarians || other == barbarians || nation == other || game.turn == 0)
        return;
    if (events_loaded && !check_negotiation(nation, other))
        return;
    // Meetings come before the contact flags are set below; otherwise meet_if_due would take a
    // first encounter for an old acquaintance.
    if (is_human(nation))
        meet_if_due(nation, other, {x, y});
    if (is_human(other))
        meet_if_due(other, nation, {x, y});

    const bool had_contact = in_contact(nation, other);
    if (!had_contact)
        set_treaty_flags(nation, other, TreatyFlag::RecentTreaty);
    set_treaty_flags(nation, other, {TreatyFlag::Contact, TreatyFlag::NewContact});
    // Dealings with a human end here. Two computer nations that already know each other act only
    // every fourth turn: nations 2 and 5 do so on turns 1, 5, 9 and so on.
    if (is_human(nation) || is_human(other) || (had_contact && (nation + other + game.turn) % 4 != 0) ||
        (is_scripted_pair(nation, other, 1, 3) && game.turn <= 4))
        return;

    // One willing side is enough. A war already running between old acquaintances is not declared
    // again, but it still rules out the swaps and treaties below.
    if (goes_to_war(nation, other) || goes_to_war(other, nation)) {
        if (!at_war(nation, other) || !had_contact)
            go_to_war(nation, other);
        return;
    }
    swap_advances_between_allies(nation, other);
    // Peace and alliance take separate encounters: a pair not yet at peace gets only a peace now,
    // and an alliance can be weighed at a later one.
    if (at_peace(nation, other))
        review_alliance(nation, other, {x, y});
    else
        make_peace(nation, other);
}

bool decide_war(int nation, int other)
{
    // An old score overrides all the reckoning below, including nuclear weapons and the balance of
    // forces.
    if (is_aggressor(nation, other) || has_grievance(nation, other))
        return true;
    if (has_bigger_worry(nation, other) || nukes_of(other) > nukes_of(nation))
        return false;

    const Nation& ours = nations[nation];
    const Nation& theirs = nations[other];
    int attack = 0;
    // Starting at 1 keeps the division below from dividing by zero.
    int defence = 1;
    int cities_at_stake = 0;
    for (int body = 1; body < overflow_body; ++body) {
        // One exposed body vetoes the whole war: with cities there, 3 units and 2 attack against
        // an enemy attack of 6 are too few.
        if (ours.body_cities[body] > 0 && ours.body_units[body] + ours.body_attack[body] < theirs.body_attack[body])
            return false;
        if (ours.body_attack[body] > 0 && theirs.body_units[body] > 0) {
            attack += ours.body_attack[body];
            defence += theirs.body_units[body] + theirs.body_attack[body] / 2;
            cities_at_stake += ours.body_cities[body];
        }
    }
    // With none of its own cities on the contested bodies the nation fights whatever the odds.
    // Otherwise an attack of 12 against 6 units and 4 attack gives 48 / (1 + 6 + 2) = 5, enough
    // for a reluctance of up to 1.
    return cities_at_stake == 0 || 4 * attack / defence >= reluctance_to_fight(nation, other) + 4;
}

} // namespace qor
