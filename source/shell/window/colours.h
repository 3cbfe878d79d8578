// The palette indices with a fixed meaning in the interface. Every art sheet keeps these entries as they are.
#pragma once

namespace qor {

namespace Colour {
/// The pictures' own colours are loaded from here on; the entries below belong to the display.
inline constexpr int first_picture_colour = 10;
inline constexpr int picture_colour_count = 236; ///< All that the display leaves free.
inline constexpr int sheet_colour_count = 192;
inline constexpr int grey_count = 32;

inline constexpr int None = -1; ///< As a text or shadow colour: that layer is not drawn.

// Marks in the art sheets, never shown as they are.
inline constexpr int SizeBoxMarker = 3;
inline constexpr int AnchorMarker = 4;
inline constexpr int OwnerSecond = 5; ///< These two are repainted in the owner's colours.
inline constexpr int OwnerMain = 6;
inline constexpr int Transparent = 7;
inline constexpr int BannerCloth = 8; ///< Repainted in a nation's main colour.
inline constexpr int AlsoTransparent = 9;

inline constexpr int Black = 10;
inline constexpr int White = 41;

inline constexpr int Text = 16;
inline constexpr int TextShadow = 33;
inline constexpr int Background = 29;
inline constexpr int BevelLight = 37;
inline constexpr int BevelDark = 18;
inline constexpr int Title = 26;
inline constexpr int TitleShadow = Black;
inline constexpr int Highlight = 26;
inline constexpr int ListBackground = 35;
inline constexpr int ListSelection = 23;

inline constexpr int HealthGood = 42;
inline constexpr int HealthFair = 122;
inline constexpr int HealthPoor = 106;
inline constexpr int Land = 48;
inline constexpr int Peace = 85;
inline constexpr int Ocean = 93;
inline constexpr int Backdrop = 158;

/// One of the greys, from 0 (black) to 31 (white).
constexpr int grey(int level)
{
    return Black + level;
}
} // namespace Colour

} // namespace qor
