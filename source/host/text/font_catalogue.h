// Finds the font file behind a family name and style: first among the files that the program added, then among the
// fonts installed on the machine.
#pragma once

#include "host/text/font.h"

#include <optional>
#include <string>

namespace qor::host {

struct FaceLocation {
    std::string path;
    int index = 0; ///< of the face within the file
};

/// The closest face that the machine has; nothing only when it has no scalable font.
std::optional<FaceLocation> locate_face(const FontRequest& request);

} // namespace qor::host
