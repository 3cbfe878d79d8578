// The two random generators. Each rule draws from a fixed one of them, in a fixed order, so a seeded game repeats.
#pragma once

#include <cstdint>

namespace qor {

/// Replaces the shared generator's state and returns the previous one. Seed 0 changes nothing and returns 0.
std::uint32_t set_random_seed(std::uint32_t seed);

/// From the shared generator: 0 to 1, both included.
double next_random();

/// From the shared generator: between `a` and `b` in either order, both included. Always draws once.
int random_range(int a, int b);

inline constexpr int rand_max = 32767;

/// The second generator, 0 to `rand_max`. It hides the C library's, whose sequence differs between machines.
int rand();

/// Only the low 16 bits count.
void srand(unsigned seed);

/// One draw of `rand()`: true with a chance of 1 in `k`.
bool one_in(int k);

/// `rand()` mod `n`; for `n` of 1 or less, 0 without drawing.
int rand_below_or_zero(int n);

/// Both generators' states, for work that must leave the game's sequence as it found it.
struct RandomState {
    std::uint32_t random_seed = 0x00BC6840;
    std::uint32_t rand_seed = 1;

    friend bool operator==(RandomState, RandomState) = default;
};

RandomState random_state();
void restore_random_state(RandomState state);

} // namespace qor
