// The library's own pseudo-random generator, with four saved states ("streams") to switch between. The game's rules
// draw from base/random.h instead.
#pragma once

#include <cstdint>

namespace qor {

inline constexpr int no_random_stream = -1;

/// 0 to n - 1. With n = 0 the answer is 0 and nothing is drawn.
int QXRandom(std::uint16_t n);

/// `low` to `high`, both included; `low` when the range is empty.
int QXRandomRange(int low, int high);

void QXSetRandomSeed(std::uint32_t seed);
std::uint32_t QXGetRandomSeed();
void QXSeedRandomFromClock();

/// Takes a stream for the rest of the run and selects it, starting from state 0. When all four are taken the answer is
/// `no_random_stream` and none is selected.
int QXNewRandomStream();

/// Saves the state into the selected stream and loads that of `stream`. Numbers that name no stream are ignored.
void QXSelectRandomStream(int stream);

/// Does nothing while no stream is selected.
void QXSetStreamSeed(std::uint32_t seed);

} // namespace qor
