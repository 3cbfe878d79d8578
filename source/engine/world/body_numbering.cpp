// Finding the connected stretches of land and of water.
#include "engine/outside/message_loop.h"
#include "engine/world/map_survey.h"
#include "model/map/bodies.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"

#include <algorithm>

namespace qor {
namespace {

constexpr int largest_lake = 8;
/// A sea found after the numbers ran out is not given a number that has come free unless it is larger than this.
constexpr int largest_minor_sea = 16;

/// Numbers the bodies of one kind. Labels are provisional numbers, of which there may be any amount.
class BodyNumbering {
public:
    explicit BodyNumbering(bool water)
        : water_(water), labels_(world_map.tiles.size()), sizes_(world_map.tiles.size() + map_body_count + 1)
    {
    }

    /// False when some body got no number of its own.
    bool run()
    {
        label_tiles();
        for (int label = 1; water_ && label < overflow_body; ++label) {
            if (sizes_[label] > 0 && sizes_[label] <= largest_lake)
                absorb(overflow_body, label);
        }
        const bool all_numbered = store_numbers();
        for (int body = 0; body < map_body_count; ++body)
            (water_ ? map_bodies[body].water_tiles : map_bodies[body].land_tiles) = wrap_i16(sizes_[body]);
        return all_numbered;
    }

private:
    int free_label() const { return static_cast<int>(std::find(sizes_.begin() + 1, sizes_.end(), 0) - sizes_.begin()); }

    void absorb(int kept, int dropped)
    {
        sizes_[kept] += sizes_[dropped];
        sizes_[dropped] = 0;
        std::replace(labels_.begin(), labels_.end(), dropped, kept);
    }

    /// `label` is that of the tile before, or 0.
    int label_tile(int x, int y, int label)
    {
        for (const int direction : {Direction::NorthWest, Direction::North, Direction::NorthEast}) {
            const Point above = step_from(x, y, direction);
            const int found = is_on_map(above.x, above.y) ? labels_[tile_index(above.x, above.y)] : 0;
            if (found == 0)
                continue;
            if (label != 0 && label != found)
                absorb(std::min(label, found), std::max(label, found));
            label = label == 0 ? found : std::min(label, found);
        }
        if (label == 0)
            label = free_label();
        labels_[tile_index(x, y)] = label;
        ++sizes_[label];
        return label;
    }

    void label_tiles()
    {
        int label = 0;
        for (int y = 0; y < world_map.height; ++y) {
            if (is_flat_world())
                label = 0;
            for (int x = y & 1; x < world_map.width; x += 2)
                label = is_ocean(x, y) == water_ ? label_tile(x, y, label) : 0;
            message_loop().pump_media();
        }
    }

    bool store_numbers()
    {
        bool all_numbered = true;
        for (const auto [x, y] : all_squares()) {
            int label = labels_[tile_index(x, y)];
            if (label > overflow_body) {
                const int number = free_label();
                if (number <= overflow_body && (!water_ || sizes_[label] > largest_minor_sea)) {
                    absorb(number, label);
                    label = number;
                } else {
                    all_numbered = false;
                }
            }
            if (label != 0)
                set_tile_body(x, y, std::min(label, overflow_body));
        }
        return all_numbered;
    }

    bool water_;
    std::vector<int> labels_; ///< by tile; 0 for the other kind
    std::vector<int> sizes_;  ///< by label
};

void note_shores(int x, int y)
{
    int next_direction = 0;
    for (const NearSquare square : neighbours(x, y)) {
        if (square.index < next_direction || !is_ocean(square.x, square.y))
            continue;
        set_bodies_touch(tile_body(x, y), tile_body(square.x, square.y));
        // The neighbours that touch this one are the same water.
        next_direction = square.index + (square.index % 2 == 0 ? 3 : 2);
    }
}

} // namespace

Flags<BodyOverflow> number_land_bodies()
{
    Flags<BodyOverflow> overflow;
    overflow.set(BodyOverflow::Water, !BodyNumbering(true).run());
    overflow.set(BodyOverflow::Land, !BodyNumbering(false).run());

    for (MapBody& body : map_bodies)
        body.touching_water = {};
    for (const auto [x, y] : all_squares()) {
        if (!is_ocean(x, y))
            note_shores(x, y);
    }
    return overflow;
}

} // namespace qor
