// What allies do for each other: advances, wars and units, and the call for the human's help.
#include "ai/diplomacy/foreign_policy.h"
#include "ai/diplomacy/meeting.h"
#include "ai/diplomacy/parley.h"
#include "engine/conquest/capture.h"
#include "engine/research/research.h"
#include "engine/research/research_choice.h"
#include "engine/treaties/treaty_breaking.h"
#include "model/map/tiles.h"
#include "model/units/adjacency.h"
#include "model/units/stacks.h"
#include "model/units/unit_queries.h"

namespace qor {
namespace {

using namespace diplomacy;

/// The advance that one side of a swap would like best.
struct Wish {
    int receiver;
    int giver;
    // While this is none, no candidate has qualified and value means nothing.
    int advance = none;
    int value = 0;

    void consider(int candidate)
    {
        if (!can_take_advance(receiver, giver, candidate))
            return;
        const int rating = rate_advance(receiver, candidate);
        // The random 0 to 2 lets near equals change places: a rating of 5 can beat a 6. A lead of
        // three or more always wins.
        const int candidate_value = rating + rand() % 3;
        // Testing for none first lets the first candidate in whatever its value. Ties keep the
        // earlier advance.
        if (advance == none || candidate_value > value) {
            advance = candidate;
            value = candidate_value;
        }
    }

    // Callers must first check that an advance was found.
    void grant() const { grant_advance(receiver, advance, giver); }
};

bool both_trail_human_leader(int nation, int other)
{
    // The leader must be a human running away, and both nations must have fewer advances. If
    // either is itself the leader, the comparison fails.
    const int leader = game.nation_by_rank[strongest_rank];
    return is_human(leader) && is_running_away(leader) &&
           std::max(advances_of(nation), advances_of(other)) < advances_of(leader);
}

bool deserves_gift(int receiver, int giver)
{
    if (!allied(receiver, giver) || either_has(receiver, giver, TreatyFlag::Tribute))
        return false;
    // Outside the race against a human leader, the giver must be well ahead, by less as difficulty
    // rises. At difficulty 3 the margin is 12 - 6 = 6, so the giver needs at least 7 more
    // advances.
    return both_trail_human_leader(receiver, giver) ||
           advances_of(receiver) - 2 * game.difficulty + 12 < advances_of(giver);
}

/// The best fighter of any garrison that can spare one, far from the front.
int find_spare_unit(int nation, bool at_any_war)
{
    int best = none;
    int best_value = 0;
    for (int unit = 0; unit < game.unit_count; ++unit) {
        const Unit& record = units[unit];
        const UnitType& type = unit_types[record.type];
        // The stack must hold at least two units, so taking one never empties the city.
        if (record.owner != nation || type.role > UnitRole::Defend || type.domain != Domain::Land ||
            !is_on_map(record.x, record.y) || city_owner_at(record.x, record.y) == none || stack_size(unit) < 2)
            continue;
        const ContinentPolicy policy = nations[nation].body_policy[tile_body(record.x, record.y)];
        // Full bodies can always spare a unit; Expand bodies only while the nation is in no war.
        if (policy != ContinentPolicy::Full && (policy != ContinentPolicy::Expand || at_any_war))
            continue;
        // Attack counts twice. With 10 hit points, a 4/2 unit scores 100 and a 2/5 unit 90. Equal
        // scores keep the lower unit index.
        const int value = (2 * type.attack + type.defence) * full_hit_points(unit);
        if (best == none || value > best_value) {
            best = unit;
            best_value = value;
        }
    }
    return best;
}

int find_port_for_aid(int ally)
{
    // Takes the first match, not the best: a garrisoned coastal city of the ally, on a body it is
    // defending, that passes the check for adjacent foreign units.
    for (int city = 0; city < game.city_count; ++city) {
        const City& port = cities[city];
        if (port.owner == ally && units_owner_at(port.x, port.y) != none && port.flags.has(CityFlag::Coastal) &&
            nations[ally].body_policy[tile_body(port.x, port.y)] == ContinentPolicy::Defend &&
            !foreign_units_adjacent_same_kind(port.x, port.y, ally))
            return city;
    }
    return none;
}

int find_stronger_enemy(int ally, int helper)
{
    for (const int enemy : NationsBesides(ally, helper)) {
        // The enemy must match or exceed the ally in both strength and rank, and the two must have
        // fought. The first such enemy is returned, not the strongest.
        if (at_war(ally, enemy) && has_fought(ally, enemy) && strength_of(enemy) >= strength_of(ally) &&
            rank_of(ally) <= rank_of(enemy))
            return enemy;
    }
    return none;
}

void report_military_aid(int nation, int unit, int port, int enemy)
{
    const int ally = cities[port].owner;
    set_string_slot(0, nation_plural(nation));
    set_string_slot(1, type_of(unit).name);
    // Only the enemy and the helped ally are told, and slot 2 means something different in each
    // message.
    if (viewing_nation == enemy) {
        set_string_slot(2, nation_plural(ally));
        tell("MILITARYAID1", Picture::unit(unit));
    } else if (viewing_nation == ally) {
        set_city_slot(2, port);
        set_string_slot(3, nation_plural(enemy));
        tell("MILITARYAID2", Picture::unit(unit));
    }
}

// Asks twice: first for nothing, then with a bonus. True means the human agreed; breaking the
// treaty is left to the caller.
bool persuade_to_help(const Parley& parley, int aggressor)
{
    set_string_slot(1, nation_plural(aggressor));
    if (parley.put("DEMANDHELP", Picture::alliance()) == comply)
        return true;

    int danger = 0;
    for (int body = 1; body < overflow_body; ++body)
        danger += menace_on(body, parley.computer, aggressor);
    // One purse for each point of menace the aggressor poses, limited by what the computer owns.
    // With a danger of 7 and gold for 4 purses, it offers 4.
    const int bonus = clamp(danger, 0, gold_of(parley.computer) / purse) * purse;
    number_slots[0] = bonus;
    // With no danger or less than a purse of gold there is no second offer. Payment follows only
    // after the human accepts.
    if (bonus <= 0 || parley.put("HELPBONUS", Picture::alliance()) != comply)
        return false;
    pay_gold(parley.computer, parley.human, bonus);
    return true;
}

} // namespace

bool swap_advances_between_allies(int nation, int other)
{
    if (scenario_has(ScenarioFlag::NoAdvancesFromConquest))
        return false;
    Wish ours{nation, other};
    Wish theirs{other, nation};
    // Both wishes are settled before anything is granted, so one grant cannot influence the other
    // choice.
    for (int advance = 0; advance < advance_slots; ++advance) {
        ours.consider(advance);
        theirs.consider(advance);
    }
    if (ours.advance != none && theirs.advance != none) {
        ours.grant();
        theirs.grant();
        return true;
    }
    // If neither side found an advance this picks an empty wish, which the next test turns away.
    const Wish& gift = ours.advance != none ? ours : theirs;
    if (gift.advance == none || !deserves_gift(gift.receiver, gift.giver))
        return false;
    // deserves_gift refuses while either side has this flag, so one gift rules out another until
    // it is cleared. A true swap does not set it.
    set_treaty_flags(nation, other, TreatyFlag::Tribute);
    gift.grant();
    return true;
}

// Returns true only if this call starts the war.
bool join_ally_war(int nation, int enemy, int ally)
{
    if (at_war(nation, enemy) || allied(nation, enemy))
        return false;
    // An ally still out of the war cannot be joined. If both hold a grievance, the intent is noted
    // on both treaties and the call still returns false.
    if (!at_war(ally, enemy)) {
        if (has_grievance(nation, enemy) && has_grievance(ally, enemy)) {
            treaty(nation, enemy).set(TreatyFlag::WarIntent);
            treaty(ally, enemy).set(TreatyFlag::WarIntent);
        }
        return false;
    }
    if (is_human(enemy)) {
        // Holds when the recorded contact lies at least six turns ahead, such as 106 on turn 100.
        const bool talks_held_off = nations[enemy].last_contact[nation] - game.turn >= 6;
        // A grievance is reason enough against a human. Without one, talks must be held off, and
        // the human must be the strongest or a one in three chance must come up.
        if (!has_grievance(nation, enemy) && !(talks_held_off && (is_strongest(enemy) || one_in(3))))
            return false;
        note_contact(enemy, nation);
        note_contact(enemy, ally);
    }
    set_string_slot(2, nation_plural(enemy));
    announce("JOINWAR", nation, ally, war_icon());
    set_treaty_flags(nation, enemy, TreatyFlag::War);
    return true;
}

void give_military_aid(int nation)
{
    const bool at_any_war = count_wars(nation) > 0;
    for (const int ally : NationsBesides(nation)) {
        // A nation at war itself does not help an ally stronger than it is.
        if (!allied(nation, ally) || (at_any_war && strength_of(nation) < strength_of(ally)))
            continue;
        const int enemy = find_stronger_enemy(ally, nation);
        if (enemy == none)
            continue;
        const int unit = find_spare_unit(nation, at_any_war);
        const int port = find_port_for_aid(ally);
        // Hands over at most one unit per call. If the unit or the port is lacking, the next ally
        // is tried.
        if (unit != none && port != none) {
            hand_over_unit(unit, port, port);
            report_military_aid(nation, unit, port, enemy);
            return;
        }
    }
}

void demand_ally_help(int victim, int aggressor)
{
    const int human = viewing_nation;
    // Leaves before any meeting opens unless the viewer is a human, allied to the victim and
    // neither at war nor allied with the aggressor.
    if (!is_human(human) || !allied(human, victim) || aggressor == human || at_war(human, aggressor) ||
        allied(human, aggressor))
        return;
    const Parley parley{human, victim};
    // Refusing the emissary costs annoyance but leaves the alliance standing.
    if (!receive_emissary(human, victim, none, none)) {
        parley.annoy(100);
    } else if (persuade_to_help(parley, aggressor)) {
        break_treaty(human, aggressor, victim);
    } else {
        parley.say("DIDNTHELP", LeaderMood::Angry);
        // A refusal only annoys a victim whose attitude is 50 or lower; above that the alliance
        // ends.
        if (meeting.attitude <= 50)
            parley.annoy(100);
        else
            cancel_alliance(human, victim);
    }
    end_meeting();
}

} // namespace qor
