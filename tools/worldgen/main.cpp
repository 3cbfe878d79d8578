/*
 * Turns a plan into a premade world or a scenario, chosen by the ending of the output's name. The
 * rules are started first, because names in the plan are looked up in their tables; then the map
 * is made, and a scenario's nations and cities are put on it. Anything wrong with the plan is
 * thrown as a `PlanError`, which `main` prints after the plan's path.
 */
#include "base/files.h"
#include "base/strings.h"
#include "engine/files/game_file.h"
#include "harness/headless_rules.h"
#include "harness/invariants.h"
#include "model/map/map_block.h"
#include "worldgen/scenario.h"
#include "worldgen/world.h"

#include <fmt/core.h>

#include <cstdlib>

namespace qor::worldgen {
namespace {

bool write_scenario(const std::string& path)
{
    // Checked before writing, so that a broken game never reaches the file. Only the first fault
    // is reported.
    if (const std::vector<std::string> faults = check_invariants(); !faults.empty())
        throw PlanError(faults.front());
    return write_game_file(path, true);
}

bool write_premade_world(const std::string& path)
{
    ByteWriter file;
    write_map_block(file, MapForm::Premade);
    return replace_file(path, file.bytes());
}

void carry_out(const std::string& plan_path, const std::string& output)
{
    const std::optional<std::string> text = read_text_file(plan_path);
    if (!text)
        throw PlanError("cannot be read");
    Plan plan(*text);
    const bool is_scenario = ends_with_ignoring_case(output, ".SCN");

    start_rules();
    make_world(plan);
    if (is_scenario)
        set_up_scenario(plan);
    // Comes before the writing, so a misspelt keyword leaves no output. A "city" line in a plan
    // for a premade world fails here too, since only a scenario takes it.
    plan.check_all_taken();
    if (!(is_scenario ? write_scenario(output) : write_premade_world(output)))
        throw PlanError("cannot write " + output);
}

} // namespace
} // namespace qor::worldgen

int main(int count, char** words)
{
    if (count != 3) {
        fmt::print(stderr, "usage: worldgen PLAN OUTPUT.MP|OUTPUT.SCN   (in a folder that holds the rules)\n");
        return EXIT_FAILURE;
    }
    try {
        qor::worldgen::carry_out(words[1], words[2]);
        return EXIT_SUCCESS;
    } catch (const qor::worldgen::PlanError& error) {
        fmt::print(stderr, "{}: {}\n", words[1], error.what());
        return EXIT_FAILURE;
    }
}
