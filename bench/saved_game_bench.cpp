// The cost of saving and loading the largest game. Each should take under 10 ms, apart from flushing the disk and
// reloading the art.
#include "engine/files/game_file.h"
#include "harness/headless_rules.h"
#include "harness/sample_game.h"
#include "model/records/tables.h"
#include "support/files/temp_folder.h"

#include <benchmark/benchmark.h>

namespace qor {
namespace {

struct LargestGame {
    test::GameFolder folder;
    std::string path = folder.path("LARGEST.SAV");

    LargestGame()
    {
        start_rules();
        make_sample_game({.width = 200, .height = 100, .cities = max_cities, .units = max_units, .events = 80});
    }
};

/// Read the CPU column: the other one includes waiting for the disk.
void save_largest_game(benchmark::State& state)
{
    const LargestGame largest;
    for ([[maybe_unused]] auto pass : state) {
        if (!write_game_file(largest.path, false))
            state.SkipWithError("the game was not saved");
    }
}
BENCHMARK(save_largest_game)->Unit(benchmark::kMillisecond);

/// Includes reading the labels and the rules again.
void load_largest_game(benchmark::State& state)
{
    const LargestGame largest;
    const bool saved = write_game_file(largest.path, false);
    for ([[maybe_unused]] auto pass : state) {
        if (!saved || read_game_file(largest.path) != LoadResult::Loaded)
            state.SkipWithError("the game was not loaded");
    }
}
BENCHMARK(load_largest_game)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qor
