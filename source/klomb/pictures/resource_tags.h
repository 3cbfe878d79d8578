// The type tags of the resources that the library can read.
#pragma once

#include <string_view>

namespace qor {

namespace ResourceTag {
inline constexpr std::string_view Palette = "CTAB";
inline constexpr std::string_view Animation = "FLIC";
inline constexpr std::string_view FrameRects = "FRRS";
inline constexpr std::string_view Iff = "LBMS";
inline constexpr std::string_view Pcx = "PCXS";
inline constexpr std::string_view Gif = "GIFS";
inline constexpr std::string_view CvPc = "CvPc";
inline constexpr std::string_view Sprite = "SPRT";
} // namespace ResourceTag

} // namespace qor
