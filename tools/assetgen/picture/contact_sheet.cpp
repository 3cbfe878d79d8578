/*
 * Lays pictures out in rows from left to right, then paints them enlarged into one pixel buffer
 * that cairo writes as a PNG. Layout comes first because the buffer needs the final width and
 * height. The palette chart is an ordinary picture and can go on such a sheet too.
 */
#include "picture/contact_sheet.h"

#include "support.h"

#include <cairo.h>

#include <algorithm>
#include <memory>

namespace qor::assetgen {
namespace {

constexpr int row_width = 1920;
constexpr int gap = 4;

Rgb shown_colour(const Picture& picture, std::uint8_t index)
{
    switch (index) {
    case Index::Transparent:
    case Index::Erase: return {0x7a, 0xa0, 0x58};
    case Index::MainSlot:
    case Index::PopupSlot: return {0x66, 0xa8, 0xe8};
    case Index::SecondSlot: return {0x2c, 0x4c, 0x98};
    default: return picture.palette[index];
    }
}

// Points into the caller's pictures, which outlive it.
struct Placement {
    const Picture* picture;
    int left;
    int top;
};

} // namespace

void write_contact_sheet(const std::string& path, std::span<const Picture> pictures, int zoom)
{
    std::vector<Placement> placements;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    for (const Picture& picture : pictures) {
        // A picture wider than a row still gets placed: at the left edge it does not wrap, and the
        // sheet grows to fit it.
        if (left > 0 && left + picture.indices.width() * zoom > row_width) {
            left = 0;
            // `height` is the lowest bottom edge so far, so the new row clears even the tallest
            // picture above.
            top = height + gap;
        }
        placements.push_back({&picture, left, top});
        width = std::max(width, left + picture.indices.width() * zoom);
        height = std::max(height, top + picture.indices.height() * zoom);
        left += picture.indices.width() * zoom + gap;
    }

    Image<std::uint32_t> sheet(width, height);
    for (const Placement& place : placements) {
        const auto& indices = place.picture->indices;
        for (int y = 0; y < indices.height() * zoom; ++y) {
            for (int x = 0; x < indices.width() * zoom; ++x) {
                const Rgb colour = shown_colour(*place.picture, indices.at(x / zoom, y / zoom));
                sheet.at(place.left + x, place.top + y) = colour.r << 16 | colour.g << 8 | colour.b;
            }
        }
    }

    // Cairo draws no copy of its own but uses the sheet's memory, so the sheet must outlive the
    // surface. Its rows are packed without padding, hence the stride of four bytes per pixel.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(&sheet.at(0, 0)), CAIRO_FORMAT_RGB24,
                                            width, height, width * 4),
        cairo_surface_destroy);
    if (cairo_surface_write_to_png(surface.get(), path.c_str()) != CAIRO_STATUS_SUCCESS)
        fail("cannot write {}", path);
}

Picture palette_chart()
{
    constexpr int columns = 16;
    constexpr int swatch = 20;
    Picture chart{{columns * swatch, game_colours.size() / columns * swatch}, game_palette()};
    // Integer division finds the swatch: x = 45, y = 25 lies in column 2 of row 1, which is the
    // first entry plus 18.
    for (int y = 0; y < chart.indices.height(); ++y)
        for (int x = 0; x < chart.indices.width(); ++x)
            chart.indices.at(x, y) = static_cast<std::uint8_t>(game_colours.first + y / swatch * columns + x / swatch);
    return chart;
}

} // namespace qor::assetgen
