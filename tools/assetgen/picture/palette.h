// The game's one palette, the indices that have a fixed role in it, and fitting colours to a palette.
//
// Every index in this tool is the one that the game sees. Picture files hold index - 10; only the GIF writer knows.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace qor::assetgen {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    auto operator<=>(const Rgb&) const = default;
};

using Palette = std::array<Rgb, 256>;

/// A run of palette entries, both ends included.
struct IndexRange {
    int first = 0;
    int last = 0;

    int size() const { return last - first + 1; }
    bool contains(int index) const { return index >= first && index <= last; }
};

/// The entries that the game takes from its sheets.
inline constexpr IndexRange game_colours{10, 201};
/// The entries that a picture may define. The rest belong to the system and serve as keys, markers and slots.
inline constexpr IndexRange free_colours{10, 245};

namespace Index {
inline constexpr std::uint8_t SizeBoxMarker = 3;
inline constexpr std::uint8_t AnchorMarker = 4; ///< A unit's shield, a city's flag.
inline constexpr std::uint8_t SecondSlot = 5;   ///< Becomes the owner's second colour.
inline constexpr std::uint8_t MainSlot = 6;     ///< Becomes the owner's main colour.
inline constexpr std::uint8_t Transparent = 7;
inline constexpr std::uint8_t PopupSlot = 8; ///< Becomes the nation's colour in popup pictures.
inline constexpr std::uint8_t Erase = 9;     ///< Transparent too, but not trimmed away when a sprite is cut.
inline constexpr std::uint8_t Black = 10;
inline constexpr std::uint8_t Outline = 12;
} // namespace Index

const Palette& game_palette();

/// "#rrggbb".
Rgb parse_colour(std::string_view text);

/// The entry of the range that looks most like the colour; the first of equals.
std::uint8_t nearest_index(const Palette& palette, IndexRange range, Rgb colour);

/// The game's palette with the range replaced by the colours that serve the given pixels best.
Palette fit_palette(std::span<const Rgb> pixels, IndexRange range);

} // namespace qor::assetgen
