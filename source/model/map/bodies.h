// The numbered continents and seas. Land and water are numbered apart, and record k serves both bodies k.
#pragma once

#include <array>
#include <cstdint>

namespace qor {

inline constexpr int map_body_count = 64;

/// Shared by the small lakes and by all bodies for which no number was left.
inline constexpr int overflow_body = 63;

struct MapBody {
    std::int16_t land_tiles = 0;
    std::int16_t site_count = 0; ///< its plains and grassland tiles
    std::int16_t water_tiles = 0;
    std::uint8_t reserved_1 = 0;
    std::array<std::uint8_t, 8> touching_water{}; ///< a bit for each water body that the land borders
    std::uint8_t reserved_2 = 0;

    template <typename Archive>
    void describe(Archive& archive)
    {
        archive(land_tiles, site_count, water_tiles, reserved_1, touching_water, reserved_2);
    }
};

inline std::array<MapBody, map_body_count> map_bodies;

bool bodies_touch(int land_body, int water_body);
void set_bodies_touch(int land_body, int water_body);

/// How many of the land bodies 1..62 border a water body.
int count_touching_bodies(int water_body);

} // namespace qor
