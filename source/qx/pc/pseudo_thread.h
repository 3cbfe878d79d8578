// Pseudo-threads: callbacks that are posted again and again through a hidden window for as long as they ask for it.
#pragma once

#include <functional>

namespace qor {

inline constexpr int pseudo_thread_slot_count = 8;

/// `step` runs once for each message that a pump dispatches, until it answers false. Answers the slot, from 1, or 0.
int QXStartPseudoThread(std::function<bool()> step);

/// The step that is already posted still runs. Ignores numbers that name no slot.
void QXStopPseudoThread(int slot);

/// Drops every pseudo-thread and destroys their window.
void QXDeletePseudoThreads();

} // namespace qor
