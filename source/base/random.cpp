/*
 * Two linear congruential generators whose unsigned states wrap at 32 bits. They share one struct,
 * so saving, restoring and resetting cover both, but a draw from one never advances the other.
 */
#include "base/random.h"

#include "base/resettable.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace qor {
namespace {

RandomState generators;
const OnReset reset_generators{[] { generators = {}; }};

} // namespace

std::uint32_t set_random_seed(std::uint32_t seed)
{
    return seed == 0 ? 0 : std::exchange(generators.random_seed, seed);
}

double next_random()
{
    generators.random_seed = generators.random_seed * 1664525U + 1013904223U;
    return generators.random_seed / 4294967295.0;
}

int random_range(int a, int b)
{
    const auto [low, high] = std::minmax(a, b);
    // For 1 to 6 the factor is 5.999999, so even a draw of exactly 1.0 truncates to 5 and gives 6,
    // not 7.
    return low + static_cast<int>(next_random() * ((high - low) + 0.999999));
}

int rand()
{
    generators.rand_seed = generators.rand_seed * 22695477U + 1U;
    // Bits 16 to 30 are used, because the low bits of such a generator repeat after short periods.
    return static_cast<int>(generators.rand_seed >> 16) & rand_max;
}

void srand(unsigned seed)
{
    generators.rand_seed = seed & 0xFFFFU;
}

bool one_in(int k)
{
    assert(k != 0);
    return rand() % k == 0;
}

int rand_below_or_zero(int n)
{
    return n > 1 ? rand() % n : 0;
}

RandomState random_state()
{
    return generators;
}

void restore_random_state(RandomState state)
{
    generators = state;
}

} // namespace qor
