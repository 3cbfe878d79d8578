// The cost of one flood across open country, which a computer nation pays for nearly every unit that it moves.
#include "engine/movement/path_finding.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/rules/rule_tables.h"

#include <benchmark/benchmark.h>

namespace qor {
namespace {

void flood_open_country(benchmark::State& state)
{
    world_map.width = 150;
    world_map.height = 120;
    allocate_map();
    for (const auto [x, y] : all_squares())
        reset_tile_terrain(x, y, Terrain::Plains);
    cosmic.road_multiplier = 3;
    unit_types[UnitTypeId::Militia].domain = Domain::Land;
    terrain_rules[Terrain::Plains].move_cost = 1;

    const int steps = static_cast<int>(state.range(0));
    int y = 60;
    for ([[maybe_unused]] auto round : state) {
        y ^= 2; // a new goal, or the last flood would be reused
        benchmark::DoNotOptimize(path_length(70 - 2 * steps, y, 70, y, false, 999));
    }
}
BENCHMARK(flood_open_country)->Arg(3)->Arg(22)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qor
