// Keeping a city in hand: the units that it cannot support, disorder and celebration.
#include "engine/city/calc_steps.h"
#include "engine/city/city_turn.h"
#include "engine/city/current_city.h"
#include "engine/city/turn_steps.h"
#include "engine/nation/government.h"
#include "engine/outside/outside.h"
#include "engine/units/unit_lifecycle.h"
#include "model/map/geometry.h"
#include "model/map/tiles.h"
#include "model/nations/nation_texts.h"
#include "model/units/unit_queries.h"

namespace qor {
namespace {

constexpr int disorder_picture = 72;
constexpr int celebration_picture = 74;

/// Each unit of a rioting computer city prompts a look at its army once in this many turns.
constexpr int army_review_interval = 8;
constexpr int hopeless_government = -999;

constexpr CityFlags disorder_flags{CityFlag::Disorder, CityFlag::LastingDisorder, CityFlag::ProlongedDisorder};

// Units with a role of Diplomacy or above are left out, so they are neither counted against the
// city's shields here nor picked for disbanding.
bool needs_support(const Unit& unit)
{
    return this_city::supports(unit) && unit_types[unit.type].role < UnitRole::Diplomacy;
}

bool is_soldier_abroad(const Unit& unit)
{
    return needs_support(unit) && unit_types[unit.type].role < UnitRole::Settle && is_on_map(unit.x, unit.y) &&
           !has_city(tile_improvements(unit.x, unit.y)) && !is_home_fortress(unit.x, unit.y, unit.owner);
}

// Returns an index into `units`, or `none`. Starting from -1 lets a unit standing in the city
// itself, at distance 0, be chosen. On equal distances the lower index wins.
int farthest_unit(bool (*qualifies)(const Unit&))
{
    int farthest = none;
    int greatest = -1;
    for (int index = 0; index < game.unit_count; ++index) {
        const Unit& unit = units[index];
        if (!qualifies(unit))
            continue;
        const int distance = real_distance(this_city::record().x, this_city::record().y, unit.x, unit.y);
        if (distance > greatest) {
            greatest = distance;
            farthest = index;
        }
    }
    return farthest;
}

void disband_unsupported_unit()
{
    // The unit given up is the farthest one, not the one whose count went over the limit. The
    // caller has just met a unit that needs support, so the search finds at least one.
    const int unit = farthest_unit(needs_support);
    if (this_city::owner_is_human()) {
        // The name goes into the slot while the unit still exists, as the index may mean another
        // unit once it is destroyed.
        set_string_slot(1, type_of(unit).name);
        city_turn_message("SUPPORT", false, Picture::unit_type(units[unit].type));
    }
    destroy_unit_and_redraw(unit);
    redraw_if_shown(CityPanel::SupportedUnits);
    redraw_if_shown(CityPanel::Information);
}

/// A computer nation gives up a soldier to end the riots, or else, when it trails a leading human, its senate.
/// Only soldiers outside cities are given up, so none leaves shields behind. True when one was.
bool disband_for_order()
{
    const int unit = farthest_unit(is_soldier_abroad);
    if (unit == none)
        return false;
    Nation& nation = this_city::nation();
    if (game.game_flags.has(GameFlag::GangUpOnHuman) &&
        nation.advance_count < nations[game.top_human_rank].advance_count) {
        nation.government_score[Government::Republic] = hopeless_government;
        nation.government_score[Government::Democracy] = hopeless_government;
        return false;
    }
    // Only the farthest soldier is considered. If it is a ship or an aircraft, nobody goes, even
    // when a nearer land unit would qualify.
    if (type_of(unit).domain != Domain::Land)
        return false;
    // With the disorder flag gone, the next pass of disband_one_unit() no longer sees riots, so at
    // most one soldier is given up this way in a support step.
    this_city::record().flags.clear(disorder_flags);
    delete_unit(unit);
    return true;
}

/// Counts the supported units afresh until one has to go. True when one went.
bool disband_one_unit()
{
    const bool riots_over_army =
        !this_city::owner_is_human() && this_city::government() >= Government::Republic && this_city::in_disorder();
    // Each pass counts from the beginning, so what the previous pass added must be dropped first.
    city_calc.units_counted = city_calc.shield_upkeep = 0;
    for (int unit = 0; unit < game.unit_count; ++unit) {
        if (!needs_support(units[unit]))
            continue;
        // Upkeep equal to the city's shields can still be paid; only an excess costs a unit.
        if (count_supported_unit(unit, this_city::government()) > city_calc.shields) {
            disband_unsupported_unit();
            return true;
        }
        // Adding the turn spreads the reviews out: unit 3 comes up on turns 5, 13 and 21, unit 4
        // on turns 4, 12 and 20.
        if (riots_over_army && (unit + game.turn) % army_review_interval == 0 && disband_for_order())
            return true;
    }
    return false;
}

void replan_if_computer()
{
    if (!this_city::owner_is_human())
        replan_production();
}

void overthrow_government()
{
    // A change of government can have other cities computed, so the city and its owner are noted
    // first and the city is made current again at the end.
    const TrackedCity city(current_city);
    const int owner = this_city::owner();
    city_turn_message("REVOLT", false, {});
    change_government(owner, Government::Anarchy);
    nations[owner].flags.set(NationFlag::Overthrown);
    return_to_city(city);
}

// Disorder grows by stages. The first turn sets Disorder, the second LastingDisorder, and each
// later one ProlongedDisorder. No tax reaches the treasury on this path, since keep_order() is
// what collects it.
void suffer_disorder()
{
    if (city_calc.viewer_city && is_wanted(MessageOption::Disorder)) {
        sounds().play_sound(Sound::Disorder);
        city_turn_picture("DISORDER", disorder_picture, false, this_city::owner());
    }
    CityFlags& flags = this_city::record().flags;
    // The first turn of riots returns here, so a human democracy can fall from the second
    // consecutive turn at the earliest.
    if (!this_city::in_disorder()) {
        flags.set({CityFlag::Disorder, CityFlag::MoodOnEdge});
        replan_if_computer();
        redraw_city_on_map();
        return;
    }
    replan_if_computer();
    flags.set(flags.has(CityFlag::LastingDisorder) ? CityFlag::ProlongedDisorder : CityFlag::LastingDisorder);
    if (this_city::owner_is_human() && this_city::government() == Government::Democracy &&
        !scenario_has(ScenarioFlag::NoRevolutions))
        overthrow_government();
}

void keep_order()
{
    CityFlags& flags = this_city::record().flags;
    // The flag is set or cleared each time. It marks an orderly city whose happy and unhappy are
    // level, with shields to spare and food not running short.
    flags.set(CityFlag::MoodOnEdge,
              city_calc.happy == city_calc.unhappy && this_city::spare_shields() > 0 && city_calc.food_surplus >= 0);
    if (this_city::in_disorder()) {
        flags.clear(disorder_flags);
        replan_if_computer();
        if (is_wanted(MessageOption::OrderRestored))
            city_turn_message("RESTORED", false, {});
        redraw_city_on_map();
    }
    // Under Anarchy an orderly city yields no tax either.
    if (this_city::government() != Government::Anarchy)
        this_city::nation().treasury += city_calc.tax;
}

bool has_cause_to_celebrate()
{
    // At least half the citizens, rounded up, must be happy: 3 in a city of 5, 3 in a city of 6.
    // Cities of size 1 and 2 do not celebrate.
    return city_calc.unhappy == 0 && this_city::size() > 2 && city_calc.happy >= (this_city::size() + 1) / 2 &&
           this_city::government() != Government::Anarchy;
}

void start_celebrating()
{
    // Set before the check on messages, so that cities whose news is not shown celebrate as well.
    this_city::record().flags.set(CityFlag::Celebrating);
    if (!city_calc.viewer_city || !is_wanted(MessageOption::Celebration))
        return;
    set_string_slot(1, leader_title(this_city::owner()));
    sounds().play_music_track(MusicTrack::Celebration, true);
    city_turn_picture("WELOVEKING", celebration_picture, false, this_city::owner());
}

void go_on_celebrating()
{
    // Reached from the second turn of celebration on. The city grows by one citizen a turn if food
    // exceeds what is eaten and no improvement is lacking for growth; the food box is not touched.
    if (this_city::government() >= Government::Republic && city_calc.food > this_city::food_needed() &&
        growth_blocker(current_city) == ImprovementId::Nothing) {
        this_city::record().size = saturate_u8(this_city::size() + 1);
        redraw_city_on_map();
    }
}

void stop_celebrating()
{
    this_city::record().flags.clear(CityFlag::Celebrating);
    // The news is held back when riots or Anarchy ended the celebration.
    if (!this_city::in_disorder() && this_city::government() != Government::Anarchy &&
        is_wanted(MessageOption::Celebration)) {
        set_string_slot(1, leader_title(this_city::owner()));
        city_turn_message("WEDONTLOVEKING", false, {});
    }
}

} // namespace

void city_support_step()
{
    // Each success removes a unit, which changes both the upkeep and possibly the unit numbering,
    // so the count is restarted until a whole pass removes nobody.
    while (disband_one_unit()) {
    }
}

void city_order_step()
{
    if (this_city::owner() == barbarians)
        return;
    // Equal numbers of happy and unhappy citizens still count as order.
    if (city_calc.happy < city_calc.unhappy)
        suffer_disorder();
    else
        keep_order();

    if (!has_cause_to_celebrate()) {
        if (this_city::celebrating())
            stop_celebrating();
    } else if (this_city::celebrating()) {
        go_on_celebrating();
    } else {
        start_celebrating();
    }
}

} // namespace qor
