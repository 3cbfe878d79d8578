// The palette indices with a fixed meaning in the interface. Every art sheet keeps these entries as they are.
#pragma once

namespace qor {

struct Colour {
    /// The pictures' own colours are loaded from here on; the entries below belong to the display.
    static constexpr int first_picture_colour = 10;
    static constexpr int picture_colour_count = 236; ///< All that the display leaves free.
    static constexpr int sheet_colour_count = 192;
    static constexpr int grey_count = 32;

    /// One of the greys, from 0 (black) to 31 (white).
    static constexpr int grey(int level) { return Black + level; }

    enum : int {
        None = -1, ///< As a text or shadow colour: that layer is not drawn.

        // Marks in the art sheets, never shown as they are.
        SizeBoxMarker = 3,
        AnchorMarker = 4,
        OwnerSecond = 5, ///< These two are repainted in the owner's colours.
        OwnerMain = 6,
        Transparent = 7,
        BannerCloth = 8, ///< Repainted in a nation's main colour.
        AlsoTransparent = 9,

        Black = 10,
        White = 41,

        Text = 16,
        TextShadow = 33,
        Background = 29,
        BevelLight = 37,
        BevelDark = 18,
        Title = 26,
        TitleShadow = Black,
        Highlight = 26,
        ListBackground = 35,
        ListSelection = 23,

        HealthGood = 42,
        HealthFair = 122,
        HealthPoor = 106,
        Land = 48,
        Peace = 85,
        Ocean = 93,
        Backdrop = 158,
    };
};

} // namespace qor
