// The sizes of a city's food and shield boxes, and what the units that it supports cost it.
#include "engine/city/calc_steps.h"
#include "engine/city/current_city.h"
#include "model/map/geometry.h"
#include "model/map/tiles.h"
#include "model/units/unit_queries.h"

namespace qor {
namespace {

// Fills the fields of city_calc that hold the current city's box sizes and the upkeep of its
// units. compute_unit_support is the full pass: it sets the box and settler rules for the owner,
// zeroes the counters, then walks the unit table once. A supported unit first loses its two flags
// from the last pass. Unless its role exempts it, it goes on to count_supported_unit, which hands
// out the free places, and an armed one also to count_soldier, which judges unrest.
constexpr int late_game_turn = 200;
constexpr int standard_box_rows = 10;
constexpr int home_fortress_reach = 3;

bool known_by_a_computer(int advance)
{
    for (int nation = first_nation; nation < nation_slots; ++nation) {
        if (!is_human(nation) && knows_advance(nation, advance))
            return true;
    }
    return false;
}

bool was_built(int wonder)
{
    return game.wonder_city[wonder] != wonder_not_built;
}

/// Rows that the computer nations save while a human leads, unless they are ahead in the atomic or the space race.
int catch_up_rows()
{
    if (game.difficulty <= Difficulty::Easy || !is_human(game.nation_by_rank[strongest_rank]))
        return 0;
    int rows = 2;
    if (was_built(WonderId::NuclearWeapons) && known_by_a_computer(AdvanceId::Rockets))
        rows = known_by_a_human(AdvanceId::Rockets) && known_by_a_human(AdvanceId::ChainReactions) ? 1 : 0;
    if (was_built(WonderId::SpaceProgramme) && known_by_a_computer(AdvanceId::OrbitalFlight))
        rows -= known_by_a_human(AdvanceId::OrbitalFlight) ? 1 : 2;
    // The two cuts together can pass zero: 1 row left by the atomic race less 2 for the space race
    // gives -1, which counts as 0.
    return clamp(rows, 0, 2);
}

int box_factor(int nation, int rule_rows, bool late_game)
{
    if (is_human(nation))
        return rule_rows;
    int rows = 13 - game.difficulty + (game.difficulty < Difficulty::Hard) + (game.difficulty == Difficulty::Easiest);
    if (late_game)
        rows -= catch_up_rows();
    if (rule_rows != standard_box_rows) {
        // Scaled rows are rounded up to an even number. With 15 rule rows, 9 becomes 13 and then
        // 14, while 11 becomes 16 and stays.
        rows = rows * rule_rows / standard_box_rows;
        rows += rows & 1;
    }
    return rows;
}

// The air test comes before the home test, so an aircraft outside the air superiority role counts
// even in its own city. Other units are excused at home, in a square with a city, or in a fortress
// near a city of their owner.
bool causes_unrest(const Unit& unit, bool at_home)
{
    const UnitType& type = unit_types[unit.type];
    if (type.domain == Domain::Air)
        return type.role != UnitRole::AirSuperiority;
    if (at_home)
        return false;
    if (!is_on_map(unit.x, unit.y))
        return true;
    return !has_city(tile_improvements(unit.x, unit.y)) && !is_home_fortress(unit.x, unit.y, unit.owner);
}

void count_soldier(Unit& unit)
{
    const bool at_home = unit.x == this_city::record().x && unit.y == this_city::record().y;
    city_calc.units_at_home += at_home;
    if (causes_unrest(unit, at_home)) {
        ++city_calc.aggressive_units;
        unit.flags.set(UnitFlag::Aggressive);
    }
}

} // namespace

bool is_home_fortress(int x, int y, int nation)
{
    if (!has_fortress(tile_improvements(x, y)))
        return false;
    // The reach is inclusive: a city exactly 3 steps away still makes this a home fortress.
    for (int index = 0; index < game.city_count; ++index) {
        const City& city = cities[index];
        if (city.owner == nation && step_distance(x, y, city.x, city.y) <= home_fortress_reach)
            return true;
    }
    return false;
}

void compute_food_rules(int nation)
{
    const bool frugal = nations[nation].government <= Government::Monarchy;
    city_calc.settler_food = frugal ? cosmic.settler_food_low : cosmic.settler_food_high;
    city_calc.food_box_factor = box_factor(nation, cosmic.food_box_rows, game.turn > late_game_turn);
}

int free_units_under(int government)
{
    switch (government) {
    case Government::Anarchy:
    // One free unit for each citizen, so the allowance follows the size of the current city.
    case Government::Starting: return this_city::size();
    case Government::Monarchy: return cosmic.free_units_1;
    case Government::Collective: return cosmic.free_units_2;
    case Government::Theocracy: return cosmic.free_units_3;
    default: return 0;
    }
}

// Returns 0 for a free unit, else the upkeep so far, this unit included. Places go in the order of
// the calls: with 3 free places the fourth unit is the first to cost a shield. A unit that
// Theocracy exempts still uses up a place, because it is counted before the exemption is tested.
int count_supported_unit(int unit, int government)
{
    if (++city_calc.units_counted <= free_units_under(government))
        return 0;
    if (government == Government::Theocracy && type_of(unit).has(UnitAbility::FreeUnderTheocracy))
        return 0;
    units[unit].flags.set(UnitFlag::NeedsSupport);
    return ++city_calc.shield_upkeep;
}

void compute_unit_support()
{
    compute_food_rules(this_city::owner());
    // Turn 200 itself is already late for the shield box; the food box follows from turn 201.
    city_calc.shield_box_factor = box_factor(this_city::owner(), cosmic.shield_box_rows, game.turn >= late_game_turn);
    city_calc.settlers = city_calc.units_counted = city_calc.shield_upkeep = 0;
    city_calc.units_at_home = city_calc.aggressive_units = 0;

    for (int index = 0; index < game.unit_count; ++index) {
        Unit& unit = units[index];
        if (!this_city::supports(unit))
            continue;
        unit.flags.clear({UnitFlag::Aggressive, UnitFlag::NeedsSupport});
        const UnitType& type = unit_types[unit.type];
        // Relies on the order of UnitRole: roles from Diplomacy upward take no free place and cost
        // no shield.
        if (type.role >= UnitRole::Diplomacy)
            continue;
        count_supported_unit(index, this_city::government());
        if (type.attack > 0)
            count_soldier(unit);
        city_calc.settlers += type.role == UnitRole::Settle;
    }
}

} // namespace qor
