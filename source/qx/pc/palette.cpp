/*
 * Keeps 256 colours with a flag each and passes ranges of them to host palettes.
 * QXInitPaletteFromSystem sets the shared count of static colours, which QXSetPaletteEntry relies
 * on to derive flags, so it has to run first. Editing a LogPalette changes nothing in the host
 * until QXSetPaletteEntries or QXAnimatePalette sends the range, and those do nothing without a
 * palette device.
 */
#include "qx/pc/palette.h"

#include "base/resettable.h"

#include <algorithm>

namespace qor {
namespace {

const OnReset reset_device{[] {
    qx_palette_device = true;
    qx_static_colors = 0;
}};

bool is_entry(int index)
{
    return index >= 0 && index < palette_size;
}

// With 10 static colours per end these are entries 0 to 9 and 246 to 255; with 0 there are none.
bool is_static_entry(int index)
{
    return index < qx_static_colors || index >= palette_size - qx_static_colors;
}

bool repeats_static_color(const LogPalette& palette, Rgb color)
{
    for (int i = 0; i < qx_static_colors; ++i) {
        if (palette.entries[i].color == color || palette.entries[palette_size - 1 - i].color == color)
            return true;
    }
    return false;
}

} // namespace

int colors_in_range(int first, int count)
{
    // The range (250, 10) gives 6 and a negative count gives 0. The test of `first` also keeps the
    // upper bound above the lower one, which clamp requires.
    return is_entry(first) ? std::clamp(count, 0, palette_size - first) : 0;
}

std::vector<Rgb> colors_from_triplets(std::span<const std::uint8_t> triplets)
{
    std::vector<Rgb> colors;
    // Adding to `i` avoids subtracting from an unsigned size, which would wrap for fewer than
    // three bytes. Seven bytes give two colours.
    for (std::size_t i = 0; i + 3 <= triplets.size(); i += 3)
        colors.push_back({triplets[i], triplets[i + 1], triplets[i + 2]});
    return colors;
}

std::vector<std::uint8_t> triplets_from_colors(std::span<const Rgb> colors)
{
    std::vector<std::uint8_t> triplets;
    for (const Rgb color : colors)
        triplets.insert(triplets.end(), {color.r, color.g, color.b});
    return triplets;
}

void QXInitPaletteFromSystem(LogPalette& palette)
{
    // Set before the loop, because is_static_entry reads it to choose each flag.
    qx_static_colors = qx_palette_device ? host::static_colors_per_end : 0;
    for (int i = 0; i < palette_size; ++i)
        palette.entries[i] = {host::default_colors()[i],
                              is_static_entry(i) ? PaletteFlag::Static : PaletteFlag::NoCollapse};
}

void QXCopyPalette(const LogPalette& source, LogPalette& destination)
{
    destination.entries = source.entries;
}

Rgb QXGetPaletteEntry(const LogPalette& palette, int index)
{
    return is_entry(index) ? palette.entries[index].color : Rgb{};
}

std::vector<Rgb> QXGetPaletteRGB(const LogPalette& palette, int first, int count)
{
    std::vector<Rgb> colors(colors_in_range(first, count));
    for (std::size_t k = 0; k < colors.size(); ++k)
        colors[k] = palette.entries[first + k].color;
    return colors;
}

void QXSetPaletteEntry(LogPalette& palette, int index, Rgb color)
{
    if (!is_entry(index))
        return;
    PaletteEntry& entry = palette.entries[index];
    entry.color = color;
    // The flag depends on the colours at both ends as they stand now, so changing a static colour
    // later does not update the flags of other entries.
    entry.flag = repeats_static_color(palette, color) ? PaletteFlag::Reserved : PaletteFlag::NoCollapse;
}

void QXPutPaletteColor(LogPalette& palette, int index, Rgb color)
{
    if (is_entry(index))
        palette.entries[index].color = color;
}

void QXReservePaletteEntries(LogPalette& palette, int first, int count)
{
    for (int k = 0; k < colors_in_range(first, count); ++k)
        palette.entries[first + k].flag = PaletteFlag::Reserved;
}

void QXRestorePaletteEntries(LogPalette& palette, int first, int count)
{
    // Setting each entry to its own colour leaves the colours alone and derives the flags again,
    // which undoes QXReservePaletteEntries.
    for (int k = 0; k < colors_in_range(first, count); ++k)
        QXSetPaletteEntry(palette, first + k, palette.entries[first + k].color);
}

host::PaletteId QXCreatePalette(const LogPalette& palette)
{
    // Only the colours go to the host; the flags stay in the LogPalette.
    return qx_palette_device ? host::create_palette(QXGetPaletteRGB(palette, 0, palette_size)) : host::PaletteId{};
}

void QXDeletePalette(host::PaletteId handle)
{
    if (qx_palette_device && handle)
        host::destroy_palette(handle);
}

void QXSetPaletteEntries(const LogPalette& palette, host::PaletteId handle, int first, int count)
{
    // QXGetPaletteRGB cuts the range at the last entry, so the host gets no more colours than fit
    // after `first`.
    if (qx_palette_device && is_entry(first))
        host::set_palette_entries(handle, first, QXGetPaletteRGB(palette, first, count));
}

void QXAnimatePalette(const LogPalette& palette, host::PaletteId handle, int first, int count)
{
    if (qx_palette_device && is_entry(first))
        host::animate_palette(handle, first, QXGetPaletteRGB(palette, first, count));
}

} // namespace qor
