#include "picture/palette.h"

#include "support.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <vector>

namespace qor::assetgen {
namespace {

struct Stop {
    int index;
    std::uint32_t colour;
};

// Entries between two stops are blends of them. The game names many entries by number: those are remarked on, and
// must keep their character.
// clang-format off
constexpr Stop stops[] = {
    // Keys, markers and slots: loud colours that show up in a paint program.
    {0, 0x000000}, {1, 0x800000}, {2, 0x008000}, {3, 0xff8000}, {4, 0x0000ff},
    {5, 0x00ffff}, {6, 0xff00ff}, {7, 0x875487}, {8, 0x00ff00}, {9, 0xb080b0},
    // Warm greys: the interface (16 text on 29, bevels 37 and 18), and the dimmed screen.
    {10, 0x0c0a0c}, {12, 0x1c1716}, {16, 0x352e29}, {18, 0x463e37}, {23, 0x7c7263}, {26, 0xa89c87},
    {29, 0xc6baa2}, {33, 0xdcd2bc}, {37, 0xefe8d7}, {41, 0xfffefa},
    // Greens: 42 full health, 42 to 48 food, 48 land on the small maps, 57 their shadow.
    {42, 0x7ce65a}, {43, 0xb4d878}, {44, 0x9acb62}, {45, 0x86b953}, {46, 0x7cb24d}, {47, 0x72aa48},
    {48, 0x68a144}, {51, 0x4a8538}, {54, 0x2e602c}, {57, 0x14301c},
    // Straw and olive.
    {58, 0xe4dc94}, {60, 0xcfc672}, {61, 0xc5bd68}, {62, 0xbab55f}, {63, 0xadad57}, {66, 0x808a40}, {69, 0x444a26},
    // Emerald.
    {70, 0x8fdca0}, {72, 0x44b070}, {74, 0x22805a}, {77, 0x0e3a32},
    // Blues: 81 to 92 shields, 85 the peace bar, 93 ocean on the small maps. 92 is pale for lettering.
    {78, 0xdceefa}, {81, 0x9ccbf0}, {84, 0x66a8e8}, {86, 0x4a94d4}, {88, 0x3a84bc}, {89, 0x3174ae},
    {90, 0x2d6da8}, {91, 0x2a67a2}, {92, 0xb0dcff}, {93, 0x245a94},
    // Turquoise: 94 science and highlights.
    {94, 0x9ff0f0}, {95, 0x84d8d4}, {96, 0x66c4cc}, {97, 0x52aec6}, {98, 0x4498c0}, {99, 0x35929a}, {101, 0x1c5260},
    // Reds: 106 low health and warnings.
    {102, 0xffcdc0}, {104, 0xf8846c}, {106, 0xee3c30}, {107, 0xd4503a}, {109, 0xac3428}, {113, 0x421416},
    // Oranges: 118 trade, 121 taxes.
    {114, 0x843c1c}, {116, 0xc4642c}, {118, 0xf58e30}, {121, 0xfac070},
    // Golds: 122 middling health, 124 panel titles, 129 their shadow.
    {122, 0xffe850}, {123, 0xfad648}, {124, 0xf0c040}, {126, 0xc08e28}, {129, 0x553a14},
    // Earth and wood.
    {130, 0xe0c8a0}, {133, 0xbf9c6c}, {137, 0x916a42}, {141, 0x5e4028}, {145, 0x2a1c14},
    // Slate and steel.
    {146, 0xeef4f8}, {147, 0xdde7ef}, {148, 0xc6d4e2}, {151, 0x8e9aac}, {154, 0x585f72}, {157, 0x242834},
    // Navy: 158 lies behind all windows.
    {158, 0x16283c}, {160, 0x1e3e6c}, {161, 0x2c4c98}, {163, 0x6480dc},
    // Violets and pinks.
    {164, 0x301c44}, {167, 0x74409c}, {169, 0xac74dc}, {171, 0xdcb8f0}, {172, 0xf090b8}, {173, 0xc04c80},
    // Skin: 175 the hall of fame.
    {174, 0xfde4cc}, {176, 0xf0c09c}, {179, 0xcc8c64}, {182, 0x94583c}, {185, 0x4c2c20},
    // Sand: 186 and 190 the credits.
    {186, 0xd8ac60}, {188, 0xe4c87c}, {190, 0xeedb98}, {193, 0xfcf2cc},
    // Moss and lichen.
    {194, 0xc8ccb4}, {195, 0xb4bba0}, {196, 0xa4ad90}, {197, 0x929f80}, {198, 0x748c68}, {199, 0x627c5a},
    {200, 0x526c50}, {201, 0x3c5242},
    // Not part of the game's palette: only pictures with colours of their own use these.
    {202, 0x000000}, {245, 0x000000},
    // The system's upper ten.
    {246, 0xfffbf0}, {247, 0xa0a0a4}, {248, 0x808080}, {249, 0xff0000}, {250, 0x00ff00},
    {251, 0xffff00}, {252, 0x0000ff}, {253, 0xff00ff}, {254, 0x00ffff}, {255, 0xffffff},
};
// clang-format on

constexpr std::uint8_t Rgb::*channels[] = {&Rgb::r, &Rgb::g, &Rgb::b};

Rgb unpack(std::uint32_t colour)
{
    return {static_cast<std::uint8_t>(colour >> 16), static_cast<std::uint8_t>(colour >> 8),
            static_cast<std::uint8_t>(colour)};
}

Palette blend_stops()
{
    Palette palette;
    for (std::size_t s = 1; s < std::size(stops); ++s) {
        const Rgb from = unpack(stops[s - 1].colour);
        const Rgb to = unpack(stops[s].colour);
        const int steps = stops[s].index - stops[s - 1].index;
        for (int step = 0; step <= steps; ++step)
            for (const auto channel : channels)
                palette[stops[s - 1].index + step].*channel =
                    static_cast<std::uint8_t>((from.*channel * (steps - step) + to.*channel * step) / steps);
    }
    return palette;
}

/// A wrong hue is more noticeable than a wrong brightness, so differences between channels count extra.
int difference(Rgb a, Rgb b)
{
    const int r = a.r - b.r;
    const int g = a.g - b.g;
    const int bl = a.b - b.b;
    return 2 * r * r + 4 * g * g + bl * bl + 2 * (r - g) * (r - g) + (g - bl) * (g - bl);
}

/// A set of pixels that will share one palette entry.
struct Cluster {
    std::span<Rgb> pixels;
    Rgb mean;
    std::uint8_t Rgb::*widest = &Rgb::r;
    std::int64_t error = 0; ///< Sum of squares along the widest channel.

    explicit Cluster(std::span<Rgb> members) : pixels(members)
    {
        const auto count = std::ssize(pixels);
        for (const auto channel : channels) {
            std::int64_t sum = 0;
            for (const Rgb pixel : pixels)
                sum += pixel.*channel;
            mean.*channel = static_cast<std::uint8_t>(sum / count);
            std::int64_t squares = 0;
            for (const Rgb pixel : pixels)
                squares += (pixel.*channel - mean.*channel) * (pixel.*channel - mean.*channel);
            if (squares > error) {
                error = squares;
                widest = channel;
            }
        }
    }
};

} // namespace

const Palette& game_palette()
{
    static const Palette palette = blend_stops();
    return palette;
}

Rgb parse_colour(std::string_view text)
{
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, value, 16).ptr != end)
        fail("\"{}\" is not a colour of the form #rrggbb", text);
    return unpack(value);
}

std::uint8_t nearest_index(const Palette& palette, IndexRange range, Rgb colour)
{
    int best = range.first;
    int least = INT_MAX;
    for (int index = range.first; index <= range.last; ++index) {
        if (const int d = difference(palette[index], colour); d < least) {
            least = d;
            best = index;
        }
    }
    return static_cast<std::uint8_t>(best);
}

Palette fit_palette(std::span<const Rgb> pixels, IndexRange range)
{
    Palette palette = game_palette();
    if (pixels.empty())
        return palette;

    // Keep splitting the worst-served cluster at its mean. The mean is rounded down, so neither half is empty.
    std::vector<Rgb> work(pixels.begin(), pixels.end());
    std::vector<Cluster> clusters{Cluster(work)};
    while (std::ssize(clusters) < range.size()) {
        Cluster& worst = *std::ranges::max_element(clusters, {}, &Cluster::error);
        if (worst.error == 0)
            break;
        const Cluster whole = worst;
        const auto middle = std::partition(whole.pixels.begin(), whole.pixels.end(),
                                           [&](Rgb pixel) { return pixel.*whole.widest <= whole.mean.*whole.widest; });
        worst = Cluster({whole.pixels.begin(), middle});
        clusters.emplace_back(std::span(middle, whole.pixels.end()));
    }

    // Dark to light, like the greys, so that text drawn in the range's first entry is still dark.
    std::ranges::stable_sort(clusters, {}, [](const Cluster& c) { return difference(c.mean, Rgb{}); });
    for (int i = 0; i < range.size(); ++i)
        palette[range.first + i] = clusters[std::min<std::size_t>(i, clusters.size() - 1)].mean;
    return palette;
}

} // namespace qor::assetgen
