// Turns a picture's source, an SVG file with a few data- attributes of ours, into palette indices.
// docs/art-and-texts.md describes the attributes.
#pragma once

#include "picture/image.h"
#include "support.h"

namespace qor::assetgen {

Picture make_picture(const std::string& path, Sources& sources);

} // namespace qor::assetgen
