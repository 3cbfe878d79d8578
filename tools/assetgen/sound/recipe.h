// Mixes a sound from its recipe in assets/sounds/. docs/art-and-texts.md describes the notation.
#pragma once

#include "sound/synth.h"
#include "support.h"

namespace qor::assetgen {

/// The recipe headed "= `name`" in the file, or in one that it includes; levelled and ready to encode.
Samples make_sound(const std::string& path, std::string_view name, Sources& sources);

} // namespace qor::assetgen
