/*
 * Changes a nation's form of government and carries out what follows from the change. A computer
 * nation gets its form from choose_ai_government, which hands the best-scoring one to
 * change_government; a human nation goes through the same method but is asked to pick. Both paths
 * end in set_government, which stores the form and then brings treaties, cities and tax rates into
 * line with it. Foreign revolutions are told to the viewing player in two parts, with a flag in
 * the nation's record remembering which part is due. The senate check at the end only answers a
 * question and changes nothing.
 */
#include "engine/nation/government.h"

#include "base/numbers.h"
#include "base/random.h"
#include "engine/city/city_calc.h"
#include "engine/outside/outside.h"
#include "model/cities/city_queries.h"
#include "model/nations/advances.h"
#include "model/nations/character.h"
#include "model/nations/nation_texts.h"
#include "model/nations/treaties.h"
#include "model/nations/wonders.h"
#include "model/rules/rule_tables.h"
#include "model/text/string_heap.h"

namespace qor {
namespace {

// Read directly by government number, so the order of the entries must match that of the
// governments.
constexpr std::array<int, government_count> advance_for_government{
    AdvanceId::None,     AdvanceId::None,        AdvanceId::Kingship, AdvanceId::Collectivism,
    AdvanceId::Zealotry, AdvanceId::Citizenship, AdvanceId::Suffrage};

/// In tenths: what a computer nation starts each government with.
constexpr std::array<std::uint8_t, government_count> opening_tax_rate{4, 4, 3, 3, 3, 2, 2};

void forget_grievances_against(int nation)
{
    // Clears what the others hold against this nation; its own grievances against them stay.
    for (int other = 0; other < nation_slots; ++other)
        treaty(other, nation).clear(TreatyFlag::Grievance);
}

void recompute_cities(int nation)
{
    Nation& record = nations[nation];
    game.turn_flags.clear(TurnFlag::UnitMoved);
    for (int city = 0; city < game.city_count; ++city) {
        if (cities[city].owner != nation)
            continue;
        // The city must be selected first: the recalculation takes no city index of its own.
        select_city(city);
        recalc_city(true);
        // The production tallies move along with the city's order. When two cities were building
        // Zealots, that tally drops by two and the one for Riflemen rises by two.
        if (cities[city].production == UnitTypeId::Zealots && record.government != Government::Theocracy) {
            cities[city].production = UnitTypeId::Riflemen;
            --record.units_in_production[UnitTypeId::Zealots];
            ++record.units_in_production[UnitTypeId::Riflemen];
        }
    }
}

void settle_rates(int nation)
{
    if (net_game.active)
        return;
    // The viewing player sets the rates by hand in the tax window. Under Anarchy, and for other
    // nations, the limits are enforced without asking.
    if (nation == viewing_nation && nations[nation].government != Government::Anarchy) {
        screens().open_tax_window(nation);
        screens().redraw_city_window();
    } else {
        screens().enforce_rate_limits(nation);
    }
}

void proclaim_government(int nation, int government)
{
    sounds().play_sound(Sound::NewGovernment);
    set_string_slot(0, leader_name(nation));
    set_string_slot(1, leader_title(nation));
    set_string_slot(2, nation_adjective(nation));
    set_string_slot(3, government_names[government]);
    tell("NEWGOVT", Picture::government(government));

    // The comparison relies on Republic and the forms numbered above it being the ones this tip is
    // about. The tip reuses string slot 0, so it has to come after the first message.
    if (government >= Government::Republic && option_on(GameOption::Tutorial) &&
        !game.tips_shown.has(Tip::Government)) {
        set_string_slot(0, government_names[government]);
        tell_tip("DEMOCRATS", Picture::government(government));
        game.tips_shown.set(Tip::Government);
    }
}

bool viewer_follows(int nation)
{
    return has_intelligence_on(viewing_nation, nation) || game.reveal_all != 0;
}

/// The news comes in two parts: the overthrow, and at the next request the government that has emerged.
void report_foreign_revolution(int nation, int government)
{
    Nation& record = nations[nation];
    set_string_slot(0, nation_adjective(nation));
    // The caller reports before it stores the new form, so the record still holds the old one
    // here. The first call therefore tells of the fall of the old government, and the second, with
    // the flag set, names the new one.
    if (record.flags.has(NationFlag::Overthrown)) {
        set_string_slot(1, government_names[government]);
        set_string_slot(2, leader_name(nation));
        set_string_slot(3, leader_title(nation));
        tell("CHANGED", Picture::government(government));
    } else {
        tell("OVERTHROWN", Picture::government(record.government));
    }
    record.flags.toggle(NationFlag::Overthrown);
}

/// A nation that has fallen far behind a leading human wants no senate to tie its hands.
void shun_senates_when_behind(Nation& record, int rank)
{
    if (!game.game_flags.has(GameFlag::GangUpOnHuman) || rank >= strongest_rank - 1 ||
        !is_nation_slot(game.player_nation))
        return;
    const int lag = nations[game.player_nation].advance_count - record.advance_count;
    // With 20 advances for the human and 13 for this nation the lag is 7, and only Democracy is
    // marked down. At 11 advances the lag is 9 and Republic is marked down too.
    if (lag > 6)
        record.government_score[Government::Democracy] = -2;
    if (lag > 8)
        record.government_score[Government::Republic] = -1;
}

} // namespace

bool government_allowed(int nation, int government)
{
    // Tested before the wonder, so that even its owner cannot choose Theocracy under rules that
    // lack Zealotry.
    if (government == Government::Theocracy && !advances[AdvanceId::Zealotry].exists)
        return false;
    return nation_has_wonder(nation, WonderId::AnyGovernment) ||
           knows_advance(nation, advance_for_government[government]);
}

void set_government(int nation, int government)
{
    // Must be worked out before the new form is stored, or no change would ever be noticed.
    const bool changed = nations[nation].government != government;
    nations[nation].government = wrap_u8(government);
    // A human nation is forgiven only on falling into Anarchy, a computer nation on any change.
    if (changed && (government == Government::Anarchy || !is_human(nation)))
        forget_grievances_against(nation);
    if (changed && is_human(nation))
        recompute_cities(nation);

    // A computer nation confirms its government every few turns, which must not pester a player who is watching it.
    if (changed || is_human(nation))
        settle_rates(nation);
}

void pick_government(int nation, bool offer_all)
{
    Question question("PICKGOVT");
    // With offer_all the list starts at Anarchy and skips the check on what is allowed.
    for (int form = offer_all ? Government::Anarchy : Government::Starting; form < government_count; ++form) {
        if (offer_all || government_allowed(nation, form))
            question.add_option(heap_string(government_names[form]), form);
    }
    const int government = question.ask().option;
    if (government == Answer::cancelled)
        return;
    set_government(nation, government);
    proclaim_government(nation, government);
}

// For a human nation the number passed in matters only as Anarchy or not: any other form opens the
// picker, and the answer decides.
void change_government(int nation, int government)
{
    Nation& record = nations[nation];
    if (government != Government::Anarchy) {
        record.flags.set(NationFlag::Revolution);
        if (is_human(nation)) {
            pick_government(nation, false);
            return;
        }
    }
    // A computer nation that keeps its government is no news, unless the second part of an earlier
    // report is still due.
    const bool is_news = government != record.government || record.flags.has(NationFlag::Overthrown);
    if (!is_human(nation) && is_news && viewer_follows(nation)) {
        report_foreign_revolution(nation, government);
        record.tax_rate = opening_tax_rate[government];
    }
    set_government(nation, government);
}

void choose_ai_government(int nation, bool under_attack)
{
    Nation& record = nations[nation];
    // Even where revolutions are ruled out, a nation in Anarchy may still choose its way out.
    if (scenario_has(ScenarioFlag::NoRevolutions) && record.government != Government::Anarchy)
        return;

    int highest = Government::Democracy;
    if (under_attack)
        highest = one_in(3) ? Government::Republic : Government::Theocracy;
    shun_senates_when_behind(record, game.power_rank[nation]);
    const bool cannot_support_army = record.government_score[Government::Anarchy] > 0;
    // This overrides the limit set for a nation under attack. Unless the nation is a Democracy,
    // Starting is then the only form left to consider.
    if (cannot_support_army)
        highest = record.government == Government::Democracy ? Government::Collective : Government::Starting;

    int best = Government::Starting;
    int best_score = -999;
    for (int form = Government::Starting; form <= highest; ++form) {
        // On equal scores the later form wins. If no form is allowed, Starting stands.
        if (government_allowed(nation, form) && record.government_score[form] >= best_score) {
            best_score = record.government_score[form];
            best = form;
        }
    }
    change_government(nation, best);
}

bool senate_forces_peace(int nation, int other)
{
    const Nation& record = nations[nation];
    if (!has_senate(record) || scenario_has(ScenarioFlag::TotalWar))
        return false;

    // The mood roll must reach this threshold for peace to be forced, so a higher value frees the
    // nation's hands. A reputation of 2 gives 30, or 55 after a first strike; with the wonder it
    // is 80, cut to 75.
    int resolve = 15 * nations[other].reputation;
    if (nation_has_wonder(nation, WonderId::Peacekeeping))
        resolve += 50;
    else if (treaty(other, nation).has(TreatyFlag::FirstStrike))
        resolve += 25;
    return record.mood_roll >= clamp(resolve, 0, 75) &&
           (record.government == Government::Democracy || record.flags.has(NationFlag::SenateForcedPeace));
}

} // namespace qor
