// Turns the 8-bit screen into true colour at the size of the desktop window. Pixels stay sharp: only an output pixel
// that straddles two of the screen's is a blend, so whole-number scales are exact and others show no uneven strokes.
#pragma once

#include "host/graphics/palette.h"

namespace qor::host {

/// Pixels of 0x00RRGGBB.
using TrueColorView = BasicPixelView<std::uint32_t>;

class Scaler {
public:
    Scaler() = default;
    Scaler(Size screen, Size window);

    /// Where the screen appears in the window: as large as fits, centred, in its own shape.
    Rect picture() const { return picture_; }
    /// May lie outside the screen.
    Point to_screen(Point in_window) const;
    /// Draws the part `changed` of the screen, and returns what it covers in the window.
    Rect draw(ConstPixelView screen, const ColorTable& colors, Rect changed, TrueColorView window) const;

private:
    /// What one output column or row shows.
    struct Sample {
        int first = 0;
        unsigned next_share = 0; ///< Of the pixel after `first`, in 256ths.
    };
    static std::vector<Sample> samples(int from, int to);

    Size screen_;
    Rect picture_;
    std::vector<Sample> columns_;
    std::vector<Sample> rows_;
};

} // namespace qor::host
