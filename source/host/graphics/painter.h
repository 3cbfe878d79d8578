// Drawing into 8-bit pixels, on or off the screen. Everything is clipped; rectangles exclude right and bottom.
#pragma once

#include "host/graphics/bitmap.h"
#include "host/graphics/region.h"

namespace qor::host {

class Painter {
public:
    /// Told, when the painter ends, which part of the target it may have changed.
    using DamageListener = void (*)(Rect);

    explicit Painter(PixelView target);
    explicit Painter(Bitmap& target) : Painter(target.view()) {}
    /// Draws only inside `clip`, with its own (0, 0) at `origin`; both are in the target's coordinates.
    Painter(PixelView target, Region clip, Point origin, DamageListener listener = nullptr);
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    ~Painter();

    /// A painter for the same target and coordinates that stays inside `rect`.
    Painter clipped(Rect rect) const;
    /// The smallest rectangle around everything this painter can reach.
    Rect clip_bounds() const;

    void set_pixel(Point point, Pixel color);
    void fill(Rect rect, Pixel color);
    /// Every other pixel, like a chessboard; the rest stay.
    void fill_dithered(Rect rect, Pixel color);
    /// The outermost pixels of `rect`.
    void frame(Rect rect, Pixel color);
    void dotted_frame(Rect rect, Pixel color);
    /// A frame lit from the top left.
    void bevel(Rect rect, Pixel top_left, Pixel bottom_right);
    /// One pixel wide; `to` itself is not drawn.
    void line(Point from, Point to, Pixel color);

    /// The part `from` of `source`, with its corner at `to`. What lies outside the source is left out.
    /// The source may be the target itself.
    void copy(ConstPixelView source, Rect from, Point to);
    /// As `copy`, leaving out pixels of the colour `key`.
    void copy_keyed(ConstPixelView source, Rect from, Point to, Pixel key);
    /// Nearest-neighbour scaling.
    void stretch(ConstPixelView source, Rect from, Rect to);
    /// Draws `color` wherever `mask` is not 0: glyphs and symbols.
    void stencil(ConstPixelView mask, Point to, Pixel color);

private:
    template <typename Action>
    void for_each_visible_part(Rect rect, Action action);
    template <typename Action>
    void for_each_source_row(ConstPixelView source, Rect from, Point to, Action action);

    PixelView target_;
    Region clip_;
    Point origin_{};
    DamageListener listener_ = nullptr;
    Rect damage_{};
};

} // namespace qor::host
