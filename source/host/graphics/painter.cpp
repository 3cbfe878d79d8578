/*
 * Draws fills, lines, frames and copied pixels straight into rows of pixel memory. The drawing
 * calls end in for_each_visible_part, which moves a rectangle by the origin, cuts it to each
 * rectangle of the clip and adds what remains to one damage rectangle. The copying calls first
 * pass through for_each_source_row, which pairs source rows with target rows; stretch does its own
 * pairing. The listener hears of the damage once, when the painter is destroyed.
 */
#include "host/graphics/painter.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace qor::host {
namespace {

Bitmap copy_of(ConstPixelView source, Rect part)
{
    Bitmap copy(part.size());
    for (int y = 0; y < copy.height(); ++y)
        std::copy_n(source.row(part.top + y) + part.left, copy.width(), copy.view().row(y));
    return copy;
}

/// Which of `source_extent` pixels the one at `offset` of `extent` shows.
int scaled(int offset, int extent, int source_extent)
{
    // The 64-bit product cannot overflow. Offsets 0 to 5 of 6, showing 3 source pixels, give 0, 0,
    // 1, 1, 2, 2; an offset below extent stays below source_extent.
    return static_cast<int>(std::int64_t{offset} * source_extent / extent);
}

/// The one-pixel lines along a rectangle's edges, drawn in this order.
struct Edges {
    Rect top;
    Rect left;
    Rect bottom;
    Rect right;
};

Edges edges_of(Rect rect)
{
    return {.top = {rect.left, rect.top, rect.right, rect.top + 1},
            .left = {rect.left, rect.top, rect.left + 1, rect.bottom},
            .bottom = {rect.left, rect.bottom - 1, rect.right, rect.bottom},
            .right = {rect.right - 1, rect.top, rect.right, rect.bottom}};
}

} // namespace

Painter::Painter(PixelView target) : target_(target), clip_(target.bounds()) {}

Painter::Painter(PixelView target, Region clip, Point origin, DamageListener listener)
    : target_(target), clip_(std::move(clip)), origin_(origin), listener_(listener)
{
    // Every write relies on this: the parts handed out lie inside the target, so the row loops
    // need no checks of their own.
    clip_.intersect(target.bounds());
}

Painter::~Painter()
{
    if (listener_ && !damage_.empty())
        listener_(damage_);
}

Painter Painter::clipped(Rect rect) const
{
    Region clip = clip_;
    clip.intersect(rect.moved(origin_));
    return {target_, std::move(clip), origin_, listener_};
}

Rect Painter::clip_bounds() const
{
    return clip_.empty() ? Rect{} : clip_.bounds().moved(-origin_);
}

/// `action` gets the parts in the target's coordinates.
template <typename Action>
void Painter::for_each_visible_part(Rect rect, Action action)
{
    for (const Rect& visible : clip_.rects()) {
        const Rect part = visible.intersected(rect.moved(origin_));
        if (part.empty())
            continue;
        damage_ = damage_.united(part);
        action(part);
    }
}

template <typename Action>
void Painter::for_each_source_row(ConstPixelView source, Rect from, Point to, Action action)
{
    // Cutting to the source first shifts the destination by as much: from {-2, 0, 8, 5} drawn to
    // (100, 50) leaves {0, 0, 8, 5}, landing at (102, 50).
    Rect present = from.intersected(source.bounds());
    const Rect destination = present.moved(to - from.top_left());
    Bitmap spare;
    // Drawing onto the same pixels could overwrite rows still to be read, so they are copied
    // first. The destination must be worked out before this, as present then counts from the
    // copy's own corner.
    if (source.top_row == target_.top_row) {
        spare = copy_of(source, present);
        source = spare.view();
        present = spare.bounds();
    }
    const Point shift = present.top_left() - destination.top_left() - origin_;
    for_each_visible_part(destination, [&](Rect part) {
        for (int y = part.top; y < part.bottom; ++y)
            action(source.row(y + shift.y) + (part.left + shift.x), target_.row(y) + part.left, part.width());
    });
}

void Painter::set_pixel(Point point, Pixel color)
{
    fill(Rect::from_size(point, {1, 1}), color);
}

void Painter::fill(Rect rect, Pixel color)
{
    for_each_visible_part(rect, [&](Rect part) {
        for (int y = part.top; y < part.bottom; ++y)
            std::fill_n(target_.row(y) + part.left, part.width(), color);
    });
}

void Painter::fill_dithered(Rect rect, Pixel color)
{
    for_each_visible_part(rect, [&](Rect part) {
        // The parity is that of x + y in the painter's own coordinates, so the pattern joins up
        // across clip parts. With origin (3, 0), a part starting at x = 5 in row 0 gives 8 & 1 = 0
        // and paints x = 5, which is 2 to the caller.
        for (int y = part.top; y < part.bottom; ++y)
            for (int x = part.left + ((part.left + y + origin_.x + origin_.y) & 1); x < part.right; x += 2)
                target_.row(y)[x] = color;
    });
}

void Painter::frame(Rect rect, Pixel color)
{
    bevel(rect, color, color);
}

void Painter::dotted_frame(Rect rect, Pixel color)
{
    if (rect.empty())
        return;
    const Edges edges = edges_of(rect);
    for (const Rect& edge : {edges.top, edges.left, edges.bottom, edges.right})
        fill_dithered(edge, color);
}

void Painter::bevel(Rect rect, Pixel top_left, Pixel bottom_right)
{
    // An empty rectangle would still get lines: {5, 5, 5, 9} has a left edge {5, 5, 6, 9}.
    if (rect.empty())
        return;
    const Edges edges = edges_of(rect);
    // The edges share their corner pixels and the last one drawn keeps them, so the top right and
    // bottom left corners take bottom_right.
    fill(edges.top, top_left);
    fill(edges.left, top_left);
    fill(edges.bottom, bottom_right);
    fill(edges.right, bottom_right);
}

void Painter::line(Point from, Point to, Pixel color)
{
    const Point span{std::abs(to.x - from.x), std::abs(to.y - from.y)};
    const Point step{from.x < to.x ? 1 : -1, from.y < to.y ? 1 : -1};
    // Bresenham's method: error weighs progress in x against progress in y, and both tests use its
    // value from before either step. From (0, 0) to (4, 2) it starts at 2 and draws (0, 0), (1,
    // 0), (2, 1) and (3, 1). Equal ends draw nothing.
    int error = span.x - span.y;
    for (Point at = from; at != to;) {
        set_pixel(at, color);
        const int doubled = 2 * error;
        if (doubled > -span.y) {
            error -= span.y;
            at.x += step.x;
        }
        if (doubled < span.x) {
            error += span.x;
            at.y += step.y;
        }
    }
}

void Painter::copy(ConstPixelView source, Rect from, Point to)
{
    for_each_source_row(source, from, to, [](const Pixel* in, Pixel* out, int count) {
        std::memmove(out, in, static_cast<std::size_t>(count));
    });
}

void Painter::copy_keyed(ConstPixelView source, Rect from, Point to, Pixel key)
{
    for_each_source_row(source, from, to, [key](const Pixel* in, Pixel* out, int count) {
        for (int x = 0; x < count; ++x)
            if (in[x] != key)
                out[x] = in[x];
    });
}

void Painter::stencil(ConstPixelView mask, Point to, Pixel color)
{
    for_each_source_row(mask, mask.bounds(), to, [color](const Pixel* in, Pixel* out, int count) {
        for (int x = 0; x < count; ++x)
            if (in[x] != 0)
                out[x] = color;
    });
}

void Painter::stretch(ConstPixelView source, Rect from, Rect to)
{
    if (from.empty())
        return;
    Bitmap spare;
    if (source.top_row == target_.top_row) {
        spare = copy_of(source, source.bounds());
        source = spare.view();
    }
    // Offsets are measured from the corner of the full destination, not of the visible part, so
    // clipping never changes which source pixel is shown.
    const Point corner = to.top_left() + origin_;
    std::vector<int> columns;
    for_each_visible_part(to, [&](Rect part) {
        columns.clear();
        for (int x = part.left; x < part.right; ++x)
            columns.push_back(from.left + scaled(x - corner.x, to.width(), from.width()));
        for (int y = part.top; y < part.bottom; ++y) {
            const int source_y = from.top + scaled(y - corner.y, to.height(), from.height());
            if (source_y < 0 || source_y >= source.height)
                continue;
            const Pixel* in = source.row(source_y);
            Pixel* out = target_.row(y) + part.left;
            for (const int column : columns) {
                if (column >= 0 && column < source.width)
                    *out = in[column];
                ++out;
            }
        }
    });
}

} // namespace qor::host
