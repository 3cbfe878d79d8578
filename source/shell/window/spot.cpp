/*
 * Keeps the spots in the order they were added and searches from the front, both for hits and for
 * removal by id and kind. A slot is just a position in that list, so a slot number held across a
 * removal may come to mean another spot.
 */
#include "shell/window/spot.h"

#include <algorithm>

namespace qor {

int Spot::add(int id, int kind, const Rect& rect)
{
    if (count() >= capacity)
        return none;
    spots_.push_back({rect, kind, id});
    return count() - 1;
}

int Spot::add(int id, int kind, Point top_left, int width, int height)
{
    return add(id, kind, Rect::from_size(top_left, {width, height}));
}

void Spot::remove_at(int slot)
{
    if (slot >= 0 && slot < count())
        spots_.erase(spots_.begin() + slot);
}

void Spot::remove(int id, int kind)
{
    const auto found = std::find_if(spots_.begin(), spots_.end(),
                                    [=](const HotSpot& spot) { return spot.id == id && spot.kind == kind; });
    if (found != spots_.end())
        spots_.erase(found);
}

// Takes out every match, where remove() stops at the first.
void Spot::remove_kind(int kind)
{
    std::erase_if(spots_, [=](const HotSpot& spot) { return spot.kind == kind; });
}

int Spot::hit_test(int x, int y, int* id, int* kind) const
{
    for (int slot = 0; slot < count(); ++slot) {
        const HotSpot& spot = spots_[slot];
        if (!spot.rect.contains(Point{x, y}))
            continue;
        if (id)
            *id = spot.id;
        if (kind)
            *kind = spot.kind;
        return slot;
    }
    return none;
}

// Hands out a copy, which stays valid when the list changes.
std::optional<HotSpot> Spot::at(Point point) const
{
    const int slot = hit_test(point.x, point.y);
    return slot == none ? std::nullopt : std::optional(spots_[slot]);
}

} // namespace qor
