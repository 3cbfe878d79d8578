/*
 * Makes the map either from rows of letters or from wishes handed to the generator. Both ways set
 * the size first and end in `generate_world`, whose argument tells whether the squares are already
 * drawn. The seed is set before either, so that the random numbers start from the plan.
 */
#include "worldgen/world.h"

#include "base/random.h"
#include "base/strings.h"
#include "engine/world/world_generator.h"
#include "model/map/tiles.h"
#include "model/records/tables.h"

namespace qor::worldgen {
namespace {

constexpr int longest_side = 250;
/// In the order of `Terrain`.
constexpr std::string_view terrain_letters = "DPGFHMTISJ.";

// Squares in a row lie two apart in x, so the width is twice the columns: 40 letters make a width
// of 80.
void set_size(int columns, int rows, const PlanLine& line)
{
    if (!is_valid_map_size(2 * columns, rows))
        line.fail("a map cannot have that size");
    world_map.width = wrap_i16(2 * columns);
    world_map.height = wrap_i16(rows);
}

void raise_world(PlanLine line)
{
    // Read in a statement of its own, because the order in which arguments are evaluated is not
    // fixed and the columns stand first in the plan.
    const int columns = line.number(1, longest_side);
    set_size(columns, line.number(1, longest_side), line);
    WorldParams& params = world_params;
    // The five fields follow in this order, each -1, 0 or 1.
    for (int* wish : {&params.land_mass, &params.land_form, &params.temperature, &params.climate, &params.age})
        *wish = line.number(-1, 1);
    generate_world(false);
}

void draw_row(PlanLine line, int y)
{
    const std::string& letters = line.text();
    if (std::ssize(letters) != world_map.width / 2)
        line.fail("the rows differ in length");
    // Odd rows start at 1, which keeps x + y even: row 3 has the squares 1, 3, 5 and so on.
    int x = y % 2;
    for (const char letter : letters) {
        // The letter's place in the list is the terrain's number: "G" is 2. A small letter means
        // the same terrain with a river, so "g" is 2 as well.
        const std::size_t terrain = terrain_letters.find(to_upper(letter));
        if (terrain == terrain_letters.npos)
            line.fail(std::string("no terrain is written ") + letter);
        reset_tile_terrain(x, y, static_cast<int>(terrain));
        set_tile_river(x, y, letter != to_upper(letter));
        set_tile_occupant(x, y, none);
        x += 2;
    }
}

void draw_world(const std::vector<PlanLine>& rows, int seed)
{
    // A copy, because reading its text moves the cursor, and `draw_row` must still find the first
    // row unread.
    PlanLine first = rows.front();
    set_size(static_cast<int>(first.text().size()), static_cast<int>(rows.size()), first);
    game.rule_flags.set(RuleFlag::FlatWorld);
    world_map.flat = 1;
    // The size must be set by now, and the squares can be written only afterwards.
    allocate_map();
    choose_map_seed(seed);
    for (int y = 0; y < world_map.height; ++y)
        draw_row(rows[y], y);
    generate_world(true);
}

} // namespace

void make_world(Plan& plan)
{
    const int seed = plan.take_one("seed").number(1, INT16_MAX);
    srand(seed);
    set_random_seed(seed);
    // Reset before the map is made, since a drawn world adds its own flag to these.
    game.rule_flags = RuleFlag::Standard;
    // Rows win over "generate". If a plan has both, the "generate" line stays untaken and
    // `check_all_taken` reports it.
    if (const std::vector<PlanLine> rows = plan.take_all("row"); !rows.empty())
        draw_world(rows, seed);
    else
        raise_world(plan.take_one("generate"));
}

} // namespace qor::worldgen
