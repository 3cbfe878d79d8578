/*
 * Settles what an act costs the agent and its nation. The survival roll either brings a spy home
 * or destroys the unit, and a loss after an act goes on to the diplomatic incident when there is a
 * victim to offend. The incident weighs treaties, the kind of act and who is human, then ends in a
 * worse attitude, a pretext, forgiveness or a broken treaty, and perhaps a fallen government. The
 * last act is shared state that must be set before the act runs. Pricing and menu text for the
 * acts are here too.
 */
#include "engine/spies/spycraft.h"

#include "base/numbers.h"
#include "base/random.h"
#include "base/resettable.h"
#include "engine/nation/government.h"
#include "engine/outside/outside.h"
#include "engine/treaties/treaty_breaking.h"
#include "engine/units/unit_lifecycle.h"
#include "model/cities/city_queries.h"
#include "model/map/geometry.h"
#include "model/nations/meeting_state.h"
#include "model/nations/nation_texts.h"
#include "model/nations/treaties.h"
#include "model/rules/rule_tables.h"
#include "model/text/text_reader.h"
#include "model/units/stacks.h"
#include "model/units/unit_queries.h"

#include <algorithm>

namespace qor {

SpyAct last_spy_action = SpyAct::Embassy;

namespace {

const OnReset reset_last_action{[] { last_spy_action = SpyAct::Embassy; }};

// Built from the type and not from the unit's index, so it can still be shown once the unit is
// destroyed.
Picture portrait_of(int unit)
{
    return Picture::unit_type(units[unit].type, PictureZoom::Double);
}

// Odds of n mean escape unless a one in n roll comes up. Guards give a plain spy 2 in 3 and a
// veteran 5 in 6; ordinary risk gives 1 in 2 and 3 in 4.
bool spy_escapes(const Unit& spy, SpyRisk risk)
{
    int odds = risk == SpyRisk::Guards ? 3 : 2;
    if (spy.flags.has(UnitFlag::Veteran))
        odds *= 2;
    if (risk == SpyRisk::High)
        odds /= 2;
    // High risk leaves a plain spy with odds of 1, which is certain loss. This coin lifts them to
    // 2 half the time, for 1 in 4 overall; a veteran has 2 already and escapes half the time.
    if (odds < 2 && one_in(2))
        ++odds;
    return odds > 1 && !one_in(odds);
}

void bring_spy_home(int unit)
{
    const Point from{units[unit].x, units[unit].y};
    const int home = nearest_city(from.x, from.y, units[unit].owner);
    // With no city to go to, the spy stays where it is. Slot 1 is filled on both paths so that the
    // message does not show an old name.
    if (home == none) {
        set_string_slot_label(1, Label::None);
        return;
    }
    move_unit_to(unit, cities[home].x, cities[home].y);
    end_unit_moves(unit);
    map_display().redraw_map_tile(from.x, from.y);
    map_display().redraw_map_tile(cities[home].x, cities[home].y);
    set_string_slot(1, cities[home].name);
}

/// A human victim may take a computer nation's spying as grounds for ending their treaty.
void offer_pretext(int actor, int victim)
{
    if (!is_human(victim) || nations[actor].government == Government::Theocracy)
        return;
    if (allied(victim, actor)) {
        if (ask("PRETEXTALLIED", Picture::alliance()) != go_ahead)
            return;
        // Only the alliance ends here; war is declared in the other branch.
        clear_treaty_flags(actor, victim, TreatyFlag::Alliance);
    } else {
        if (ask("PRETEXT", Picture::notice(Notice::War)) != go_ahead)
            return;
        set_treaty_flags(actor, victim, TreatyFlag::War);
    }
    // Reached only when the player took up the pretext, since both refusals return earlier.
    nations[victim].last_contact[actor] = game.turn;
}

void ally_forgives_theft(int actor, int victim)
{
    computer_player().evaluate_diplomatic_agenda(actor, victim);
    format_addressee(actor, victim);
    // Forgiven, but not for free: the attitude still worsens by 5 to 19.
    adjust_attitude(victim, actor, 5 + rand() % 15);
    tell("WIMPOUT", Picture::alliance());
}

// The alliance is tested first, so an allied theocracy loses its treaty like anyone else.
// Otherwise a theocracy keeps it and earns a grievance, which computer_act later reads as a reason
// for poison or revolt.
void victim_retaliates(int actor, int victim)
{
    if (allied(actor, victim)) {
        tell("INCIDENTALLIED", Picture::alliance());
        break_treaty(actor, victim, none);
    } else if (nations[actor].government == Government::Theocracy) {
        treaty(victim, actor).set(TreatyFlag::Grievance);
        adjust_attitude(victim, actor, 10);
        set_string_slot(0, nation_adjective(actor));
        tell("INCIDENTTERROR", Picture::government(Government::Theocracy));
    } else {
        tell("INCIDENTWAR", Picture::notice(Notice::War));
        break_treaty(actor, victim, none);
    }
}

void face_senate(int actor)
{
    const int government = nations[actor].government;
    // A democracy falls every time and a republic half the time.
    const bool scandal = government == Government::Democracy || (!one_in(2) && government == Government::Republic);
    if (!scandal || scenario_has(ScenarioFlag::TotalWar))
        return;
    set_string_slot(0, nation_adjective(actor));
    tell("SENATESCANDAL", Picture::government(government));
    change_government(actor, Government::Anarchy);
}

} // namespace

// Takes owners, type and veteran status down at the start, so they stay readable after the agent
// is destroyed.
Mission::Mission(int unit, int target)
    : agent(unit), city(target), nation(units[unit].owner), victim(cities[target].owner),
      is_spy(units[unit].type == UnitTypeId::Spy), is_veteran(units[unit].flags.has(UnitFlag::Veteran)),
      picture(portrait_of(unit))
{
}

bool Mission::has_treaty() const
{
    return treaty(nation, victim).has_any(any_treaty);
}

void spend_spy_move(int unit)
{
    // Saturates so that the sum stays at the top of the byte instead of wrapping round and giving
    // moves back.
    units[unit].moves_spent = saturate_u8(units[unit].moves_spent + cosmic.road_multiplier);
}

// A diplomat is lost on every call, as only spies get an escape roll. Rolls against guards cost no
// move, give no promotion and cause no incident, and their messages are left to spy_caught.
bool spy_survival_roll(int unit, SpyRisk risk, int victim)
{
    if (unit == none)
        return true;
    const int owner = units[unit].owner;
    const bool after_act = risk != SpyRisk::Guards;
    const bool is_spy = units[unit].type == UnitTypeId::Spy;
    if (after_act)
        spend_spy_move(unit);

    if (is_spy && spy_escapes(units[unit], risk)) {
        bring_spy_home(unit);
        // The message must come before the promotion below, because the veteran flag picks the
        // text.
        if (after_act && is_human(owner))
            tell(units[unit].flags.has(UnitFlag::Veteran) ? "TRESK" : "TRESK007", portrait_of(unit));
        if (after_act)
            units[unit].flags.set(UnitFlag::Veteran);
        return false;
    }

    if (is_spy && after_act && is_human(owner))
        tell("TRESKGLORY", portrait_of(unit));
    destroy_unit_and_redraw(unit);
    // Both none and the barbarians fail this test. The owner was read at the top because the unit
    // is already gone.
    if (after_act && victim > barbarians)
        diplomatic_incident(owner, victim);
    return true;
}

bool spy_caught(int unit, int victim)
{
    const int owner = units[unit].owner;
    // Taken before the roll, which may destroy the unit.
    const Picture portrait = portrait_of(unit);
    if (!spy_survival_roll(unit, SpyRisk::Guards, victim))
        return false;
    if (is_human(owner))
        tell("NAILED", portrait);
    return true;
}

bool confirm_incident(int actor, int victim)
{
    // Computer nations and actors without a treaty are not asked, and the answer is then false: go
    // on.
    return is_human(actor) && treaty(actor, victim).has_any(any_treaty) && ask("INCIDENT") != go_ahead;
}

// War leaves nothing more to spoil, and without a treaty only the attitude suffers, by 20. Between
// two computer nations offer_pretext returns at once, so their treaty survives.
void diplomatic_incident(int actor, int victim)
{
    if (at_war(victim, actor))
        return;
    if (!treaty(victim, actor).has_any(any_treaty)) {
        adjust_attitude(victim, actor, 20);
        return;
    }
    set_string_slot(0, nation_plural(actor));
    set_string_slot(1, nation_plural(victim));
    if (!is_human(actor)) {
        offer_pretext(actor, victim);
    } else if (allied(actor, victim) && last_spy_action == SpyAct::Steal &&
               nations[victim].advance_count > nations[actor].advance_count) {
        ally_forgives_theft(actor, victim);
    } else {
        victim_retaliates(actor, victim);
        face_senate(actor);
    }
}

int distance_to_palace(int nation, int x, int y)
{
    // The starting value is both the cap and the answer when no palace is found.
    int distance = 16;
    for (int city = 0; city < game.city_count; ++city) {
        if (cities[city].owner == nation && city_has_improvement(city, ImprovementId::Palace))
            distance = std::min(distance, real_distance(x, y, cities[city].x, cities[city].y));
    }
    return distance;
}

int price_of_defection(int owner, int base, int remoteness, int worth)
{
    // Divides before multiplying, so the fraction is dropped first: (1000 + 500) / 16 is 93, times
    // 5 is 465, not 468. The 64-bit sum keeps large values from overflowing, and remoteness must
    // not be 0.
    const std::int64_t price = (std::int64_t{nations[owner].treasury} + base) / remoteness * worth;
    return price > INT16_MAX ? max_treasury : static_cast<int>(std::max<std::int64_t>(price, 0));
}

std::vector<std::string> read_option_lines(std::string_view key, int count)
{
    std::vector<std::string> lines;
    if (!open_text_section(text_file_base(TextFile::Game), key))
        return lines;
    for (int line = 0; line < count; ++line) {
        next_text_line();
        lines.push_back(text_line);
    }
    close_text_file();
    return lines;
}

} // namespace qor
