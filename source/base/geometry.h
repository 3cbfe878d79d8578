// Points, sizes and rectangles on an ordinary grid.
#pragma once

namespace qor {

// Integer value types for positions, extents and boxes. A rectangle stores four edges instead of a
// corner and a size, so moving, growing, clipping and joining work edge by edge, while width and
// height are differences taken on demand. Edges may cross, after shrinking for example; the width
// or height is then negative and the rectangle counts as empty. Clipping turns such a result into
// zeros, and the overlap test is built on that clipping.
struct Point {
    int x = 0;
    int y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator-(Point p) { return {-p.x, -p.y}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
    int width = 0;
    int height = 0;

    constexpr bool empty() const { return width <= 0 || height <= 0; }
    friend constexpr bool operator==(Size, Size) = default;
};

/// The right and bottom edges lie outside the rectangle.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static constexpr Rect from_size(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }
    static constexpr Rect from_size(Point at, Size size) { return from_size(at.x, at.y, size.width, size.height); }
    static constexpr Rect from_size(Size size) { return {0, 0, size.width, size.height}; }

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr Size size() const { return {width(), height()}; }
    constexpr Point top_left() const { return {left, top}; }
    // Half the size is added to the near corner, rounding toward it: edges 10 and 15 give 10 + 5 /
    // 2 = 12.
    constexpr Point centre() const { return {left + width() / 2, top + height() / 2}; }
    constexpr bool empty() const { return right <= left || bottom <= top; }

    constexpr bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    // Edges may coincide, so a rectangle contains itself. An empty `r` is judged by its edges too:
    // the zero rectangle is not inside one whose left edge is 5.
    constexpr bool contains(const Rect& r) const
    {
        return r.left >= left && r.right <= right && r.top >= top && r.bottom <= bottom;
    }
    // Touching is not enough: spans 0 to 10 and 10 to 20 share a span from 10 to 10, which is
    // empty.
    constexpr bool intersects(const Rect& other) const { return !intersected(other).empty(); }

    constexpr Rect moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    constexpr Rect moved(Point by) const { return moved(by.x, by.y); }
    /// Negative amounts shrink it.
    constexpr Rect inflated(int dx, int dy) const { return {left - dx, top - dy, right + dx, bottom + dy}; }

    /// The common part, or the zero rectangle.
    constexpr Rect intersected(const Rect& r) const
    {
        // Rectangles that lie apart give crossed edges here: 0 to 10 and 20 to 30 give left 20 and
        // right 10, which `empty()` catches.
        const Rect common{larger(left, r.left), larger(top, r.top), smaller(right, r.right), smaller(bottom, r.bottom)};
        return common.empty() ? Rect{} : common;
    }

    /// The smallest rectangle around both; an empty one adds nothing.
    constexpr Rect united(const Rect& r) const
    {
        // Without this the edges of an empty rectangle would stretch the result: the zero
        // rectangle joined to one at 50 would reach back to 0.
        if (empty() || r.empty())
            return empty() ? r : *this;
        return {smaller(left, r.left), smaller(top, r.top), larger(right, r.right), larger(bottom, r.bottom)};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;

private:
    static constexpr int smaller(int a, int b) { return a < b ? a : b; }
    static constexpr int larger(int a, int b) { return a > b ? a : b; }
};

} // namespace qor
