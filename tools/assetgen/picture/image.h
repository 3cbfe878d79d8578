// The three forms that a picture takes: rendered with transparency, being composed, and finished in palette indices.
#pragma once

#include "picture/palette.h"

#include <cassert>
#include <vector>

namespace qor::assetgen {

template <typename Pixel>
class Image {
public:
    Image(int width, int height, Pixel fill = {})
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill)
    {
    }

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    std::span<const Pixel> pixels() const { return pixels_; }

    Pixel& at(int x, int y) { return pixels_[offset(x, y)]; }
    const Pixel& at(int x, int y) const { return pixels_[offset(x, y)]; }

private:
    std::size_t offset(int x, int y) const
    {
        assert(contains(x, y));
        return static_cast<std::size_t>(y) * width_ + x;
    }

    int width_;
    int height_;
    std::vector<Pixel> pixels_;
};

/// A rendered pixel. The colour is premultiplied by alpha.
struct Rgba {
    Rgb colour;
    std::uint8_t alpha = 0;
};

/// A pixel of a picture being composed: nothing yet, a colour still to be matched, or an exact palette index.
struct Paint {
    enum class Kind : std::uint8_t { Empty, Colour, Exact };

    Kind kind = Kind::Empty;
    Rgb colour;
    std::uint8_t index = 0;

    static Paint of(Rgb colour) { return {Kind::Colour, colour, 0}; }
    static Paint exact(int index) { return {Kind::Exact, {}, static_cast<std::uint8_t>(index)}; }
    bool empty() const { return kind == Kind::Empty; }
};

using Canvas = Image<Paint>;

struct Picture {
    Image<std::uint8_t> indices;
    Palette palette;
};

} // namespace qor::assetgen
