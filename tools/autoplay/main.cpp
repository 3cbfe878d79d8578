// Plays one game without a display and prints a line of JSON about it. Problems go to the error stream.
#include "autoplay/autoplay.h"
#include "base/files.h"

#include <fmt/core.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    using namespace qor;
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const std::optional<autoplay::Options> options = autoplay::parse_options(arguments);
    if (!options) {
        fmt::print(stderr, "{}", autoplay::usage);
        return EXIT_FAILURE;
    }
    if (!is_file("RULES.TXT")) {
        fmt::print(stderr, "autoplay: run it in the game folder\n");
        return EXIT_FAILURE;
    }

    const autoplay::Report report = autoplay::play(*options);
    for (const std::string& problem : report.problems)
        fmt::print(stderr, "autoplay: {}\n", problem);
    if (report.outcome != autoplay::Outcome::FileRefused)
        fmt::print("{}\n", autoplay::to_json(report));
    return static_cast<int>(report.outcome);
}
