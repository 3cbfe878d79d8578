// Cursor and icon pictures, and the plain text they are written in (the resources CURS/<number> and ICON/<number>):
//
//     ; a comment
//     hotspot 1 0
//     .#.
//     #W#
//
// The optional "hotspot x y" is the pixel that points. Every other line is a row of pixels, at most 64 by 64; short
// rows are padded with clear pixels. "." is clear, and the other characters are the static colours:
//
//     # black    d grey       m medium grey   l light grey   W white   w cream   s sky blue   p pale green
//     R red      G green      B blue          Y yellow       C cyan    V magenta
//     r maroon   g dark green b navy          y olive        c teal    v purple
#pragma once

#include "host/graphics/painter.h"

#include <optional>
#include <string_view>

namespace qor::host {

struct GlyphPicture {
    /// Marks clear pixels; it is none of the static colours.
    static constexpr Pixel clear = 128;

    Bitmap pixels;
    Point hotspot{};

    void draw(Painter& painter, Point corner) const
    {
        painter.copy_keyed(pixels.view(), pixels.bounds(), corner, clear);
    }
};

/// Nothing when the text is malformed.
std::optional<GlyphPicture> parse_glyph_picture(std::string_view text);

} // namespace qor::host
