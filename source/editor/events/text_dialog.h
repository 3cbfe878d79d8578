// The dialog in which the lines of an event's message are typed, and the pool check that every typed text goes through.
#pragma once

#include <string_view>

namespace qor {

/// Edits the `text_lines` of the event at that position of `scenario_events`. OK compacts the list, so references into
/// it do not survive. False after Cancel, which leaves the lines alone.
bool run_text_lines_dialog(int event, std::string_view title);

/// Whether `bytes` fit into the pool of `scenario_events`; when they do not, says so.
bool check_event_room(int bytes);

/// Charges `bytes` to the pool of `scenario_events`; when they do not fit, says so and answers false.
/// Ask for `event_text_size(text, room)`, so that the list can still be compacted afterwards.
bool alloc_event_string(int bytes);

} // namespace qor
