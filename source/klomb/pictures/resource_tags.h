// The type tags of the resources that the library can read.
#pragma once

#include <string_view>

namespace qor {

struct ResourceTag {
    static constexpr std::string_view Palette = "CTAB";
    static constexpr std::string_view Animation = "FLIC";
    static constexpr std::string_view FrameRects = "FRRS";
    static constexpr std::string_view Iff = "LBMS";
    static constexpr std::string_view Pcx = "PCXS";
    static constexpr std::string_view Gif = "GIFS";
    static constexpr std::string_view CvPc = "CvPc";
    static constexpr std::string_view Sprite = "SPRT";
};

} // namespace qor
