// Named narrowing, for the places where a record's width is part of a rule.
#pragma once

#include <cstdint>

namespace qor {

/// Unlike std::clamp it accepts `low` > `high`, and then gives `high`.
constexpr int clamp(int value, int low, int high)
{
    const int raised = value < low ? low : value;
    return raised > high ? high : raised;
}

constexpr std::int16_t wrap_i16(std::int64_t value)
{
    return static_cast<std::int16_t>(value);
}
constexpr std::uint16_t wrap_u16(std::int64_t value)
{
    return static_cast<std::uint16_t>(value);
}
constexpr std::int8_t wrap_i8(std::int64_t value)
{
    return static_cast<std::int8_t>(value);
}
constexpr std::uint8_t wrap_u8(std::int64_t value)
{
    return static_cast<std::uint8_t>(value);
}

constexpr std::int16_t saturate_i16(int value)
{
    return static_cast<std::int16_t>(clamp(value, INT16_MIN, INT16_MAX));
}
constexpr std::uint8_t saturate_u8(int value)
{
    return static_cast<std::uint8_t>(clamp(value, 0, UINT8_MAX));
}

constexpr int sign(int value)
{
    return (value > 0) - (value < 0);
}

} // namespace qor
