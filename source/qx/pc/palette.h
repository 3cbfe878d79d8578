// Logical palettes and the host palettes made from them: the layer beneath CTable.
//
// A colour range is (first, count). It is cut off at entry 255, and is empty when `first` is no entry at all.
#pragma once

#include "host/graphics/palette.h"

#include <array>
#include <span>
#include <vector>

namespace qor {

using host::palette_size;
using host::Rgb;

enum class PaletteFlag : std::uint8_t { Static = 0, Reserved = 1, NoCollapse = 4 };

struct PaletteEntry {
    Rgb color;
    PaletteFlag flag = PaletteFlag::Static;

    bool operator==(const PaletteEntry&) const = default;
};

struct LogPalette {
    std::array<PaletteEntry, palette_size> entries;
};

/// Whether the display shows its pixels through a palette, as the host's does. Without one, no host palette is touched.
inline bool qx_palette_device = true;
/// How many entries at each end of a palette the system keeps for itself.
inline int qx_static_colors = 0;

/// How many entries of the range exist.
int colors_in_range(int first, int count);
/// Colours from red, green, blue byte triplets; an incomplete last one is dropped.
std::vector<Rgb> colors_from_triplets(std::span<const std::uint8_t> triplets);
std::vector<std::uint8_t> triplets_from_colors(std::span<const Rgb> colors);

/// The static colours at both ends and black between them.
void QXInitPaletteFromSystem(LogPalette& palette);
void QXCopyPalette(const LogPalette& source, LogPalette& destination);

/// Black for an index that is no entry.
Rgb QXGetPaletteEntry(const LogPalette& palette, int index);
std::vector<Rgb> QXGetPaletteRGB(const LogPalette& palette, int first, int count);
/// Sets a colour and derives its flag: reserved when it repeats a static colour. Commits nothing.
void QXSetPaletteEntry(LogPalette& palette, int index, Rgb color);
/// Sets a colour and leaves its flag.
void QXPutPaletteColor(LogPalette& palette, int index, Rgb color);
void QXReservePaletteEntries(LogPalette& palette, int first, int count);
/// Gives a range its ordinary flags back.
void QXRestorePaletteEntries(LogPalette& palette, int first, int count);

host::PaletteId QXCreatePalette(const LogPalette& palette);
void QXDeletePalette(host::PaletteId handle);
/// The screen follows when the host palette is next realised.
void QXSetPaletteEntries(const LogPalette& palette, host::PaletteId handle, int first, int count);
/// Recolours the screen at once, if it is showing this host palette.
void QXAnimatePalette(const LogPalette& palette, host::PaletteId handle, int first, int count);

} // namespace qor
