// The system palette, through which the 8-bit screen is shown, and the program's own palettes that are loaded into it.
// Ten entries at each end are static: frames, menus and controls use only those, so no palette change disturbs them.
#pragma once

#include "host/graphics/bitmap.h"
#include "host/handle.h"

#include <array>
#include <span>

namespace qor::host {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    constexpr bool operator==(const Rgb&) const = default;
};

constexpr int palette_size = 256;
constexpr int static_colors_per_end = 10;
using ColorTable = std::array<Rgb, palette_size>;

/// The static colours.
struct Color {
    enum : Pixel {
        Black = 0,
        Maroon = 1,
        DarkGreen = 2,
        Olive = 3,
        Navy = 4,
        Purple = 5,
        Teal = 6,
        LightGrey = 7, ///< 192
        PaleGreen = 8,
        SkyBlue = 9,
        Cream = 246,
        MediumGrey = 247, ///< 160
        Grey = 248,       ///< 128
        Red = 249,
        Green = 250,
        Yellow = 251,
        Blue = 252,
        Magenta = 253,
        Cyan = 254,
        White = 255,
    };
};

/// The static colours in their places, and black between them.
const ColorTable& default_colors();
/// What the screen is shown with now.
const ColorTable& system_palette();

/// Least squared distance; the lowest index on a tie.
int nearest_color(std::span<const Rgb> colors, Rgb wanted);

/// At most 256 colours. Palettes need no running host, and live until they are destroyed.
PaletteId create_palette(std::span<const Rgb> colors);
void destroy_palette(PaletteId palette);
/// The screen follows when the palette is next realised.
void set_palette_entries(PaletteId palette, int first, std::span<const Rgb> colors);
/// As `set_palette_entries`, but if this is the palette realised last, the screen is recoloured at once.
void animate_palette(PaletteId palette, int first, std::span<const Rgb> colors);
/// Loads entries 10 to 245 into the system palette and returns how many changed. Cheap enough to call for each blit.
int realize_palette(PaletteId palette);
int nearest_palette_index(PaletteId palette, Rgb wanted);

} // namespace qor::host
