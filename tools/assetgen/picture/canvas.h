// Composing on a canvas: vector art with hard edges against emptiness, outlines, and the final match to a palette.
#pragma once

#include "picture/image.h"

#include <string>

namespace qor::assetgen {

/// What becomes of half-transparent paint where there is nothing below it.
enum class Edges {
    Hard,    ///< Solid from half cover upwards.
    Stippled ///< Between a quarter and three quarters, every other pixel: smoke and shadows.
};

/// Renders a complete SVG document of the canvas's size over it. Areas in the three slot colours (#ff00ff, #00ffff,
/// #00ff00) become the exact recolouring indices and never tint their neighbours.
void draw_svg(Canvas& canvas, const std::string& document, Edges edges);

/// Paints every empty pixel that touches a painted one along a side.
void add_outline(Canvas& canvas, Paint ink);

/// Copies the painted pixels of a cell, which must fit.
void paste(Canvas& canvas, const Canvas& cell, int left, int top);

/// The pixels that are still to be matched to a palette.
std::vector<Rgb> colours_of(const Canvas& canvas);

/// Matches colours to the range, with an ordered dither `dither` levels strong; empty pixels become `background`.
Picture quantise(const Canvas& canvas, const Palette& palette, IndexRange range, int dither, std::uint8_t background);

} // namespace qor::assetgen
