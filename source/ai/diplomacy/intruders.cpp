// Foreign troops in the fields of a computer nation's cities.
#include "ai/diplomacy/foreign_policy.h"
#include "ai/diplomacy/meeting.h"
#include "ai/diplomacy/policy_steps.h"
#include "base/resettable.h"
#include "engine/nation/government.h"
#include "engine/treaties/treaty_breaking.h"
#include "model/cities/city_queries.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/units/stacks.h"
#include "model/units/unit_queries.h"

namespace qor {

// Shared by the steps below: `count_intruders` fills it, and the warnings and remarks read it or
// raise `repeat`. Another count in between would replace the figures they report.
IntruderCount intruders;

namespace {

using namespace diplomacy;

const OnReset reset_intruders{[] { intruders = {}; }};

// A bare square gives 1, one with a road and irrigation 3, and a fortress with a road 4.
int offence_of_standing_on(int x, int y)
{
    int offence = tile_has(x, y, TileFlag::Fortress) ? 3 : 1;
    for (const TileFlag work : {TileFlag::Road, TileFlag::Railroad, TileFlag::Mine, TileFlag::Irrigation})
        offence += tile_has(x, y, work) ? 1 : 0;
    return offence;
}

void count_stack_near(int city, int x, int y)
{
    int counted = 0;
    for (const int unit : units_at(x, y)) {
        UnitFlags& flags = units[unit].flags;
        // The surroundings of two cities can overlap, so a unit already marked for one is skipped
        // for the other. Units with a role of Settle or above are not counted.
        if (type_of(unit).role >= UnitRole::Settle || flags.has(UnitFlag::CountedIntruder))
            continue;
        ++counted;
        // Must be read before the flags are set below, or every unit would look as if it had been
        // warned before.
        if (flags.has(UnitFlag::WarnedIntruder))
            ++intruders.repeat;
        flags.set({UnitFlag::CountedIntruder, UnitFlag::WarnedIntruder});
    }
    if (counted == 0)
        return;
    ++intruders.cities;
    intruders.last_city = city;
    intruders.units += counted;
    // Four unwarned units on a square with just a road add 4 units and 4 * 2 = 8 points, and as a
    // crowd of more than three they also raise `repeat` by 1.
    intruders.score += counted * offence_of_standing_on(x, y);
    if (counted > 3)
        ++intruders.repeat;
}

void withdraw_intruders(int nation)
{
    for (int unit = 0; unit < game.unit_count; ++unit) {
        Unit& record = units[unit];
        // The mark does not say whose land the unit stood on, so every marked unit of the nation
        // goes home.
        if (record.owner != nation || !record.flags.has(UnitFlag::CountedIntruder))
            continue;
        const int city = nearest_city(record.x, record.y, nation);
        if (city == none)
            return;
        // Lets the unit be counted again if it comes back. WarnedIntruder stays, so it will then
        // count as a repeat.
        record.flags.clear(UnitFlag::CountedIntruder);
        send_unit_to_city(unit, city);
        if (unit_types[record.type].range != 0)
            record.aux = 0;
    }
    map_display().redraw_all_map_views(viewing_nation, true);
    number_slots[0] = intruders.units;
    tell(intruders.units == 1 ? "WITHDRAWN1" : "WITHDRAWN", peace_icon());
}

void punish_defiance(const Parley& parley)
{
    // Kept from before the change to anarchy, since the picture must show the government that
    // fell. A democracy falls for certain, a republic only on an odd draw, and neither in a total
    // war scenario.
    const int government = nations[parley.human].government;
    const bool scandal = government == Government::Democracy || (government == Government::Republic && odd_draw());
    if (scandal && !scenario_has(ScenarioFlag::TotalWar)) {
        set_string_slot(0, nation_adjective(parley.human));
        tell("SENATESCANDAL", Picture::government(government));
        change_government(parley.human, Government::Anarchy);
    }
    parley.annoy(50);
    break_treaty(parley.human, parley.computer, none);
    set_string_slot(1, nation_plural(parley.computer));
    parley.say("VIOLATE", war_icon());
}

void explain_new_treaty(const Parley& parley)
{
    set_city_slot(1, intruders.last_city);
    set_string_slot(2, nation_plural(parley.computer));
    set_string_slot(3, nation_adjective(parley.computer));
    tell("TERMS", peace_icon());
}

int demand_withdrawal(const Parley& parley)
{
    const int turns_since_talks = game.turn - nations[parley.human].last_contact[parley.computer];
    // After talks on turn 40 the computer keeps quiet on turns 41 and 42 and may speak again on
    // turn 43.
    if (turns_since_talks == 1 || turns_since_talks == 2)
        return 0;
    evaluate_diplomatic_agenda(parley.human, parley.computer);
    reveal_city(intruders.last_city, parley.human);
    const bool first_warning = intruders.repeat == 0;
    // The score is at least 1 here, as the caller has ruled out zero, so this cannot go negative:
    // a score of 5 gives 4. Repeat offenders add nothing here, but defiance costs 50 in
    // `punish_defiance`.
    const int annoyance = first_warning ? intruders.score - 1 : 0;
    const std::string key = first_warning ? "INTRUDER" : "VIOLATOR";
    set_city_slot(1, intruders.last_city);
    if (parley.put(intruders.cities == 1 ? key : key + "S") == accept)
        withdraw_intruders(parley.human);
    else
        punish_defiance(parley);
    end_meeting();
    return annoyance;
}

/// Without a peace treaty the computer can only hint, or plan a war.
int remark_on_visitors(const Parley& parley)
{
    bool admire = odd_draw();
    if (parley.grievance())
        ++intruders.repeat;
    // The test above 2 also keeps the modulo away from zero. Suspicion 3 leads to a war plan one
    // time in three, and suspicion 10 eight times in ten. `act_on_war_intent` takes up the mark on
    // a later turn.
    if (const int suspicion = reputation_of(parley.human) + intruders.repeat; suspicion > 2 && rand() % suspicion > 1) {
        admire = false;
        set_treaty_flags(parley.computer, parley.human, TreatyFlag::WarIntent);
    }
    // Spreads the remarks over the turns: nation 3 may speak on turns 1, 5 and 9. The score is
    // returned on the silent turns too.
    if ((game.turn + parley.computer) % 4 == 0) {
        if (receive_emissary(parley.human, parley.computer, none, none)) {
            reveal_city(intruders.last_city, parley.human);
            set_city_slot(1, intruders.last_city);
            parley.say(admire ? "ADMIRECITY" : "NEARCITY", ceasefire_icon());
        }
        end_meeting();
    }
    return intruders.score;
}

} // namespace

int count_intruders(int city_owner, int unit_owner)
{
    // Cleared before the test for allies, so that no older figures are left behind when it returns
    // early.
    intruders = {};
    if (allied(city_owner, unit_owner))
        return 0;
    for (int city = 0; city < game.city_count; ++city) {
        if (cities[city].owner != city_owner)
            continue;
        for (const auto [x, y, index] : city_surroundings(cities[city].x, cities[city].y)) {
            // Only the first square with such units is looked at for each city, even if all of
            // them turn out to be marked already. Seas and city squares are passed over.
            if (!is_ocean(x, y) && city_owner_at(x, y) == none && units_owner_at(x, y) == unit_owner) {
                count_stack_near(city, x, y);
                break;
            }
        }
    }
    return intruders.score;
}

int diplomacy::respond_to_intruders(const Parley& parley, bool treaty_is_new)
{
    // The count stands first, so the units are marked and `intruders` is renewed even when war or
    // a network game rules out a reaction.
    if (count_intruders(parley.computer, parley.human) == 0 || parley.word().has(TreatyFlag::War) || net_game.active)
        return 0;
    // With no peace treaty, a new agreement such as a ceasefire earns the visitors one turn of
    // silence. Under an older peace they are told to leave, and under a new one the terms are only
    // explained.
    if (!parley.word().has(TreatyFlag::Peace))
        return treaty_is_new ? 0 : remark_on_visitors(parley);
    if (!treaty_is_new)
        return demand_withdrawal(parley);
    explain_new_treaty(parley);
    return 0;
}

} // namespace qor
