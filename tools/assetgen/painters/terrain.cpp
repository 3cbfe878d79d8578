// The map's ground, sea and masks. Everything is a function of the position on the ground that repeats from square to
// square, which is why any two pieces join without a seam.

#include "painters/painters.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qor::assetgen {
namespace {

constexpr int tile_width = 64;
constexpr int tile_height = 32;

/// A position on the ground, in squares from the north corner: u runs south-east and v south-west.
struct Ground {
    double u;
    double v;

    static Ground under(int x, int y)
    {
        const double across = (x + 0.5) / tile_width - 0.5;
        const double down = (y + 0.5) / tile_height;
        return {down + across, down - across};
    }

    /// The two lower edges reach a pixel too far. The next row of squares covers that, and scaling opens no cracks.
    bool is_painted(double size = 1) const
    {
        const double end = size + 1.0 / tile_width;
        return u >= 0 && v >= 0 && u < end && v < end;
    }
};

/// A fixed arbitrary number from -1 to 1 for each lattice point.
double scatter(int i, int j, int seed)
{
    std::uint32_t h = static_cast<std::uint32_t>(i + 131 * j + 17161 * seed + 1) * 0x9E3779B1u;
    h = (h ^ h >> 15) * 0x85EBCA77u;
    h = (h ^ h >> 13) * 0xC2B2AE3Du;
    return (h >> 16) / 32767.5 - 1;
}

/// Smooth noise from -1 to 1 with `cells` bumps along a square's side.
double noise(Ground at, int cells, int seed)
{
    const double u = (at.u + 1) * cells;
    const double v = (at.v + 1) * cells;
    const int i = static_cast<int>(u);
    const int j = static_cast<int>(v);
    const auto ease = [](double t) { return t * t * (3 - 2 * t); };
    const auto corner = [&](int di, int dj) { return scatter((i + di) % cells, (j + dj) % cells, seed); };
    return std::lerp(std::lerp(corner(0, 0), corner(1, 0), ease(u - i)),
                     std::lerp(corner(0, 1), corner(1, 1), ease(u - i)), ease(v - j));
}

/// Noise that differs from one pixel to the next.
double grain(Ground at, int seed)
{
    const auto step = [](double t) { return static_cast<int>((t + 1) * tile_width) % tile_width; };
    return scatter(step(at.u), step(at.v), seed);
}

/// As a colour, not an exact index, so that a drawing on top blends with it.
Paint entry(int index)
{
    return Paint::of(game_palette().at(index));
}

template <typename Shader>
void shade(Canvas& cell, Shader shader)
{
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x)
            cell.at(x, y) = shader(x, y);
}

/// Beach, surf, shallows and open water, by the distance from land in squares. A quarter knows nothing of land half a
/// square away, so by then it must be open water.
Paint sea_at(Ground at, double from_land)
{
    struct Band {
        double until;
        int index;
    };
    constexpr Band shore[] = {{0.115, 191}, {0.14, 131}, {0.17, 146}};
    constexpr Band shallows[] = {{0.21, 95}, {0.26, 96}, {0.31, 97}, {0.36, 98}, {0.41, 88}, {0.45, 89}};

    // Coves and spits, which die away towards open water.
    const double coves = 0.04 * (std::sin(at.u * 4 * std::numbers::pi) + std::sin(at.v * 4 * std::numbers::pi + 1));
    const double wander = coves + 0.06 * noise(at, 3, 5) + 0.03 * noise(at, 7, 2);
    const double distance = from_land + wander * std::clamp((0.5 - from_land) * 4, 0.0, 1.0);
    for (const Band& band : shore)
        if (distance < band.until)
            return entry(band.index);
    for (const Band& band : shallows)
        if (distance + 0.02 * grain(at, 3) < band.until)
            return entry(band.index);

    const double swell = std::sin((at.u + at.v) * 8 * std::numbers::pi + 3.5 * noise(at, 4, 4));
    const double light = 0.55 * swell + 0.75 * noise(at, 6, 9) + 0.15 * grain(at, 6);
    return entry(light > 0.93 ? 88 : light > 0.45 ? 89 : light > -0.5 ? 90 : 91);
}

/// `before` and `after` are the distances from the edges that meet at the quarter's corner, clockwise.
double distance_from_land(int land, double before, double after)
{
    const bool land_before = (land & 1) != 0;
    const bool land_across = (land & 2) != 0;
    const bool land_after = (land & 4) != 0;
    if (land_before && land_after)
        return 0.5 - std::hypot(0.5 - before, 0.5 - after); // A rounded bay.
    if (land_before || land_after)
        return land_before ? before : after;
    return land_across ? std::hypot(before, after) : 1;
}

/// The masks tell sectors apart by the high four bits of index - 10.
Paint sector(int number)
{
    return Paint::exact(Index::Black + 16 * number);
}

} // namespace

void paint_ground(Canvas& cell, Arguments arguments)
{
    const int seed = parse_number(arguments[0]);
    const Arguments shades = arguments.subspan(1);
    shade(cell, [&](int x, int y) {
        const Ground at = Ground::under(x, y);
        const double level = 0.5 + 0.22 * noise(at, 4, seed) + 0.24 * noise(at, 9, seed) + 0.14 * grain(at, seed);
        const int count = static_cast<int>(shades.size());
        const int choice = std::clamp(static_cast<int>(level * count), 0, count - 1);
        return at.is_painted() ? entry(parse_number(shades[choice])) : Paint{};
    });
}

void paint_square(Canvas& cell, Arguments arguments)
{
    const Paint ink = Paint::exact(parse_number(arguments[0]));
    shade(cell, [&](int x, int y) { return Ground::under(x, y).is_painted() ? ink : Paint{}; });
}

void paint_sea(Canvas& cell, Arguments)
{
    shade(cell, [](int x, int y) {
        const Ground at = Ground::under(x, y);
        return at.is_painted() ? sea_at(at, 1) : Paint{};
    });
}

void paint_coast(Canvas& cell, Arguments arguments)
{
    constexpr Ground origins[] = {{0, 0}, {0.5, 0}, {0.5, 0.5}, {0, 0.5}};
    const int corner = parse_number(arguments[0]) & 3;
    const int land = parse_number(arguments[1]);
    shade(cell, [&](int x, int y) {
        const Ground local = Ground::under(x + tile_width / 4, y);
        const Ground at{origins[corner].u + local.u, origins[corner].v + local.v};
        const double from_edge[] = {at.u, at.v, 1 - at.u, 1 - at.v}; // North-west first, clockwise.
        const double from_land = distance_from_land(land, from_edge[corner], from_edge[(corner + 1) % 4]);
        return local.is_painted(0.5) ? sea_at(at, from_land) : Paint{};
    });
}

void paint_blend_mask(Canvas& cell, Arguments)
{
    shade(cell, [](int x, int y) {
        // The border between two grounds wanders to either side of their common edge, and frays.
        const Ground at = Ground::under(x, y);
        const double wander = 0.09 * noise(at, 5, 11);
        const double inside = std::min({at.u + wander, at.v + wander, 1 - at.u - wander, 1 - at.v - wander});
        const bool neighbour_shows = inside < 0.11 * grain(at, 12) + 0.07 * noise(at, 16, 13);
        return Paint::exact(at.is_painted() && neighbour_shows ? Index::Black : Index::Erase);
    });
}

void paint_hit_mask(Canvas& cell, Arguments)
{
    shade(cell, [](int x, int y) {
        const Ground at = Ground::under(x, y);
        return sector(at.v < 0 ? 1 : at.u >= 1 ? 2 : at.v >= 1 ? 3 : at.u < 0 ? 4 : 0);
    });
}

void paint_direction_mask(Canvas& cell, Arguments)
{
    shade(cell, [](int x, int y) {
        const Ground at = Ground::under(x, y);
        const double from_north_east = std::atan2(at.u - 0.5, 0.5 - at.v);
        return sector(static_cast<int>(std::lround(from_north_east * 4 / std::numbers::pi) + 8) % 8);
    });
}

} // namespace qor::assetgen
