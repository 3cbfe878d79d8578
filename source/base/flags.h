// A set of the bits that one enum names, as wide as the enum itself.
#pragma once

#include <initializer_list>
#include <type_traits>

namespace qor {

template <typename Enum>
class Flags {
public:
    using Bits = std::underlying_type_t<Enum>;

    constexpr Flags() = default;
    constexpr Flags(Enum flag) : bits_(static_cast<Bits>(flag)) {}
    constexpr Flags(std::initializer_list<Enum> flags)
    {
        for (const Enum flag : flags)
            set(flag);
    }

    /// For files and formulas that need the number; rules use the names.
    static constexpr Flags from_bits(Bits bits) { return Flags(static_cast<Enum>(bits)); }
    constexpr Bits bits() const { return bits_; }

    constexpr bool has(Enum flag) const { return has_any(flag); }
    constexpr bool has_any(Flags flags) const { return (bits_ & flags.bits_) != 0; }
    constexpr bool has_all(Flags flags) const { return (bits_ & flags.bits_) == flags.bits_; }
    constexpr bool empty() const { return bits_ == 0; }

    constexpr void set(Flags flags) { bits_ |= flags.bits_; }
    constexpr void set(Flags flags, bool on) { on ? set(flags) : clear(flags); }
    constexpr void clear(Flags flags) { bits_ &= static_cast<Bits>(~flags.bits_); }
    constexpr void toggle(Flags flags) { bits_ ^= flags.bits_; }

    friend constexpr Flags operator|(Flags a, Flags b) { return from_bits(static_cast<Bits>(a.bits_ | b.bits_)); }
    friend constexpr Flags operator&(Flags a, Flags b) { return from_bits(static_cast<Bits>(a.bits_ & b.bits_)); }
    friend constexpr bool operator==(Flags, Flags) = default;

private:
    Bits bits_ = 0;
};

} // namespace qor
