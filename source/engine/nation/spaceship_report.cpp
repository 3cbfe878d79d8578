/*
 * Turns the spaceship figures into lines of text, shows them with an offer to launch, and lists
 * the ships that have been started. A ship chosen from the list goes first to show_spaceship, and
 * the text report stands in when that returns false.
 */
#include "base/strings.h"
#include "engine/nation/spaceship.h"
#include "engine/outside/outside.h"
#include "model/nations/nation_texts.h"
#include "model/nations/spaceship_state.h"
#include "model/records/tables.h"
#include "model/text/labels.h"

#include <fmt/core.h>

namespace qor {
namespace {

std::string figure_line(Label heading, std::string_view figure)
{
    return fmt::format("{}: {}", label_text(heading), figure);
}

// True when some kind has more parts than its limit; the surplus adds mass but does no work.
bool is_short_of_structure(int nation)
{
    for (int kind = 0; kind < ship_part_count; ++kind) {
        if (nations[nation].spaceship_parts[kind] > spaceship_part_limit(nation, kind))
            return true;
    }
    return false;
}

std::string flight_status(int nation)
{
    const int arrival = nations[nation].spaceship_arrival;
    // In the arrival year itself the ship is still reported as on its way.
    if (arrival < game.year)
        return fmt::format("^^--- {}! ---", label_text(Label::Arrived));
    return fmt::format("^^--- {}! {} {}! ---", label_text(Label::Launched), label_text(Label::ArrivesIn), arrival);
}

} // namespace

// Reads spaceship_stats as it stands, so compute_spaceship_stats must have run for the same nation
// first.
std::vector<std::string> spaceship_statistics_lines(int nation)
{
    std::vector<std::string> lines;
    const auto add = [&](Label heading, std::string_view figure) { lines.push_back(figure_line(heading, figure)); };
    const auto& built = nations[nation].spaceship_parts;
    for (int kind = 0; kind < ship_part_count; ++kind) {
        const bool starred = kind == ShipPart::Structure && is_short_of_structure(nation);
        add(Label::FirstShipPart + kind, fmt::format("{}{}", built[kind], starred ? "*" : ""));
    }

    const SpaceshipStats& stats = spaceship_stats;
    const bool fast = nations[nation].spaceship_flags.has(SpaceshipFlag::FastDrive);
    // Each habitation module stands for 10,000 people, written by appending zeros: 3 gives 30,000.
    add(Label::Population, fmt::format("{}0,000", built[ShipPart::Habitation]));
    add(Label::LifeSupport, fmt::format("{}%", stats.life_support));
    add(Label::Energy, fmt::format("{}%", stats.energy));
    // The mass is in hundreds of tonnes: 123 is split into 12 and 3 and reads 12,300.
    add(Label::Mass, fmt::format("{},{}00 {}", stats.mass / 10, stats.mass % 10, label_text(Label::MassUnit)));
    add(Label::ShipFuel, fmt::format("{}%{}", stats.fuel, fast ? " (" + label_text(Label::ImprovedDrive) + ")" : ""));
    add(Label::FlightTime,
        fmt::format("{}.{} {}", stats.flight_time / 10, stats.flight_time % 10, label_text(Label::FlightYears)));
    return lines;
}

void show_spaceship_report(int nation, bool may_launch)
{
    // Must come first: the lines below print its figures, and the test for a launch reads the
    // colonists it stores.
    compute_spaceship_stats(nation, true);
    set_string_slot(0, to_upper(nation_plural(nation).substr(0, 1)));
    set_string_slot(1, leader_name(nation));
    set_string_slot(2, nation_adjective(nation));
    Question report("SPACESHIP");
    for (const std::string& line : spaceship_statistics_lines(nation))
        report.add_text_line("^" + line);
    report.add_text_line("^" +
                         figure_line(Label::ChanceOfSuccess, fmt::format("--- {}% ---", spaceship_stats.success)));

    // A ship that would carry nobody or has no chance of success gets no launch button.
    const bool ready = may_launch && is_human(nation) && !spaceship_launched(nation) &&
                       nations[nation].spaceship_colonists > 0 && spaceship_stats.success > 0;
    if (spaceship_launched(nation))
        report.add_text_line(flight_status(nation));
    if (ready)
        report.add_button(label_text(Label::Launch));
    // Without the extra button the report simply closes; with it, the launch still needs a second
    // answer above 0.
    if (report.ask().extra_button == 0 || !ready)
        return;
    number_slots[0] = spaceship_stats.success;
    if (ask("LAUNCH") > 0)
        launch_spaceship(nation);
}

void list_spaceships()
{
    Question list("SPACESHIPS");
    bool any = false;
    for (int nation = first_nation; nation < nation_slots; ++nation) {
        if (spaceship_started(nation)) {
            // The nation's number is the option's value, so the answer needs no translation from a
            // list position.
            list.add_option(nation_plural(nation), nation);
            any = true;
        }
    }
    if (!any)
        return tell("NOSPACESHIPS");
    const int nation = list.with_cancel().ask().option;
    // An answer that is no nation's number ends here, before it is used as an index.
    if (nation < first_nation || nation >= nation_slots)
        return;
    screens().snapshot_spaceship_parts(nation);
    if (!screens().show_spaceship(nation))
        show_spaceship_report(nation, is_human(nation));
}

} // namespace qor
