// How the text routines of ports and grafs place their text.
#pragma once

namespace qor {

/// Bits to combine with `|`. A side names the edge of the text that lies on the given point; along an axis with
/// neither side named the text is centred.
namespace TextAlign {
inline constexpr int Center = 0;
inline constexpr int Left = 1;
inline constexpr int Right = 2;
inline constexpr int Top = 4;
inline constexpr int Bottom = 8;
inline constexpr int Shadow = 0x10; ///< A drop shadow, an eighth of the font's height away.
inline constexpr int TopLeft = Left | Top;
} // namespace TextAlign

} // namespace qor
