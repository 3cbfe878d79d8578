// Hot spots: the clickable rectangles that a screen notes while it draws, and looks up when the player clicks.
#pragma once

#include "base/geometry.h"

#include <optional>
#include <span>
#include <vector>

namespace qor {

struct HotSpot {
    Rect rect;
    int kind = 0;
    int id = 0;
};

/// Where spots overlap, the one added first wins.
class Spot {
public:
    static constexpr int capacity = 200;
    static constexpr int none = -1;

    void clear() { spots_.clear(); }
    /// Answers the new spot's slot, or `none` when the list is full.
    int add(int id, int kind, const Rect& rect);
    int add(int id, int kind, Point top_left, int width, int height);

    /// Later spots move down a slot.
    void remove_at(int slot);
    /// The first that matches.
    void remove(int id, int kind);
    void remove_kind(int kind);

    /// The slot of the spot under the point, or `none`, which leaves `id` and `kind` untouched.
    int hit_test(int x, int y, int* id = nullptr, int* kind = nullptr) const;
    std::optional<HotSpot> at(Point point) const;

    std::span<const HotSpot> all() const { return spots_; }
    int count() const { return static_cast<int>(spots_.size()); }

private:
    std::vector<HotSpot> spots_;
};

} // namespace qor
