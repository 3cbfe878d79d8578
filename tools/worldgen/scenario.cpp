/*
 * Fills the running game from a scenario plan, on a map that is already made. Nations come first,
 * because cities, treaties and units look up their owner among the living ones. Each helper reads
 * its line's fields strictly from left to right, so the order of its statements is the order of
 * fields in the plan. Lists of any length, such as advances or improvements, therefore stand at
 * the end of a line. The city totals are computed last, when everything that bears on them is in
 * place.
 */
#include "worldgen/scenario.h"

#include "engine/city/city_calc.h"
#include "engine/city/city_lifecycle.h"
#include "engine/nation/nation_lifecycle.h"
#include "engine/research/research.h"
#include "engine/units/unit_lifecycle.h"
#include "model/calendar.h"
#include "model/cities/city_queries.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/nations/advances.h"
#include "model/nations/treaties.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"

namespace qor::worldgen {
namespace {

constexpr int largest_city = 20;
constexpr int most_gold = 30'000;
constexpr int major_objective_points = 3;
constexpr int suggested_difficulty = 1;

int read_tribe(PlanLine& line)
{
    return line.row_of(tribes, [](const Tribe& tribe) { return tribe.plural; });
}

int read_nation(PlanLine& line)
{
    const int tribe = read_tribe(line);
    // A tribe's colour is also its slot among the nations. Tribes can share a colour, so a living
    // nation in the slot is not enough: it must be this very tribe.
    const int slot = tribes[tribe].colour;
    if (!is_alive(slot) || nations[slot].tribe != tribe)
        line.fail("that tribe is not among the nations");
    return slot;
}

// Grants the prerequisites before the advance itself, down to those that have none, which a
// negative number marks. What is already known ends the descent, so a prerequisite shared by two
// advances is granted and counted once.
void teach(int nation, int advance)
{
    if (advance < 0 || knows_advance(nation, advance))
        return;
    teach(nation, advances[advance].prereq1);
    teach(nation, advances[advance].prereq2);
    grant_advance(nation, advance, source_research);
    ++nations[nation].advance_count;
}

void add_nation(PlanLine& line)
{
    const int slot = tribes[read_tribe(line)].colour;
    if (is_alive(slot))
        line.fail("another nation has that tribe's colour");
    game.alive_mask.set(slot);
    Nation& nation = nations[slot];
    nation.government = wrap_u8(line.row_of(government_names, [](int name) { return name; }));
    nation.treasury = line.number(0, most_gold);
    nation.tax_rate = nation.science_rate = full_rate / 2;
    while (line.has_more())
        teach(slot, line.row_of(advances));
}

/// No nation is alive while the records are readied, so that none is given a start square and settlers.
void add_nations(std::vector<PlanLine> lines)
{
    // Copies each line, since reading the tribe moves the line's cursor. `add_nation` must find
    // the original still at its first field.
    for (PlanLine line : lines) {
        const int tribe = read_tribe(line);
        preset_tribe[tribes[tribe].colour] = tribe;
    }
    game.alive_mask = NationSet::only(barbarians);
    game.difficulty = suggested_difficulty;
    game.rule_flags.set(RuleFlag::NoRebirth);
    if (!init_new_world())
        throw PlanError("the world cannot be set up");
    for (PlanLine& line : lines)
        add_nation(line);
    // Taken once all nations are in, so that it holds every one of them.
    game.ever_alive_mask = game.alive_mask;
    // The player's own nation is not an opponent, and neither are the barbarians: five nations in
    // the plan make four opponents.
    game.opponents = wrap_u8(game.alive_mask.without(barbarians).count() - 1);
}

/// The grassland and plains next to a city are irrigated and have roads.
void till_fields(Point city)
{
    for (const auto [x, y, direction] : neighbours(city.x, city.y)) {
        if (tile_terrain(x, y) == Terrain::Grassland || tile_terrain(x, y) == Terrain::Plains)
            set_tile_improvements(x, y, {TileFlag::Road, TileFlag::Irrigation}, true);
    }
}

void add_city(PlanLine& line)
{
    const std::string name = line.text();
    const int owner = read_nation(line);
    const Point at = line.square();
    // The sea is ruled out before anything is created. Both refusals end in the same message, and
    // the city's record is touched only after them.
    const int index = is_ocean(at.x, at.y) ? none : create_city(at.x, at.y, owner);
    if (index == none)
        line.fail("no city can stand there");
    City& city = cities[index];
    city.name = name;
    city.size = wrap_u8(line.number(1, largest_city));
    // 0 marks nothing, 1 and 2 make an objective, and 3 makes a major one.
    if (const int points = line.number(0, major_objective_points); points > 0)
        city.flags.set(points == major_objective_points ? CityFlag::MajorObjective : CityFlag::Objective);
    while (line.has_more())
        set_city_improvement(index, line.row_of(improvements), true);
    till_fields(at);
}

// Moves one square, diagonally until one coordinate agrees and then straight. A straight step is 2
// because neighbours in a row or column lie two apart, and so x + y stays even. From (4, 4) to (7,
// 5) it goes to (5, 5) and then (7, 5). On squares with an even x + y the remaining distance in a
// straight line is even too, so the goal is never overstepped.
Point step_towards(Point from, Point to)
{
    const Point way = to - from;
    if (way.x == 0)
        return from + Point{0, way.y > 0 ? 2 : -2};
    if (way.y == 0)
        return from + Point{way.x > 0 ? 2 : -2, 0};
    return from + Point{way.x > 0 ? 1 : -1, way.y > 0 ? 1 : -1};
}

// Joins the squares in the order given, each goal being the start of the next stretch. The first
// square gets no road of its own, and a goal that repeats the current square adds nothing.
void add_road(PlanLine& line)
{
    Point at = line.square();
    while (line.has_more()) {
        for (const Point goal = line.square(); at != goal;) {
            at = step_towards(at, goal);
            // The path may cross the sea, but no road is laid there.
            set_tile_improvements(at.x, at.y, TileFlag::Road, !is_ocean(at.x, at.y));
        }
    }
}

void add_units(PlanLine& line, bool fortified)
{
    const int owner = read_nation(line);
    const Point at = line.square();
    // One unit for each field, all on the same square, so a type is repeated to get several of it.
    while (line.has_more()) {
        const int unit = create_unit(line.row_of(unit_types), owner, at.x, at.y);
        if (unit == none)
            line.fail("there are too many units");
        if (fortified)
            units[unit].orders = UnitOrder::Fortified;
    }
}

void add_treaty(PlanLine& line, TreatyFlag state)
{
    const int nation = read_nation(line);
    const int other = read_nation(line);
    // Written for both sides, so that the two nations agree on their state. It replaces what was
    // there: as war lines are read before peace lines, a pair named in both is at peace.
    treaty(nation, other) = treaty(other, nation) = TreatyFlags{TreatyFlag::Contact, state};
}

/// Everyone knows the land and the cities, but not where the armies are.
void share_the_map()
{
    for (int nation = first_nation; nation < nation_slots; ++nation) {
        for (const auto [x, y] : all_squares()) {
            set_tile_seen(x, y, nation, true);
            update_tile_memory(x, y, nation);
        }
        for (int city = 0; city < game.city_count; ++city)
            reveal_city(city, nation);
    }
}

/// The reports show the totals that the city computation last stored, and before the first turn no city has had one:
/// the file carries them as a game saved by the program would. Run once the units are in place, as they cost upkeep.
void compute_cities()
{
    for (int city = 0; city < game.city_count; ++city) {
        // The computation is given no city and works on the selected one, so the selection must
        // come first.
        select_city(city);
        recalc_city(true);
    }
}

void set_calendar(PlanLine line)
{
    scenario.start_year = wrap_i16(line.number(-4000, 2000));
    scenario.year_increment = wrap_i16(line.number(1, 100));
    scenario.last_turn = wrap_i16(line.number(0, 1000));
    game.turn = 1;
    game.year = wrap_i16(turn_to_year(game.turn));
}

void set_objectives(PlanLine line)
{
    // The first field names the nation to be played. It becomes the viewing, the moving and the
    // only human one.
    viewing_nation = read_nation(line);
    scenario.special_nation = wrap_i16(viewing_nation);
    game.player_nation = game.moving_nation = wrap_i8(viewing_nation);
    game.human_mask = NationSet::only(viewing_nation);
    scenario.flags.set(ScenarioFlag::Objectives);
    // Every entry needs its own field; a line with too few fails as a missing field.
    for (std::int16_t& points : scenario.objectives)
        points = wrap_i16(line.number(0, max_cities));
}

} // namespace

void set_up_scenario(Plan& plan)
{
    add_nations(plan.take_all("nation"));
    for (PlanLine& line : plan.take_all("city"))
        add_city(line);
    for (PlanLine& line : plan.take_all("road"))
        add_road(line);
    for (PlanLine& line : plan.take_all("war"))
        add_treaty(line, TreatyFlag::War);
    for (PlanLine& line : plan.take_all("peace"))
        add_treaty(line, TreatyFlag::Peace);
    for (PlanLine& line : plan.take_all("army"))
        add_units(line, false);
    for (PlanLine& line : plan.take_all("garrison"))
        add_units(line, true);
    // Runs after the cities and roads are placed, so that they are part of what each nation
    // remembers.
    share_the_map();

    game.game_flags.set(GameFlag::Scenario);
    scenario.name = plan.take_one("name").text();
    set_calendar(plan.take_one("calendar"));
    set_objectives(plan.take_one("objectives"));
    compute_cities();

    // The map opens on the first army, whose picture also heads the introduction.
    game.active_unit = game.unit_count > 0 ? 0 : none;
    cursor_x = units[0].x;
    cursor_y = units[0].y;
}

} // namespace qor::worldgen
