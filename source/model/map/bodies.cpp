/*
 * Records which seas each continent borders, as one bit per water body in the land body's record,
 * so that setting, testing and counting contacts all work on the same shared array.
 */
#include "model/map/bodies.h"

#include "base/resettable.h"
#include "model/support/bits.h"

#include <cassert>

namespace qor {
namespace {

const OnReset reset_bodies{[] { map_bodies = {}; }};

[[maybe_unused]] bool is_body(int body)
{
    return body >= 0 && body < map_body_count;
}

} // namespace

bool bodies_touch(int land_body, int water_body)
{
    assert(is_body(land_body) && is_body(water_body));
    const BitPlace bit = bit_index_and_mask(water_body);
    return (map_bodies[land_body].touching_water[bit.index] & bit.mask) != 0;
}

void set_bodies_touch(int land_body, int water_body)
{
    assert(is_body(land_body) && is_body(water_body));
    const BitPlace bit = bit_index_and_mask(water_body);
    map_bodies[land_body].touching_water[bit.index] |= bit.mask;
}

int count_touching_bodies(int water_body)
{
    int count = 0;
    // Body 0 and `overflow_body` are left out; the latter may stand for several separate bodies,
    // which would count as one.
    for (int land_body = 1; land_body < overflow_body; ++land_body)
        count += bodies_touch(land_body, water_body);
    return count;
}

} // namespace qor
