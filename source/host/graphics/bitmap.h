// Rectangles of 8-bit palette indices: views of anybody's pixels, and a bitmap that owns its own.
#pragma once

#include "base/geometry.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qor::host {

/// An index into the palette.
using Pixel = std::uint8_t;

template <typename P>
struct BasicPixelView {
    P* top_row = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0; ///< From one row to the row below; negative when rows are stored bottom first.

    P* row(int y) const { return top_row + y * stride; }
    Rect bounds() const { return {0, 0, width, height}; }
    operator BasicPixelView<const Pixel>() const { return {top_row, width, height, stride}; }
};

using PixelView = BasicPixelView<Pixel>;
using ConstPixelView = BasicPixelView<const Pixel>;

class Bitmap {
public:
    Bitmap() = default;
    /// A size that is not positive gives an empty bitmap.
    explicit Bitmap(Size size, Pixel color = 0);

    int width() const { return size_.width; }
    int height() const { return size_.height; }
    Size size() const { return size_; }
    Rect bounds() const { return {0, 0, size_.width, size_.height}; }

    Pixel at(Point p) const { return view().row(p.y)[p.x]; }
    PixelView view() { return {pixels_.data(), size_.width, size_.height, size_.width}; }
    ConstPixelView view() const { return {pixels_.data(), size_.width, size_.height, size_.width}; }

private:
    Size size_{};
    std::vector<Pixel> pixels_;
};

} // namespace qor::host
