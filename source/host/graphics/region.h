// An area of any shape, kept as rectangles that do not overlap: what is visible, or in need of painting.
#pragma once

#include "base/geometry.h"

#include <vector>

namespace qor::host {

class Region {
public:
    Region() = default;
    explicit Region(Rect rect);

    bool empty() const { return rects_.empty(); }
    bool contains(Point point) const;
    Rect bounds() const;
    const std::vector<Rect>& rects() const { return rects_; }

    void add(Rect rect);
    void add(const Region& other);
    void subtract(Rect rect);
    void subtract(const Region& other);
    void intersect(Rect rect);
    void intersect(const Region& other);
    void translate(Point offset);

private:
    std::vector<Rect> rects_;
};

} // namespace qor::host
