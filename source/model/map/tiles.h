// Everything that a rule asks of one tile, or does to it. The square must be on the map unless a comment says
// otherwise.
#pragma once

#include "base/numbers.h"
#include "model/map/world_map.h"
#include "model/rules/rule_ids.h"

namespace qor {

/// How the fields share a tile's bytes.
namespace tile_bits {

inline constexpr int terrain = 0x0F;
inline constexpr int no_special = 0x40;
inline constexpr int river = 0x80;
inline constexpr int territory = 0xE0;
inline constexpr int territory_shift = 5;
inline constexpr int locked = 0x10;
inline constexpr int lock_owner = 0x0F;
inline constexpr int occupant = 0xF0;
inline constexpr int occupant_shift = 4;
inline constexpr int highest_occupant = 8;
inline constexpr int no_occupant = 15;
inline constexpr int site_value = 0x0F;

constexpr void store(std::uint8_t& byte, int mask, int bits)
{
    byte = wrap_u8((byte & ~mask) | (bits & mask));
}

} // namespace tile_bits

inline MapTile& tile_at(int x, int y)
{
    return world_map.tiles[tile_index(x, y)];
}

// The land itself.

inline int tile_terrain(int x, int y)
{
    return tile_at(x, y).terrain & tile_bits::terrain;
}

inline bool is_ocean(int x, int y)
{
    return tile_terrain(x, y) == Terrain::Ocean;
}

/// Keeps the river and the no-special mark.
inline void set_tile_terrain(int x, int y, int terrain)
{
    assert(terrain >= 0 && terrain <= Terrain::Ocean);
    tile_bits::store(tile_at(x, y).terrain, tile_bits::terrain, terrain);
}

/// Drops the river and the no-special mark.
inline void reset_tile_terrain(int x, int y, int terrain)
{
    assert(terrain >= 0 && terrain <= Terrain::Ocean);
    tile_at(x, y).terrain = wrap_u8(terrain);
}

inline bool has_river(int x, int y)
{
    return (tile_at(x, y).terrain & tile_bits::river) != 0;
}

inline void set_tile_river(int x, int y, bool on)
{
    tile_bits::store(tile_at(x, y).terrain, tile_bits::river, on ? tile_bits::river : 0);
}

inline bool is_special_suppressed(int x, int y)
{
    return (tile_at(x, y).terrain & tile_bits::no_special) != 0;
}

inline void set_special_suppressed(int x, int y, bool on)
{
    tile_bits::store(tile_at(x, y).terrain, tile_bits::no_special, on ? tile_bits::no_special : 0);
}

/// Which of its terrain's two special resources the tile has: 1, 2, or 0 for none or off the map.
int special_resource_at(int x, int y);

/// A hut stands until some nation has been there. False off the map.
bool hut_at(int x, int y);

inline int tile_body(int x, int y)
{
    return tile_at(x, y).body;
}

/// -1 on the ocean.
inline int land_body_at(int x, int y)
{
    return is_ocean(x, y) ? -1 : tile_body(x, y);
}

inline void set_tile_body(int x, int y, int body)
{
    tile_at(x, y).body = wrap_u8(body);
}

// What has been built there. The tests on `TileFlags` also serve for what a nation remembers.

inline constexpr TileFlags farmland_flags{TileFlag::Irrigation, TileFlag::Mine};
inline constexpr TileFlags airbase_flags{TileFlag::Fortress, TileFlag::City};

constexpr bool has_farmland(TileFlags improvements)
{
    return improvements.has_all(farmland_flags);
}

constexpr bool has_airbase(TileFlags improvements)
{
    return improvements.has_all(airbase_flags);
}

constexpr bool has_city(TileFlags improvements)
{
    return (improvements & airbase_flags) == TileFlag::City;
}

/// A fortress that is not an airbase.
constexpr bool has_fortress(TileFlags improvements)
{
    return (improvements & airbase_flags) == TileFlag::Fortress;
}

inline TileFlags tile_improvements(int x, int y)
{
    return tile_at(x, y).improvements;
}

/// The bare flag: an airbase also has `City` and `Fortress`, farmland `Irrigation` and `Mine`.
inline bool tile_has(int x, int y, TileFlag flag)
{
    return tile_improvements(x, y).has(flag);
}

inline void set_tile_improvements(int x, int y, TileFlags flags, bool on)
{
    tile_at(x, y).improvements.set(flags, on);
}

/// Pollutes a clean tile, for all nations to see, and counts it.
void pollute_tile(int x, int y);

// What the nations know.

/// The improvements as a nation (1..7) last saw them.
inline TileFlags& tile_memory_at(int x, int y, int nation)
{
    assert(nation >= 1 && nation < known_map_slots);
    return world_map.known[nation][tile_index(x, y)];
}

/// Does nothing for the barbarians, who keep no map.
inline void update_tile_memory(int x, int y, int nation)
{
    if (nation != 0)
        tile_memory_at(x, y, nation) = tile_improvements(x, y);
}

void update_all_tile_memories(int x, int y);

/// A negative nation has seen everything.
inline bool tile_seen_by(int x, int y, int nation)
{
    return nation < 0 || (tile_at(x, y).seen_by & (1 << nation)) != 0;
}

/// Does nothing for a negative nation.
inline void set_tile_seen(int x, int y, int nation, bool on)
{
    if (nation >= 0)
        tile_bits::store(tile_at(x, y).seen_by, 1 << nation, on ? 1 << nation : 0);
}

// Whose it is. Every owner is -1 for nobody.

/// The nation whose units or city last stood here; it stays after they leave.
inline int tile_occupant(int x, int y)
{
    const int occupant = tile_at(x, y).occupant_and_site >> tile_bits::occupant_shift;
    return occupant > tile_bits::highest_occupant ? -1 : occupant;
}

/// Anything outside 0..8 means nobody.
inline void set_tile_occupant(int x, int y, int nation)
{
    const int occupant = nation >= 0 && nation <= tile_bits::highest_occupant ? nation : tile_bits::no_occupant;
    tile_bits::store(tile_at(x, y).occupant_and_site, tile_bits::occupant, occupant << tile_bits::occupant_shift);
}

inline int city_owner_at(int x, int y)
{
    return has_city(tile_improvements(x, y)) ? tile_occupant(x, y) : -1;
}

inline int airbase_occupant_at(int x, int y)
{
    return has_airbase(tile_improvements(x, y)) ? tile_occupant(x, y) : -1;
}

inline int units_owner_at(int x, int y)
{
    return tile_has(x, y, TileFlag::Units) ? tile_occupant(x, y) : -1;
}

inline int city_or_unit_owner_at(int x, int y)
{
    const int city_owner = city_owner_at(x, y);
    return city_owner >= 0 ? city_owner : units_owner_at(x, y);
}

/// The nation (1..7) whose city radius covers the tile; 0 for none.
inline int tile_territory(int x, int y)
{
    return tile_at(x, y).territory >> tile_bits::territory_shift;
}

inline void set_tile_territory(int x, int y, int nation)
{
    tile_bits::store(tile_at(x, y).territory, tile_bits::territory, nation << tile_bits::territory_shift);
}

/// The owner of this land, when `nation` is at peace with it but not its ally.
int peace_territory_owner_at(int x, int y, int nation);

// Its worth as a city site.

/// The bit of a site value that says that no city is near; the bits below it are the site's quality.
inline constexpr int site_clear_of_cities = 8;

inline int tile_site_value(int x, int y)
{
    return tile_at(x, y).occupant_and_site & tile_bits::site_value;
}

inline void set_tile_site_value(int x, int y, int value)
{
    tile_bits::store(tile_at(x, y).occupant_and_site, tile_bits::site_value, value);
}

/// 8..15 for a free site and 0 for no site. Claimed land gives its owner's number, which is below every free site.
int city_site_rating(int x, int y);

// Locks of a network game.

int tile_lock_owner(int x, int y);

/// **True when the tile was locked already**, and so stays as it was.
bool lock_tile(int x, int y, int nation);

/// Only the lock's owner can open it.
void unlock_tile(int x, int y, int nation);

} // namespace qor
