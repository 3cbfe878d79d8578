/*
 * Checks how the scenario event list spends its memory pool and how it renames units. A copied
 * text first takes its exact length; compacting then charges the live records and their texts
 * afresh. The tests share the global scenario_events, so they begin by clearing it.
 */
#include "model/events/event_list.h"
#include "model/support/fatal_error.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(EventList, CompactingChargesJustTheLiveRecordsAndTheRoomOfTheirTexts)
{
    scenario_events.clear();
    scenario_events.add_event().unit_name = copy_event_string("Spy", scenario_events);
    ScenarioEvent& second = scenario_events.add_event();
    second.reserved_nation_name = "Maya";
    second.text_lines = {"Hail"};
    EXPECT_EQ(scenario_events.remaining(), 32752 - 612 - 4);

    compact_event_heap();
    // Compacting charges 15 bytes for the unit name instead of the 4 it was copied with, 24 for
    // the nation name, and 5 for Hail with its closing zero.
    EXPECT_EQ(scenario_events.remaining(), 32752 - 612 - 15 - 24 - 5);
    scenario_events.erase(0);
    compact_event_heap();
    EXPECT_EQ(scenario_events.remaining(), 32752 - 306 - 24 - 5);
}

TEST(EventList, OverdrawingThePoolIsFatalAndCanBeForeseen)
{
    scenario_events.clear();
    for (int event = 0; event < 107; ++event) // leaves 10 bytes
        scenario_events.add_event();
    EXPECT_TRUE(scenario_events.fits_when_compacted());
    // The copy fits in the 10 bytes left, but the compacted name would need 15.
    scenario_events[0].unit_name = copy_event_string("Spy", scenario_events);
    EXPECT_FALSE(scenario_events.fits_when_compacted());
    const FatalErrorTrap trap;
    EXPECT_THROW(compact_event_heap(), FatalError);
    EXPECT_THROW(scenario_events.add_event(), FatalError);
}

TEST(EventList, RenamingIgnoresCaseAndCanSwapNames)
{
    scenario_events.clear();
    ScenarioEvent& event = scenario_events.add_event();
    event.unit_name = "SPY";
    event.move_unit_name = "Envoy";
    event.city_name = "Spy";
    const UnitRename swap[]{{"Spy", "Envoy"}, {"Envoy", "Spy"}};
    // Both pairs apply in one pass, so Spy becomes Envoy without being turned back.
    EXPECT_EQ(rename_units_in_events(swap), 2);
    EXPECT_EQ(event.unit_name, "Envoy");
    EXPECT_EQ(rename_unit_in_events("spy", "Master of Whispers"), 1);
    // The new name is cut to 14 characters.
    EXPECT_EQ(event.move_unit_name, "Master of Whis");
    EXPECT_EQ(event.city_name, "Spy");
}

} // namespace
} // namespace qor
