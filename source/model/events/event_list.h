// The list of a scenario's events, and the budget that limits it.
//
// Every event and every text is charged to a pool of fixed size, and overdrawing it is a fatal error. Nothing is given
// back until the list is compacted. An editor can change events freely, provided that it checks `fits_when_compacted`
// before it compacts.
#pragma once

#include "model/events/scenario_event.h"

#include <span>
#include <string_view>

namespace qor {

inline constexpr int event_pool_size = 32752;
inline constexpr int event_record_size = 306;

class ScenarioEvents {
public:
    int size() const { return static_cast<int>(events_.size()); }
    bool empty() const { return events_.empty(); }
    ScenarioEvent& operator[](int position) { return events_[position]; }
    const ScenarioEvent& operator[](int position) const { return events_[position]; }
    auto begin() { return events_.begin(); }
    auto end() { return events_.end(); }
    auto begin() const { return events_.begin(); }
    auto end() const { return events_.end(); }

    /// Appends an empty event. The reference lasts until the list is next added to, erased from or compacted.
    ScenarioEvent& add_event();
    void erase(int position);
    void clear();

    void charge(int bytes);
    int remaining() const { return event_pool_size - used_; }

    /// What the list would cost once compacted.
    int compacted_size() const;
    bool fits_when_compacted() const { return compacted_size() <= event_pool_size; }

private:
    std::vector<ScenarioEvent> events_;
    int used_ = 0;
};

extern ScenarioEvents scenario_events;

/// What a text costs: its length and a terminator, but at least `room`.
int event_text_size(std::string_view text, int room = TextRoom::Exact);

/// Charges the text to `events` and returns the copy to store in one of them.
std::string copy_event_string(std::string_view text, ScenarioEvents& events, int room = TextRoom::Exact);

/// Appends every event of `source`, and charges each text the room of its kind.
void copy_event_list(ScenarioEvents& destination, const ScenarioEvents& source);

/// Afterwards `scenario_events` is charged for just what it holds.
void compact_event_heap();

struct UnitRename {
    std::string old_name;
    std::string new_name;
};

/// Carries new unit-type names into `scenario_events`, and returns how many fields changed. Case is ignored, as the
/// script's reader ignores it. Each field changes once at most, so names can be swapped.
int rename_units_in_events(std::span<const UnitRename> renames);
int rename_unit_in_events(std::string_view old_name, std::string_view new_name);

} // namespace qor
