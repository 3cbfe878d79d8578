// Nation slots, and the one-byte sets of them that the records keep.
#pragma once

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>

namespace qor {

/// Slot 0 is always the barbarians; tribes occupy the slots from `first_nation` up.
inline constexpr int nation_slots = 8;
inline constexpr int barbarians = 0;
inline constexpr int first_nation = 1;

/// "No such nation, city, unit or advance" in every index.
inline constexpr int none = -1;

constexpr bool is_nation_slot(int nation)
{
    return nation >= 0 && nation < nation_slots;
}

class NationSet {
public:
    constexpr NationSet() = default;

    static constexpr NationSet from_bits(unsigned bits)
    {
        NationSet set;
        set.bits_ = static_cast<std::uint8_t>(bits);
        return set;
    }
    static constexpr NationSet all() { return from_bits(0xFF); }
    static constexpr NationSet only(int nation)
    {
        assert(is_nation_slot(nation));
        return from_bits(1U << nation);
    }

    constexpr std::uint8_t bits() const { return bits_; }
    constexpr bool empty() const { return bits_ == 0; }
    constexpr int count() const { return std::popcount(bits_); }

    /// False for `none` and any other number that is no slot.
    constexpr bool has(int nation) const { return is_nation_slot(nation) && (bits_ >> nation & 1) != 0; }
    constexpr bool has_any(NationSet other) const { return (bits_ & other.bits_) != 0; }

    constexpr void set(int nation) { bits_ |= only(nation).bits_; }
    constexpr void set(int nation, bool on) { on ? set(nation) : clear(nation); }
    constexpr void clear(int nation) { *this = without(nation); }
    constexpr NationSet without(int nation) const { return from_bits(bits_ & ~only(nation).bits_); }

    constexpr NationSet& operator|=(NationSet other) { return *this = *this | other; }
    friend constexpr NationSet operator|(NationSet a, NationSet b) { return from_bits(a.bits_ | b.bits_); }
    friend constexpr NationSet operator&(NationSet a, NationSet b) { return from_bits(a.bits_ & b.bits_); }
    friend constexpr bool operator==(NationSet, NationSet) = default;

    template <typename Archive>
    void describe(Archive& archive)
    {
        archive(bits_);
    }

private:
    std::uint8_t bits_ = 0;
};

template <typename Value>
using PerNation = std::array<Value, nation_slots>;

} // namespace qor
