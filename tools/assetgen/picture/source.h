// Turns a picture's source, an SVG file with a few data- attributes of ours, into palette indices.
// docs/art-and-texts.md describes the attributes.
#pragma once

#include "picture/image.h"
#include "support.h"

namespace qor::assetgen {

Picture make_picture(const std::string& path, Sources& sources);

// Its steps, for the frames of a movie, which share one colouring.

Canvas compose_picture(const std::string& path, Sources& sources);

struct Colouring {
    Palette palette;
    IndexRange range;
    int dither;
    std::uint8_t background;

    Picture apply(const Canvas& canvas) const;
};

/// An own palette is fitted to `samples`.
Colouring choose_colouring(const std::string& path, Sources& sources, std::span<const Canvas> samples);

} // namespace qor::assetgen
