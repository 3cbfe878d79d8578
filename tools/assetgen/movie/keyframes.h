// Numbers that change from frame to frame, written in a source as "[0:240 40:-60]".
#pragma once

#include <string>
#include <string_view>

namespace qor::assetgen {

/// The text with every list of keyframes replaced by its value at that frame.
std::string at_frame(std::string_view text, int frame);

} // namespace qor::assetgen
