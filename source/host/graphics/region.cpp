/*
 * Does area arithmetic on a list of rectangles, keeping two rules: none is empty and no two
 * overlap. Adding first cuts the new rectangle out of the old ones, subtracting splits the pieces
 * it hits, and intersecting keeps the common parts.
 */
#include "host/graphics/region.h"

#include <algorithm>

namespace qor::host {

Region::Region(Rect rect)
{
    if (!rect.empty())
        rects_.push_back(rect);
}

bool Region::contains(Point point) const
{
    return std::any_of(rects_.begin(), rects_.end(), [point](const Rect& rect) { return rect.contains(point); });
}

Rect Region::bounds() const
{
    Rect all;
    for (const Rect& rect : rects_)
        all = all.united(rect);
    return all;
}

void Region::add(Rect rect)
{
    if (rect.empty())
        return;
    subtract(rect);
    rects_.push_back(rect);
}

void Region::add(const Region& other)
{
    for (const Rect& rect : other.rects_)
        add(rect);
}

void Region::subtract(Rect rect)
{
    for (std::size_t i = 0, count = rects_.size(); i < count; ++i) {
        // A copy, since push_back may move the list. The pieces added below lie outside rect, so
        // the loop can stop at the old count. Taking {3, 4, 6, 8} from {0, 0, 10, 10} leaves {0,
        // 0, 10, 4}, {0, 4, 3, 8}, {6, 4, 10, 8} and {0, 8, 10, 10}.
        const Rect whole = rects_[i];
        const Rect hole = whole.intersected(rect);
        if (hole.empty())
            continue;
        rects_[i] = {whole.left, whole.top, whole.right, hole.top};
        rects_.push_back({whole.left, hole.top, hole.left, hole.bottom});
        rects_.push_back({hole.right, hole.top, whole.right, hole.bottom});
        rects_.push_back({whole.left, hole.bottom, whole.right, whole.bottom});
    }
    std::erase_if(rects_, [](const Rect& part) { return part.empty(); });
}

void Region::subtract(const Region& other)
{
    for (const Rect& rect : other.rects_)
        subtract(rect);
}

void Region::intersect(Rect rect)
{
    for (Rect& part : rects_)
        part = part.intersected(rect);
    std::erase_if(rects_, [](const Rect& part) { return part.empty(); });
}

void Region::intersect(const Region& other)
{
    std::vector<Rect> common;
    for (const Rect& mine : rects_)
        for (const Rect& theirs : other.rects_)
            if (mine.intersects(theirs))
                common.push_back(mine.intersected(theirs));
    // The result is built aside, so a region may be intersected with itself.
    rects_ = std::move(common);
}

void Region::translate(Point offset)
{
    for (Rect& rect : rects_)
        rect = rect.moved(offset);
}

} // namespace qor::host
