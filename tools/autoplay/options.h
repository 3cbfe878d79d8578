// Which game to play, and how the command line says so.
#pragma once

#include "base/geometry.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qor::autoplay {

struct Options {
    std::uint32_t seed = 1; ///< of both generators, the map and the human's answers
    Size size{50, 80};      ///< in whole tiles
    int difficulty = 3;
    int nations = 7;
    std::optional<int> turns; ///< otherwise to the end of the game
    bool human = false;
    bool check = false;
    std::string load;
    std::string save;
};

inline constexpr std::string_view usage =
    "usage: autoplay --seed N [--size 50x80] [--difficulty 3] [--nations 7] [--turns T]\n"
    "                [--human] [--check] [--load FILE] [--save FILE]\n"
    "The sides of the map are 20 to 250 and its area 1000 to 10000; difficulty is 0 to 5, nations 2 to 7.\n";

/// Nothing without a seed, or for an unknown option or a value out of range.
std::optional<Options> parse_options(std::span<const std::string_view> arguments);

} // namespace qor::autoplay
