/*
 * Runs the legs of the tour one after another and tells by its exit code whether all of them went
 * well. Each Leg enters itself in a shared map while the program's static objects are built, so
 * main finds the map filled and knows no leg by name. For each one chosen, a new Tour is made
 * whose path prefix joins the output folder and the leg's name, and the leg's function is called
 * with it. The Tour methods here build on the driver's waiting and answering, and all their
 * pictures pass through stop.
 */
#include "base/files.h"
#include "base/paths.h"
#include "base/strings.h"
#include "host/clock.h"
#include "tour/tour.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace qor {
namespace {

constexpr std::string_view usage = "usage: tour OUTDIR [--screen WxH] [--only LEG]\n";

// The map is built on the first call, so a Leg in another file can register whatever the order in
// which files are initialised. It is sorted by name, and so the legs run alphabetically. The keys
// are views and need text that lasts, such as literals.
std::map<std::string_view, const Leg*>& legs()
{
    static std::map<std::string_view, const Leg*> all;
    return all;
}

struct Arguments {
    std::string folder;
    Size screen{1280, 800};
    std::string_view only;
};

std::optional<Arguments> parse(const std::vector<std::string_view>& words)
{
    // One folder and then pairs make an odd number: "out --only map" is three words. An even
    // number, none at all included, is refused before front() could touch an empty list.
    if (words.size() % 2 == 0 || words.front().starts_with('-'))
        return std::nullopt;
    Arguments arguments{join_path(current_folder(), words.front())};
    for (std::size_t at = 1; at < words.size(); at += 2) {
        const std::string_view value = words[at + 1];
        // For "1280x800" the first number is read from the start and the second from just after
        // the x. An unknown option, or a leg that isn't registered, ends in the usage text.
        if (words[at] == "--screen" && value.find('x') != value.npos)
            arguments.screen = {leading_number(value), leading_number(value.substr(value.find('x') + 1))};
        else if (words[at] == "--only" && legs().contains(value))
            arguments.only = value;
        else
            return std::nullopt;
    }
    return arguments;
}

// A DriverFailure ends this leg only: it is printed and turned into false, so that main can go on.
// Other exceptions pass through.
bool travel(const Leg& leg, const Arguments& arguments)
{
    try {
        Tour tour({.screen = arguments.screen}, join_path(arguments.folder, leg.name) + "-");
        leg.visit(tour);
        fmt::print("{}: done\n", leg.name);
        return true;
    } catch (const DriverFailure& failure) {
        fmt::print(stderr, "{}: {}\n", leg.name, failure.what());
        return false;
    }
}

} // namespace

Leg::Leg(std::string_view leg_name, void (*leg_visit)(Tour&)) : name(leg_name), visit(leg_visit)
{
    // Keeps the address, so a Leg must stay in place for as long as the program runs, as a
    // constant at namespace scope does. A second leg of the same name would replace the first.
    legs()[name] = this;
}

void Tour::stop(std::string_view name)
{
    screenshot(fmt::format("{}{}.png", path_prefix_, name));
}

void Tour::stop_at_popup(std::string_view key)
{
    wait_for_popup(key);
    stop(to_lower(key));
}

void Tour::stop_and_answer(std::string_view key)
{
    stop_at_popup(key);
    answer(key);
}

void Tour::stop_and_cancel(std::string_view key)
{
    stop_at_popup(key);
    cancel(key);
}

void Tour::stop_and_type(std::string_view key, std::string_view text)
{
    // The text goes into field 0 before the picture is taken, so the picture shows it.
    fill(key, 0, text);
    stop_and_answer(key);
}

// Expects the times in rising order, as only the next one due is compared. Each call of the
// callback takes at most one picture, numbered from 1.
void Tour::film(std::string_view name, const std::vector<int>& milliseconds, const std::function<void()>& start)
{
    const std::int64_t began = host::clock_reading();
    std::size_t taken = 0;
    // Set before `start`, so that waits inside `start` can take the pictures. It refers to local
    // variables, and is therefore replaced by an empty one before they go out of scope.
    while_waiting([&] {
        if (taken < milliseconds.size() && host::clock_reading() - began >= milliseconds[taken])
            stop(fmt::format("{}-{}", name, ++taken));
    });
    start();
    while_waiting({});
    if (taken < milliseconds.size())
        throw DriverFailure(fmt::format("the {} was over after {} pictures", name, taken));
}

} // namespace qor

int main(int count, char** words)
{
    using namespace qor;

    const std::optional<Arguments> arguments = parse({words + 1, words + count});
    if (!arguments || !make_folder(arguments->folder)) {
        fmt::print(stderr, "{}", usage);
        return EXIT_FAILURE;
    }
    bool all_well = true;
    for (const auto& [name, leg] : legs()) {
        // travel stands before && so that it is called even after an earlier leg has failed. The
        // other way round, the first failure would skip all later legs.
        if (arguments->only.empty() || arguments->only == name)
            all_well = travel(*leg, *arguments) && all_well;
    }
    return all_well ? EXIT_SUCCESS : EXIT_FAILURE;
}
