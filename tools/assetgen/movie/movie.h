// Renders a movie's source frame by frame, and has ffmpeg pack the frames and the sound into an AVI file.
#pragma once

#include "picture/image.h"
#include "support.h"

namespace qor::assetgen {

void write_movie(const std::string& path, const std::string& output, Sources& sources);

/// Frames spread evenly from the first to the last, for looking at.
std::vector<Picture> sample_movie(const std::string& path, int count, Sources& sources);

} // namespace qor::assetgen
