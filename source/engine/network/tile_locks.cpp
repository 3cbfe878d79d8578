/*
 * Lets nations hold squares of the map, or ask for exclusive play. Each nation has one record in
 * tile_locks, while the tiles carry marks of their own; acquiring stores the record and then marks
 * the tiles, and releasing undoes both. Exclusive play stays pending until no other nation holds a
 * lock, and only then is it announced as granted.
 */
#include "engine/network/tile_locks.h"

#include "base/resettable.h"
#include "engine/network/net_hooks.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"

#include <vector>

namespace qor {

PerNation<TileLock> tile_locks;
int exclusive_holder = none;
bool exclusive_pending = false;

namespace {

const OnReset reset_locks{[] {
    tile_locks = {};
    exclusive_holder = none;
    exclusive_pending = false;
}};

constexpr int area_squares = 25;
constexpr int exclusive_play_granted = 0x4104;
constexpr int exclusive_play_ended = 0xC110;

// Squares off the map are left out, and without a first square on the map there is no area either.
std::vector<Point> squares_of(const TileLock& lock)
{
    std::vector<Point> squares;
    if (is_on_map(lock.second.x, lock.second.y))
        squares.push_back(lock.second);
    if (!is_on_map(lock.first.x, lock.first.y))
        return squares;
    squares.push_back(lock.first);
    if (lock.flags.has(TileLockFlag::Area)) {
        for (const NearSquare square : radius_squares(lock.first.x, lock.first.y, 0, area_squares))
            squares.push_back({square.x, square.y});
    }
    return squares;
}

void update_exclusive_state()
{
    if (!exclusive_pending)
        return;
    for (int nation = 0; nation < nation_slots; ++nation) {
        if (nation != exclusive_holder && tile_locks[nation].flags.has(TileLockFlag::Held))
            return;
    }
    // Cleared so that the grant is announced only once.
    exclusive_pending = false;
    send_net_message(exclusive_play_granted, exclusive_holder);
}

} // namespace

// Forgets the record only; the marks on the tiles stay.
void clear_tile_lock(int nation)
{
    tile_locks[nation] = {};
}

void clear_tile_locks()
{
    tile_locks = {};
    for (MapTile& tile : world_map.tiles)
        tile_bits::store(tile.territory, tile_bits::locked | tile_bits::lock_owner, 0);
}

// Returns true when refused. A city number of 0 or more replaces x and y with the city's square.
bool acquire_tile_lock(int nation, int x, int y, int city, int x2, int y2, Flags<TileLockFlag> flags)
{
    clear_tile_lock(nation);
    if (exclusive_holder != none && exclusive_holder != nation)
        return true;
    if (flags.has(TileLockFlag::Exclusive)) {
        exclusive_holder = nation;
        exclusive_pending = true;
    }
    const Point first = city >= 0 ? Point{cities[city].x, cities[city].y} : Point{x, y};
    // The record must exist before the tiles are locked: if one fails, release_tile_lock uses it
    // to give back those already taken.
    tile_locks[nation] = {flags | TileLockFlag::Held, first, {x2, y2}};

    for (const Point square : squares_of(tile_locks[nation])) {
        if (tile_lock_owner(square.x, square.y) != nation && lock_tile(square.x, square.y, nation)) {
            release_tile_lock(nation);
            return true;
        }
    }
    update_exclusive_state();
    return false;
}

void release_tile_lock(int nation)
{
    const TileLock lock = tile_locks[nation];
    if (!lock.flags.has(TileLockFlag::Held))
        return;
    if (lock.flags.has(TileLockFlag::ReleaseAll)) {
        for (const Point square : all_squares())
            unlock_tile(square.x, square.y, nation);
    } else {
        for (const Point square : squares_of(lock))
            unlock_tile(square.x, square.y, nation);
    }
    clear_tile_lock(nation);

    if (nation == exclusive_holder) {
        exclusive_holder = none;
        exclusive_pending = false;
        send_net_message(exclusive_play_ended, nation);
    }
    // This release may be the one that a pending exclusive play was waiting for.
    update_exclusive_state();
}

} // namespace qor
