// How the text routines of ports and grafs place their text.
#pragma once

namespace qor {

/// Bits to combine with `|`. A side names the edge of the text that lies on the given point; along an axis with
/// neither side named the text is centred.
struct TextAlign {
    static constexpr int Center = 0;
    static constexpr int Left = 1;
    static constexpr int Right = 2;
    static constexpr int Top = 4;
    static constexpr int Bottom = 8;
    static constexpr int Shadow = 0x10; ///< A drop shadow, an eighth of the font's height away.
    static constexpr int TopLeft = Left | Top;
};

} // namespace qor
