// Writes a picture as the game's loaders want it: one image, a global table of 256 colours, not interlaced.
#pragma once

#include "picture/image.h"

namespace qor::assetgen {

/// The game adds 10 to every index that it loads, modulo 256, so pixels and colours are stored 10 places lower.
std::vector<std::uint8_t> encode_gif(const Picture& picture);

} // namespace qor::assetgen
