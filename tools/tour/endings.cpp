// The opening movie, the spaceship from its first girder to its flight, and the four endings.
#include "engine/outside/screens.h"
#include "host/clock.h"
#include "model/records/tables.h"
#include "qx/pc/windows/window.h"
#include "tour/tour.h"

#include <fmt/core.h>

namespace qor {
namespace {

using host::Key;

void visit_opening(Tour& tour)
{
    tour.wait(3000);
    tour.stop("day");
    tour.wait(9000);
    tour.stop("title");
    tour.wait_for_popup("MAINMENU");
    tour.stop("menu");
}

void visit_spaceship(Tour& tour)
{
    tour.start_new_game();
    Nation& nation = nations[viewing_nation];
    nation.spaceship_flags.set(SpaceshipFlag::Started);
    nation.spaceship_parts = {9, 3, 3, 2, 1, 1};
    tour.invoke([] { screens().show_new_spaceship_parts(viewing_nation); });
    tour.wait(6000);
    tour.stop("begun");
    tour.press(Key::Escape);

    nation.spaceship_parts = {39, 8, 8, 4, 4, 4};
    tour.command(Command::Spaceships);
    tour.answer("SPACESHIPS", viewing_nation);
    tour.press(Key::Space);
    tour.stop("complete");
    tour.click(QXScreenRect().centre() + Point{270, 195});
    tour.wait(2500);
    tour.stop("launch");
    tour.wait(8000);
    tour.stop("flight");
    tour.press(Key::Escape);
    tour.stop("left");
}

/// These screens take no input for long stretches, so they are photographed from within their waits.
void watch(Tour& tour, std::string_view name, std::vector<int> seconds, std::function<void()> screen)
{
    const std::int64_t start = host::clock_reading();
    std::size_t taken = 0;
    bool over = false;
    const auto photograph_if_due = [&] {
        if (taken < seconds.size() && host::clock_reading() - start >= seconds[taken] * 1000)
            tour.stop(fmt::format("{}-{}", name, ++taken));
    };
    tour.while_waiting(photograph_if_due);
    tour.invoke([&] {
        screen();
        over = true;
    });
    tour.wait_until("the screen's end", [&] {
        photograph_if_due();
        if (taken == seconds.size() && !over)
            tour.press(Key::Escape);
        return over;
    });
    tour.while_waiting({});
}

void visit_endings(Tour& tour)
{
    tour.start_new_game();
    const int rival = viewing_nation % 7 + 1;
    for (const int nation : {viewing_nation, rival}) {
        nations[nation].spaceship_colonists = 4;
        nations[nation].spaceship_launch_year = 1994;
        nations[nation].spaceship_arrival = 2009;
    }
    destroyed_nations.count = 1;
    destroyed_nations.destroyer[0] = static_cast<std::int8_t>(viewing_nation);
    destroyed_nations.turn[0] = 130;
    destroyed_nations.portrait[0] = 3;
    destroyed_nations.name[0] = "Nubians";

    watch(tour, "loser", {9, 29}, [] { screens().show_loser_screen(viewing_nation); });
    watch(tour, "arrival", {3, 37}, [] { screens().show_spaceship_arrival(viewing_nation); });
    watch(tour, "beaten", {9}, [=] { screens().show_spaceship_arrival(-rival); });
    watch(tour, "conquest", {1, 4, 8, 12}, [] { screens().show_slam_screen(viewing_nation); });
    tour.stop("map-afterwards");
}

const Leg opening_leg{"opening", visit_opening};
const Leg spaceship_leg{"spaceship", visit_spaceship};
const Leg endings_leg{"endings", visit_endings};

} // namespace
} // namespace qor
