// Pictures laid side by side in a PNG, exactly as the game will show them, for an artist to judge.
#pragma once

#include "picture/image.h"

#include <string>

namespace qor::assetgen {

/// Transparent pixels show as grassland and recolouring slots in a nation's blue. `zoom` is a whole factor.
void write_contact_sheet(const std::string& path, std::span<const Picture> pictures, int zoom);

/// Every entry of the game's palette as a swatch, sixteen to a row from entry 10.
Picture palette_chart();

} // namespace qor::assetgen
