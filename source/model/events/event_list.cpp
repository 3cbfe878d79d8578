/*
 * Keeps a scenario's events together with a running charge against a fixed budget. Adding an event
 * or copying a text raises the charge, and erasing does not lower it. Compacting copies everything
 * into a fresh list with a charge of its own, which then replaces the old one. Renaming edits the
 * texts in place.
 */
#include "model/events/event_list.h"

#include "base/resettable.h"
#include "base/strings.h"
#include "model/support/fatal_error.h"

#include <algorithm>
#include <cassert>

namespace qor {

ScenarioEvents scenario_events;

namespace {

const OnReset reset_events{[] { scenario_events.clear(); }};

bool rename_unit(EventText& name, std::span<const UnitRename> renames)
{
    for (const UnitRename& rename : renames) {
        if (name && equals_ignoring_case(*name, rename.old_name)) {
            name = rename.new_name.substr(0, TextRoom::UnitName - 1); // within its room, so it costs nothing
            // Stopping at the first match keeps a swap intact: with A to B and B to A, a field
            // holding A becomes B and is not turned back.
            return true;
        }
    }
    return false;
}

} // namespace

ScenarioEvent& ScenarioEvents::add_event()
{
    // Charged before the list grows. Without texts the pool holds 107 events: 107 × 306 = 32742 of
    // 32752 bytes.
    charge(event_record_size);
    return events_.emplace_back();
}

void ScenarioEvents::erase(int position)
{
    assert(position >= 0 && position < size());
    events_.erase(events_.begin() + position);
}

// Unlike `erase`, this also returns the charge to zero.
void ScenarioEvents::clear()
{
    *this = {};
}

void ScenarioEvents::charge(int bytes)
{
    if (bytes > remaining())
        fatal_error(FatalCode::PoolFull, Module::Events, {}, bytes, remaining());
    used_ += bytes;
}

int ScenarioEvents::compacted_size() const
{
    // Must add up the same costs as `copy_event_list` charges, or `fits_when_compacted` would
    // mislead.
    int bytes = size() * event_record_size;
    for (const ScenarioEvent& event : events_)
        for_each_event_text(event, [&](std::string_view text, int room) { bytes += event_text_size(text, room); });
    return bytes;
}

int event_text_size(std::string_view text, int room)
{
    // With a room of 16, a text of 5 characters costs 16 and one of 20 costs 21.
    return std::max(static_cast<int>(text.size()) + 1, room);
}

std::string copy_event_string(std::string_view text, ScenarioEvents& events, int room)
{
    events.charge(event_text_size(text, room));
    return std::string(text);
}

void copy_event_list(ScenarioEvents& destination, const ScenarioEvents& source)
{
    // Appending to the list being read would invalidate the loop's iterators.
    assert(&destination != &source);
    for (const ScenarioEvent& event : source)
        destination.add_event() = event;
    for (const ScenarioEvent& event : source)
        for_each_event_text(event,
                            [&](std::string_view text, int room) { destination.charge(event_text_size(text, room)); });
}

void compact_event_heap()
{
    ScenarioEvents compacted;
    copy_event_list(compacted, scenario_events);
    // The move brings the new charge along, and leaves earlier references to events invalid.
    scenario_events = std::move(compacted);
}

int rename_units_in_events(std::span<const UnitRename> renames)
{
    int changed = 0;
    for (ScenarioEvent& event : scenario_events) {
        for (EventText* name : {&event.unit_name, &event.move_unit_name, &event.create_unit_name})
            changed += rename_unit(*name, renames) ? 1 : 0;
    }
    return changed;
}

int rename_unit_in_events(std::string_view old_name, std::string_view new_name)
{
    const UnitRename rename{std::string(old_name), std::string(new_name)};
    return rename_units_in_events({&rename, 1});
}

} // namespace qor
