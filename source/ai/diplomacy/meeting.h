// Meetings between the human and a computer nation.
#pragma once

namespace qor {

/// Fills `meeting`.
void evaluate_diplomatic_agenda(int human, int computer);

/// The computer's envoy asks to be heard, once a meeting; true unless refused. `end_meeting` must follow either way.
bool receive_emissary(int human, int computer, int x, int y);
void show_greetings(int human, int computer);
void end_meeting();

/// `asked` when the human called the meeting. The square is (-1, -1) when they do not meet on the map.
int hold_diplomatic_meeting(int human, int computer, int x, int y, bool asked);

} // namespace qor
