/*
 * Paints movie pictures by first turning each source row into inks, which are palette indices or
 * `see_through`, and then spreading these over the zoomed target. Pictures with a colour table get
 * one ink for each table entry up front; true-colour ones are matched pixel by pixel. Both ways go
 * through `nearest`, whose cache holds only for the palette last given to `set_colors`. The free
 * functions build a palette to pass there.
 */
#include "host/video/movie_painter.h"

#include <algorithm>

namespace qor::host {
namespace {

// One slot for each value of three 5-bit channels.
constexpr std::size_t match_slots = 1 << 15;

template <typename Table>
auto movie_entries(Table& colors)
{
    return std::span(colors).subspan(first_movie_color, movie_color_count);
}

/// A 6 x 6 x 6 cube, then greys.
ColorTable even_spread()
{
    constexpr int levels = 6;
    constexpr int cube = levels * levels * levels;
    // Gives 0, 51, 102 and so on up to 255. The remainder picks out one base-6 digit: entry 43 has
    // the digits 1, 1, 1 and becomes 51, 51, 51.
    const auto level = [](int step) { return static_cast<std::uint8_t>(step % levels * 255 / (levels - 1)); };

    ColorTable colors = default_colors();
    int i = 0;
    for (Rgb& entry : movie_entries(colors)) {
        // The greys start one step above black and end one below white, since the cube already
        // holds both.
        const auto grey = static_cast<std::uint8_t>((i - cube + 1) * 255 / (movie_color_count - cube + 1));
        entry = i < cube ? Rgb{level(i / (levels * levels)), level(i / levels), level(i)} : Rgb{grey, grey, grey};
        ++i;
    }
    return colors;
}

/// The colours keep their places; those that lie under the static ones move into entries that repeat another.
ColorTable fitted(const ColorTable& own)
{
    ColorTable colors = default_colors();
    const auto entries = movie_entries(colors);
    std::ranges::copy(movie_entries(own), entries.begin());
    for (const Rgb color : own) {
        if (std::ranges::count(entries, color) > 0)
            continue;
        // Searches from the end for a colour that occurs more than once, so that overwriting it
        // loses nothing. When no entry repeats, the colour is left out and will be matched to its
        // nearest.
        const auto spare = std::find_if(entries.rbegin(), entries.rend(),
                                        [entries](Rgb entry) { return std::ranges::count(entries, entry) > 1; });
        if (spare != entries.rend())
            *spare = color;
    }
    return colors;
}

/// A codec that stores true colour seldom gives the key colour back exactly.
bool is_near_key_color(Rgb color)
{
    constexpr int tolerance = 24;
    const auto near = [](int a, int b) { return std::max(a - b, b - a) <= tolerance; };
    return near(color.r, movie_key_color.r) && near(color.g, movie_key_color.g) && near(color.b, movie_key_color.b);
}

} // namespace

ColorTable default_movie_colors(const std::optional<MoviePicture>& picture)
{
    return picture && picture->colors ? fitted(*picture->colors) : even_spread();
}

void MoviePainter::set_colors(const ColorTable& colors)
{
    colors_ = colors;
    // The remembered indices belong to the old palette. `nearest` makes the slots again, unused,
    // at its next call.
    recent_matches_.clear();
}

Pixel MoviePainter::nearest(Rgb color)
{
    recent_matches_.resize(match_slots);
    // Pure magenta, for example, lands in slot 31 * 1024 + 31 = 31775. Similar colours share a
    // slot, so the full colour is compared before the index is trusted, and a newcomer replaces
    // the old one.
    Match& match = recent_matches_[static_cast<std::size_t>(color.r >> 3 << 10 | color.g >> 3 << 5 | color.b >> 3)];
    if (match.index == 0 || match.color != color)
        match = {color, static_cast<Pixel>(first_movie_color + nearest_color(movie_entries(colors_), color))};
    return match.index;
}

std::array<MoviePainter::Ink, palette_size> MoviePainter::inks_for(const ColorTable& colors, bool keyed)
{
    std::array<Ink, palette_size> inks{};
    for (std::size_t i = 0; i < inks.size(); ++i) {
        // An entry whose colour already stands at the same index keeps that index, even if another
        // entry holds the same colour.
        const bool in_place =
            i >= first_movie_color && i < first_movie_color + movie_color_count && colors[i] == colors_[i];
        // Table colours must equal the key exactly; the tolerance is only for true colour.
        if (keyed && colors[i] == movie_key_color)
            inks[i] = see_through;
        else
            inks[i] = in_place ? static_cast<Ink>(i) : nearest(colors[i]);
    }
    return inks;
}

void MoviePainter::match_row(const std::uint8_t* rgb, std::span<Ink> inks, bool keyed)
{
    for (Ink& ink : inks) {
        const Rgb color{rgb[0], rgb[1], rgb[2]};
        ink = keyed && is_near_key_color(color) ? see_through : nearest(color);
        rgb += 3;
    }
}

Rect MoviePainter::paint(const MoviePicture& picture, PixelView target, int zoom, bool keyed)
{
    const ConstPixelView source = picture.bytes;
    const Rect area = Rect{0, 0, source.width * zoom, source.height * zoom}.intersected(target.bounds());
    const auto table = picture.colors ? inks_for(*picture.colors, keyed) : std::array<Ink, palette_size>{};

    std::vector<Ink> inks(static_cast<std::size_t>(source.width));
    for (int y = 0; y < area.bottom; ++y) {
        const std::uint8_t* const from = source.row(y / zoom);
        // A source row is matched only on the first of its `zoom` target rows and reused for the
        // rest. Since the area starts at row 0, the inks are filled before their first use. `zoom`
        // must be at least 1.
        if (y % zoom == 0 && picture.colors)
            std::transform(from, from + source.width, inks.begin(), [&table](Pixel index) { return table[index]; });
        else if (y % zoom == 0)
            match_row(from, inks, keyed);

        Pixel* const to = target.row(y);
        for (int x = 0; x < area.right; ++x)
            if (const Ink ink = inks[static_cast<std::size_t>(x / zoom)]; ink != see_through)
                to[x] = static_cast<Pixel>(ink);
    }
    return area;
}

} // namespace qor::host
