/*
 * Keeps the program's palettes in a handle table beside the one table of colours that the screen
 * is shown with. Realising a palette copies its entries to the same indices of that table and
 * remembers which palette it was. Setting entries changes only the stored palette and, if it is
 * the realised one, marks it stale; animating stores and loads in one go. A load that changes a
 * colour damages the whole screen, since pixels hold indices and may now look different anywhere.
 */
#include "host/graphics/palette.h"

#include "host/graphics/screen.h"
#include "host/handle_table.h"

#include <algorithm>
#include <climits>

namespace qor::host {
namespace {

constexpr int first_free_entry = static_colors_per_end;
constexpr int end_of_free_entries = palette_size - static_colors_per_end;

constexpr ColorTable make_default_colors()
{
    // The order matters: the Color constants index the finished table, so Color::Grey, 248, is
    // high[2] at 246 + 2.
    constexpr Rgb low[] = {{0, 0, 0},     {128, 0, 0},   {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
                           {128, 0, 128}, {0, 128, 128}, {192, 192, 192}, {192, 220, 192}, {164, 200, 240}};
    constexpr Rgb high[] = {{255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},   {0, 255, 0},
                            {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255}, {255, 255, 255}};
    ColorTable colors{};
    std::copy(std::begin(low), std::end(low), colors.begin());
    std::copy(std::begin(high), std::end(high), colors.begin() + end_of_free_entries);
    return colors;
}

constexpr ColorTable initial_colors = make_default_colors();

using Palette = std::vector<Rgb>;

struct Palettes {
    HandleTable<PaletteId, Palette> table;
    ColorTable system = initial_colors;
    PaletteId realized;
    bool realized_is_stale = false;
};

Palettes& palettes()
{
    return lasting<Palettes>();
}

/// Returns how many entries of the system palette changed.
int load_entries(const Palette& palette, int first, int end)
{
    // Entries outside the free range are skipped, not moved: a palette of 20 colours loads only 10
    // to 19. Loading equal colours again changes nothing and so causes no repaint.
    end = std::min({end, end_of_free_entries, static_cast<int>(palette.size())});
    ColorTable& system = palettes().system;
    int changed = 0;
    for (int i = std::max(first, first_free_entry); i < end; ++i) {
        changed += system[i] != palette[i] ? 1 : 0;
        system[i] = palette[i];
    }
    if (changed > 0)
        damage_whole_screen();
    return changed;
}

void store_entries(Palette& palette, int first, std::span<const Rgb> colors)
{
    // A palette keeps its length: with 16 entries, 5 colours from index 14 on store only 2. A
    // start outside the palette stores none.
    if (first >= 0 && first < std::ssize(palette))
        std::copy_n(colors.begin(), std::min(std::ssize(colors), std::ssize(palette) - first), palette.begin() + first);
}

} // namespace

const ColorTable& default_colors()
{
    return initial_colors;
}

const ColorTable& system_palette()
{
    return palettes().system;
}

void reset_system_palette()
{
    palettes().system = initial_colors;
    // With no palette remembered as realised, the next realize_palette loads its entries again
    // instead of returning early.
    palettes().realized = {};
}

int nearest_color(std::span<const Rgb> colors, Rgb wanted)
{
    int best = 0;
    int least = INT_MAX;
    for (int i = 0; i < std::ssize(colors); ++i) {
        const int r = colors[i].r - wanted.r;
        const int g = colors[i].g - wanted.g;
        const int b = colors[i].b - wanted.b;
        // The differences are ints, so they can be negative without wrapping. An empty span leaves
        // the answer at 0.
        if (const int distance = r * r + g * g + b * b; distance < least) {
            least = distance;
            best = i;
        }
    }
    return best;
}

PaletteId create_palette(std::span<const Rgb> colors)
{
    colors = colors.first(std::min<std::size_t>(colors.size(), palette_size));
    return palettes().table.add(Palette(colors.begin(), colors.end()));
}

void destroy_palette(PaletteId palette)
{
    palettes().table.remove(palette);
    // Numbers come round again in time, and a new palette under this one must not pass for already
    // loaded. The screen keeps its colours.
    if (palettes().realized == palette)
        palettes().realized = {};
}

void set_palette_entries(PaletteId palette, int first, std::span<const Rgb> colors)
{
    if (Palette* found = palettes().table.find(palette)) {
        store_entries(*found, first, colors);
        palettes().realized_is_stale |= palettes().realized == palette;
    }
}

void animate_palette(PaletteId palette, int first, std::span<const Rgb> colors)
{
    if (Palette* found = palettes().table.find(palette)) {
        store_entries(*found, first, colors);
        // Only the given range is loaded, so a stale mark from an earlier edit stays for the next
        // realize_palette.
        if (palettes().realized == palette)
            load_entries(*found, first, first + static_cast<int>(colors.size()));
    }
}

int realize_palette(PaletteId palette)
{
    Palettes& state = palettes();
    if (state.realized == palette && !state.realized_is_stale)
        return 0;
    const Palette* found = state.table.find(palette);
    if (!found)
        return 0;
    state.realized = palette;
    state.realized_is_stale = false;
    return load_entries(*found, 0, palette_size);
}

int nearest_palette_index(PaletteId palette, Rgb wanted)
{
    const Palette* found = palettes().table.find(palette);
    return found ? nearest_color(*found, wanted) : 0;
}

} // namespace qor::host
