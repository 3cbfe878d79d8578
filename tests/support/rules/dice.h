// The run-time generator as the rules describe it, written apart from the game's own, to foretell its draws.
#pragma once

#include <cstdint>

namespace qor::test {

class Dice {
public:
    /// As the game's `srand`: only the low 16 bits of the seed count.
    explicit Dice(unsigned seed) : state_(seed & 0xFFFFU) {}

    /// One draw, 0 to 32767, taken mod `n`.
    int below(int n)
    {
        state_ = state_ * 22695477U + 1U;
        return static_cast<int>(state_ >> 16 & 0x7FFFU) % n;
    }

private:
    std::uint32_t state_;
};

} // namespace qor::test
