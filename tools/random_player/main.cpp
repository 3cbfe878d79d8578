// random_player FIRST_SEED [RUNS [INPUTS]]
//
// Prints a line for each run. A single run also prints its inputs, and leaves its last screen in random_player.png.
#include "base/paths.h"
#include "base/strings.h"
#include "random_player/random_player.h"

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    using namespace qor;
    if (argc < 2) {
        fmt::print(stderr, "usage: random_player FIRST_SEED [RUNS [INPUTS]]\n");
        return EXIT_FAILURE;
    }
    const int runs = argc > 2 ? leading_number(argv[2]) : 1;
    RandomRun run{.seed = static_cast<unsigned>(leading_number(argv[1])), .trace = runs == 1};
    if (argc > 3)
        run.inputs = leading_number(argv[3]);
    if (run.trace)
        run.screenshot = join_path(current_folder(), "random_player.png");

    bool failed = false;
    for (int i = 0; i < runs; ++i, ++run.seed) {
        fmt::print("seed {}: ", run.seed);
        std::fflush(stdout); // so that a crash shows its seed
        const RandomRunResult result = play_at_random(run);
        fmt::print("{} inputs, {}\n", result.inputs, result.failure.empty() ? "sound" : result.failure);
        failed = failed || !result.failure.empty();
    }
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
