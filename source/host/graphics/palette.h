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
namespace Color {
inline constexpr Pixel Black = 0;
inline constexpr Pixel Maroon = 1;
inline constexpr Pixel DarkGreen = 2;
inline constexpr Pixel Olive = 3;
inline constexpr Pixel Navy = 4;
inline constexpr Pixel Purple = 5;
inline constexpr Pixel Teal = 6;
inline constexpr Pixel LightGrey = 7; ///< 192
inline constexpr Pixel PaleGreen = 8;
inline constexpr Pixel SkyBlue = 9;
inline constexpr Pixel Cream = 246;
inline constexpr Pixel MediumGrey = 247; ///< 160
inline constexpr Pixel Grey = 248;       ///< 128
inline constexpr Pixel Red = 249;
inline constexpr Pixel Green = 250;
inline constexpr Pixel Yellow = 251;
inline constexpr Pixel Blue = 252;
inline constexpr Pixel Magenta = 253;
inline constexpr Pixel Cyan = 254;
inline constexpr Pixel White = 255;
} // namespace Color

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
