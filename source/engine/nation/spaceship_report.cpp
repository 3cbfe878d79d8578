#include "engine/nation/spaceship.h"

#include "base/strings.h"
#include "engine/outside/outside.h"
#include "model/nations/nation_texts.h"
#include "model/nations/spaceship_state.h"
#include "model/records/tables.h"
#include "model/text/labels.h"

#include <fmt/core.h>

namespace qor {
namespace {

void add_figure(Question& report, Label heading, std::string_view figure)
{
    report.add_text_line(fmt::format("^{}: {}", label_text(heading), figure));
}

void add_part_counts(Question& report, int nation)
{
    const auto& built = nations[nation].spaceship_parts;
    bool short_of_structure = false;
    for (int kind = 0; kind < ship_part_count; ++kind)
        short_of_structure = short_of_structure || built[kind] > spaceship_part_limit(nation, kind);
    for (int kind = 0; kind < ship_part_count; ++kind)
        add_figure(report, Label::FirstShipPart + kind,
                   fmt::format("{}{}", built[kind], kind == ShipPart::Structure && short_of_structure ? "*" : ""));
}

void add_statistics(Question& report, int nation)
{
    const SpaceshipStats& stats = spaceship_stats;
    const bool fast = nations[nation].spaceship_flags.has(SpaceshipFlag::FastDrive);
    add_figure(report, Label::Population,
               fmt::format("{}0,000", nations[nation].spaceship_parts[ShipPart::Habitation]));
    add_figure(report, Label::LifeSupport, fmt::format("{}%", stats.life_support));
    add_figure(report, Label::Energy, fmt::format("{}%", stats.energy));
    add_figure(report, Label::Mass,
               fmt::format("{},{}00 {}", stats.mass / 10, stats.mass % 10, label_text(Label::MassUnit)));
    add_figure(report, Label::ShipFuel,
               fmt::format("{}%{}", stats.fuel, fast ? " (" + label_text(Label::ImprovedDrive) + ")" : ""));
    add_figure(report, Label::FlightTime,
               fmt::format("{}.{} {}", stats.flight_time / 10, stats.flight_time % 10, label_text(Label::FlightYears)));
    add_figure(report, Label::ChanceOfSuccess, fmt::format("--- {}% ---", stats.success));
}

std::string flight_status(int nation)
{
    const int arrival = nations[nation].spaceship_arrival;
    if (arrival < game.year)
        return fmt::format("^^--- {}! ---", label_text(Label::Arrived));
    return fmt::format("^^--- {}! {} {}! ---", label_text(Label::Launched), label_text(Label::ArrivesIn), arrival);
}

} // namespace

void show_spaceship_report(int nation, bool may_launch)
{
    compute_spaceship_stats(nation, true);
    set_string_slot(0, to_upper(nation_plural(nation).substr(0, 1)));
    set_string_slot(1, leader_name(nation));
    set_string_slot(2, nation_adjective(nation));
    Question report("SPACESHIP");
    add_part_counts(report, nation);
    add_statistics(report, nation);

    const bool ready = may_launch && is_human(nation) && !spaceship_launched(nation) &&
                       nations[nation].spaceship_colonists > 0 && spaceship_stats.success > 0;
    if (spaceship_launched(nation))
        report.add_text_line(flight_status(nation));
    if (ready)
        report.add_button(label_text(Label::Launch));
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
            list.add_option(nation_plural(nation), nation);
            any = true;
        }
    }
    if (!any)
        return tell("NOSPACESHIPS");
    const int nation = list.with_cancel().ask().option;
    if (nation < first_nation || nation >= nation_slots)
        return;
    if (!screens().show_spaceship(nation == viewing_nation ? nation : -nation))
        show_spaceship_report(nation, is_human(nation));
}

} // namespace qor
