/*
 * Adds parts to a nation's spaceship, picks what a computer nation should build next and carries
 * out the launch. add_spaceship_part recomputes the statistics after the new part, and a computer
 * nation may then launch at once, while a human's ship waits for the order. The decisions here
 * read spaceship_stats and the stored arrival year, so compute_spaceship_stats must have run for
 * the same nation first.
 */
#include "engine/city/production_change.h"
#include "engine/nation/spaceship.h"
#include "engine/outside/outside.h"
#include "model/cities/city_queries.h"
#include "model/nations/advances.h"
#include "model/nations/humans.h"
#include "model/nations/nation_texts.h"
#include "model/nations/spaceship_state.h"
#include "model/nations/treaties.h"
#include "model/rules/rule_tables.h"

#include <algorithm>

namespace qor {
namespace {

constexpr int refused = -1;
constexpr int nothing_worth_building = -2;

int arrival_year(int nation)
{
    return nations[nation].spaceship_arrival;
}

// At least one of the kinds must have room, or the search after the last attempt would run on past
// them. add_spaceship_part ensures this by refusing complete groups.
int ask_which_part(int nation, std::string_view key, int first_kind, int kinds)
{
    const auto& built = nations[nation].spaceship_parts;
    const auto has_room = [&](int kind) { return built[kind] < ship_part_types[kind].maximum; };
    // Only a text file without the right options uses up the attempts.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::copy_n(built.begin() + first_kind, kinds, number_slots.begin());
        const int kind = first_kind + std::clamp(ask(key), 0, kinds - 1);
        if (has_room(kind))
            return kind;
        set_string_slot_label(0, Label::FirstShipPart + kind);
        tell("NOFURTHER");
    }
    int kind = first_kind;
    while (!has_room(kind))
        ++kind;
    return kind;
}

int pick_part(int nation, int group)
{
    const auto& built = nations[nation].spaceship_parts;
    if (group == ShipGroup::Structure)
        return ShipPart::Structure;
    if (group == ShipGroup::Components) {
        if (is_human(nation))
            return ask_which_part(nation, "COMPONENT", ShipPart::Propulsion, 2);
        // A tie goes to fuel, so from nothing the order is fuel, propulsion, fuel and so on.
        return built[ShipPart::Propulsion] < built[ShipPart::Fuel] ? ShipPart::Propulsion : ShipPart::Fuel;
    }
    if (is_human(nation))
        return ask_which_part(nation, "MODULE", ShipPart::Habitation, 3);
    // The modules are the last kinds, so the range runs to the end of the array. On a tie the
    // first wins: habitation, then life support, then energy.
    return static_cast<int>(std::min_element(built.begin() + ShipPart::Habitation, built.end()) - built.begin());
}

/// A new ship is news that every nation will want to raise with the humans.
void start_spaceship(int nation)
{
    nations[nation].spaceship_flags.set(SpaceshipFlag::Started);
    for (int human = first_nation; human < nation_slots; ++human) {
        // The builder has just been marked as started, so it needs its own test; other humans with
        // a ship of their own are passed over.
        if (is_human(human) && (human == nation || !spaceship_started(human)))
            nations[human].last_contact.fill(0);
    }
}

bool computer_wants_to_launch(int nation)
{
    if (spaceship_stats.success < 40)
        return false;
    if (ship_group_complete(nation, ImprovementId::ShipStructure) &&
        ship_group_complete(nation, ImprovementId::ShipComponent))
        return true;
    // Once a human ship is on its way, the launch is worth it only if this ship arrives before
    // each of them; the same year is too late.
    if (any_human(spaceship_launched))
        return !any_human(
            [&](int human) { return spaceship_launched(human) && arrival_year(human) <= arrival_year(nation); });
    return spaceship_stats.success > 75 || any_human([&](int human) {
               return game.power_rank[human] > game.power_rank[nation] ||
                      (spaceship_started(human) && nations[human].treasury >= 1000);
           });
}

/// How a computer nation takes being overtaken by a human's ship.
void react_to_launch(int computer, int human)
{
    TreatyFlags& word = treaty(computer, human);
    if (game.difficulty >= Difficulty::Harder) {
        if (allied(human, computer)) {
            word.set(TreatyFlag::WarIntent);
        } else {
            word.clear({TreatyFlag::Ceasefire, TreatyFlag::Peace, TreatyFlag::WarIntent});
            word.set({TreatyFlag::TreatyCancelled, TreatyFlag::Aggressor, TreatyFlag::AggressorRecent});
        }
    } else if (game.difficulty >= Difficulty::Normal && nations[human].reputation != 0) {
        word.set(TreatyFlag::WarIntent);
    } else {
        set_treaty_flags(computer, human, TreatyFlag::TalksWanted);
    }
}

// An arrival of 0 counts as no date. Human dates matter even before their launch, since they are
// stored while building. In 2000, an arrival in 2012 is a hurry if the earliest human date is
// 2013, but not if it is 2012.
bool is_in_a_hurry(int nation)
{
    const int arrival = arrival_year(nation);
    return arrival != 0 && arrival - game.year < 15 &&
           !any_human([&](int human) { return arrival_year(human) != 0 && arrival_year(human) <= arrival; });
}

bool knows_how_to_build(int nation, int group)
{
    return knows_advance(nation, improvements[ImprovementId::ShipStructure + group].prereq);
}

bool is_buildable(int nation, int group)
{
    // The first part of a group may be built with no structure to support it; later ones must fit
    // the limit.
    const int built = ship_group_built(nation, group);
    return (built == 0 || built < ship_group_limit(nation, group)) && built < ship_group_maximum(group) &&
           knows_how_to_build(nation, group);
}

bool has_free_places(int nation, int group)
{
    return ship_group_usable(nation, group) < ship_group_limit(nation, group);
}

// Structure gives way when modules or components have supported places to fill. Otherwise the
// requested group stands if it is useful, and if not, others are tried from modules down; a hurry
// rules out components. With 8 structure, nothing else and no hurry, a request for structure
// becomes modules, or components if the modules' advance is lacking. When nothing fits, the
// request comes back unchanged and choose_spaceship_part checks it once more.
int most_useful_group(int nation, int group)
{
    const bool hurry = is_in_a_hurry(nation);
    const auto wanted = [&](int candidate) {
        return (candidate != ShipGroup::Components || !hurry) && has_free_places(nation, candidate);
    };
    const bool enough_structure =
        group == ShipGroup::Structure && (wanted(ShipGroup::Modules) || wanted(ShipGroup::Components));
    if (!enough_structure && wanted(group) && is_buildable(nation, group))
        return group;
    const int last = group == ShipGroup::Structure ? ShipGroup::Components : ShipGroup::Structure;
    for (int candidate = ShipGroup::Modules; candidate >= last; --candidate) {
        if (wanted(candidate) && is_buildable(nation, candidate))
            return candidate;
    }
    return group;
}

// Asks for components when a launched human ship would arrive no later than this one could,
// provided propulsion or fuel has no parts still waiting for structure.
bool needs_more_thrust(int nation)
{
    const auto supported = [&](int kind) {
        return spaceship_part_limit(nation, kind) >= nations[nation].spaceship_parts[kind];
    };
    return any_human([](int human) {
               return spaceship_launched(human) && arrival_year(human) <= spaceship_stats.arrival_estimate;
           }) &&
           ship_group_built(nation, ShipGroup::Components) < ship_group_maximum(ShipGroup::Components) &&
           knows_how_to_build(nation, ShipGroup::Components) &&
           (supported(ShipPart::Propulsion) || supported(ShipPart::Fuel));
}

} // namespace

int add_spaceship_part(int nation, int group)
{
    compute_spaceship_stats(nation, true);
    if (spaceship_launched(nation) || ship_group_complete(nation, ImprovementId::ShipStructure + group))
        return refused;
    const int kind = pick_part(nation, group);
    if (!spaceship_started(nation))
        start_spaceship(nation);
    ++nations[nation].spaceship_parts[kind];
    // The new part changes the success and the arrival year that the launch decision reads.
    compute_spaceship_stats(nation, true);
    if (!is_human(nation) && computer_wants_to_launch(nation))
        launch_spaceship(nation);
    return kind;
}

int choose_spaceship_part(int nation, int group)
{
    compute_spaceship_stats(nation, true);
    if (spaceship_launched(nation))
        return refused;
    group = most_useful_group(nation, group);
    if (group == ShipGroup::Structure && needs_more_thrust(nation))
        return ShipGroup::Components;
    return is_buildable(nation, group) ? group : nothing_worth_building;
}

void launch_spaceship(int nation)
{
    // From here on compute_spaceship_stats leaves the arrival year alone, so it must be up to date
    // by now.
    nations[nation].spaceship_flags.set(SpaceshipFlag::Launched);
    if (game.first_launch_turn < 0)
        game.first_launch_turn = game.turn;
    set_string_slot(0, nation_plural(nation));
    number_slots[0] = arrival_year(nation);

    if (is_human(nation)) {
        for (int computer = first_nation; computer < nation_slots; ++computer) {
            // Only computer nations whose own ship is under way and due later have been overtaken.
            if (!is_human(computer) && spaceship_launched(computer) && arrival_year(computer) > arrival_year(nation))
                react_to_launch(computer, nation);
        }
        return;
    }
    const int city_at_work = current_city; // the launch happens in the middle of that city's turn
    tell("LAUNCHED");
    screens().show_spaceship(-nation);
    rechoose_nation_production(nation, any_body);
    select_city(city_at_work);
}

} // namespace qor
