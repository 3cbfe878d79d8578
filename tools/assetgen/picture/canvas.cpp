/*
 * Builds a picture in layers and then reduces it to palette indices. Each SVG is rendered with its
 * slot colours in black and, if it has any, again in probe colours; comparing the two tells for
 * each pixel whether it becomes an exact slot index or a plain colour. Outlines and pasted cells
 * work on the same canvas, where empty pixels mark what is still free. Quantising comes last,
 * since blending needs the full colours.
 */
#include "picture/canvas.h"

#include "support.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace qor::assetgen {
namespace {

/// A recolouring slot. Rendering once in black and once in the probe colour shows how much of a pixel it covers.
struct Slot {
    std::string_view colour;
    std::string_view probe;
    // The channel that the probe colour lights. Its rise from the black render to the probed one
    // is the slot's cover, from 0 to 255.
    std::uint8_t Rgb::*channel;
    std::uint8_t index;
};

constexpr Slot slots[] = {
    {"#ff00ff", "#ff0000", &Rgb::r, Index::MainSlot},
    {"#00ff00", "#00ff00", &Rgb::g, Index::PopupSlot},
    {"#00ffff", "#0000ff", &Rgb::b, Index::SecondSlot},
};

constexpr int opaque = 255;

std::uint8_t to_byte(int value)
{
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

// Finds the colours only as written in the table, in lower case with six digits. Searching on from
// `at + 1` matters for #00ff00, whose probe is the same text and would be found again forever.
std::string with_slots_as(std::string document, bool probes)
{
    for (const Slot& slot : slots)
        for (auto at = document.find(slot.colour); at != std::string::npos; at = document.find(slot.colour, at + 1))
            document.replace(at, slot.colour.size(), probes ? slot.probe : "#000000");
    return document;
}

Image<Rgba> render(const std::string& document, int width, int height)
{
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!svg || !rsvg_handle_render_document(svg.get(), cairo.get(), &viewport, &error))
        fail("{}", error->message);

    // Cairo may hold back drawing until the flush, so the pixels are read after it. Each is a
    // native 32-bit word with alpha on top, already premultiplied as Rgba expects; the stride
    // comes in bytes and may exceed the width.
    cairo_surface_flush(surface.get());
    const auto* words = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
    const int stride = cairo_image_surface_get_stride(surface.get()) / 4;
    Image<Rgba> image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto byte = [&](int shift) { return static_cast<std::uint8_t>(words[y * stride + x] >> shift); };
            image.at(x, y) = {{byte(16), byte(8), byte(0)}, byte(24)};
        }
    }
    return image;
}

/// `pixel` has its slots in black, `probed` in their probe colours. Over emptiness, less cover than `least` is dropped.
Paint lay_over(Paint below, Rgba pixel, Rgba probed, int least)
{
    // Only a colour can be blended with. Over an exact index the new paint either replaces it or,
    // below `least`, leaves it alone.
    const bool blends = below.kind == Paint::Kind::Colour;
    if (pixel.alpha == 0 || (!blends && pixel.alpha < least))
        return below;

    const auto cover = [&](const Slot& slot) { return probed.colour.*slot.channel - pixel.colour.*slot.channel; };
    int slot_cover = 0;
    for (const Slot& slot : slots)
        slot_cover += std::max(cover(slot), 0);
    // The pixel is shared between slots, other paint and what shines through from below. `weight`
    // is the share of the last two, so dividing by it later takes the slots' black out of the mix:
    // with alpha 255, slot cover 100 and a red of 155, the result is 155 * 255 / 155 = 255, full
    // red.
    const int show_through = blends ? opaque - pixel.alpha : 0;
    const int weight = pixel.alpha - slot_cover + show_through;
    // The larger share wins the whole pixel, as an index cannot be blended. This also catches a
    // weight of zero before the division.
    if (slot_cover >= weight)
        return Paint::exact(std::ranges::max_element(slots, {}, cover)->index);

    const auto mix = [&](int over, int under) { return to_byte((over * opaque + under * show_through) / weight); };
    return Paint::of({mix(pixel.colour.r, below.colour.r), mix(pixel.colour.g, below.colour.g),
                      mix(pixel.colour.b, below.colour.b)});
}

} // namespace

void draw_svg(Canvas& canvas, const std::string& document, Edges edges)
{
    const std::string plain = with_slots_as(document, false);
    const Image<Rgba> image = render(plain, canvas.width(), canvas.height());
    // Without slot colours both renders would be equal, so one serves as both and every cover is
    // 0.
    const Image<Rgba> probed =
        plain == document ? image : render(with_slots_as(document, true), canvas.width(), canvas.height());
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            // Hard edges keep alpha from 127 up. Stippling alternates between 63 and 191 in a
            // chequerboard, so an alpha of 100 survives on every other pixel.
            const int quarters = edges == Edges::Hard ? 2 : (x + y) % 2 == 0 ? 1 : 3;
            canvas.at(x, y) = lay_over(canvas.at(x, y), image.at(x, y), probed.at(x, y), quarters * opaque / 4);
        }
    }
}

void add_outline(Canvas& canvas, Paint ink)
{
    // Neighbours are looked up in a copy, or fresh ink would count as painted and the outline
    // would spread across the canvas.
    const Canvas before = canvas;
    const auto painted = [&](int x, int y) { return before.contains(x, y) && !before.at(x, y).empty(); };
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (!painted(x, y) && (painted(x - 1, y) || painted(x + 1, y) || painted(x, y - 1) || painted(x, y + 1)))
                canvas.at(x, y) = ink;
}

void paste(Canvas& canvas, const Canvas& cell, int left, int top)
{
    if (!canvas.contains(left, top) || !canvas.contains(left + cell.width() - 1, top + cell.height() - 1))
        fail("the cell at {}, {} does not fit in the picture", left, top);
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x)
            if (!cell.at(x, y).empty())
                canvas.at(left + x, top + y) = cell.at(x, y);
}

// Repeated colours stay in the list, so an average over it weighs each by the area it covers.
std::vector<Rgb> colours_of(const Canvas& canvas)
{
    std::vector<Rgb> colours;
    for (const Paint& paint : canvas.pixels())
        if (paint.kind == Paint::Kind::Colour)
            colours.push_back(paint.colour);
    return colours;
}

Picture quantise(const Canvas& canvas, const Palette& palette, IndexRange range, int dither, std::uint8_t background)
{
    constexpr int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // Remembers the match for each nudged colour, packed as 0xRRGGBB, to search the range once per
    // distinct colour.
    std::unordered_map<int, std::uint8_t> matches;
    const auto match = [&](Rgb colour) {
        const auto [entry, is_new] = matches.try_emplace(colour.r << 16 | colour.g << 8 | colour.b);
        if (is_new)
            entry->second = nearest_index(palette, range, colour);
        return entry->second;
    };

    Picture picture{{canvas.width(), canvas.height(), background}, palette};
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const Paint& paint = canvas.at(x, y);
            // The matrix term runs from -15 to 15, so the nudge spans half of `dither` either way:
            // -4 to 4 for 8. All channels move together, which shifts brightness rather than hue.
            const int nudge = (2 * bayer[y % 4][x % 4] - 15) * dither / 30;
            if (paint.kind == Paint::Kind::Exact)
                picture.indices.at(x, y) = paint.index;
            else if (paint.kind == Paint::Kind::Colour)
                picture.indices.at(x, y) = match({to_byte(paint.colour.r + nudge), to_byte(paint.colour.g + nudge),
                                                  to_byte(paint.colour.b + nudge)});
        }
    }
    return picture;
}

} // namespace qor::assetgen
