// PCX pictures of one byte a pixel.
#include "base/numbers.h"
#include "klomb/pictures/decoding.h"

namespace qor {
namespace {

// The size of the header block: the pixel data begins at this offset, well past the fields that
// PcxHeader describes.
constexpr std::size_t header_size = 128;
constexpr int pcx_manufacturer = 10;
constexpr std::size_t planes_offset = 65;
constexpr std::uint8_t run_mark = 0xC0;
constexpr int colors_follow = 12;

struct PcxHeader {
    std::uint8_t manufacturer, version, encoding, bits_per_pixel;
    std::uint16_t x_min, y_min, x_max, y_max;

    // Reads the first 12 bytes in file order, four single bytes and then four 16-bit numbers, so
    // the order of the arguments is the format.
    template <typename Archive>
    void describe(Archive& archive)
    {
        archive(manufacturer, version, encoding, bits_per_pixel, x_min, y_min, x_max, y_max);
    }
};

/// Runs carry on from one row to the next.
void decode_pixels(GRPort& port, Size size, ByteReader& source, int first)
{
    std::uint8_t pending = 0; // wraps, so that a run of 0 is one of 256
    std::uint8_t value = 0;
    for (int y = 0; y < size.height; ++y) {
        const std::span<std::uint8_t> row = port.row(y);
        for (int x = 0; x < size.width; ++x, --pending) {
            if (pending == 0) {
                value = source.read<std::uint8_t>();
                pending = 1;
                // A byte from 0xC0 up is a count in its low six bits, and the colour follows:
                // 0xC5, 7 gives five pixels of 7. A lone byte therefore cannot stand for a colour
                // of 0xC0 or more.
                if (value >= run_mark) {
                    pending = value - run_mark;
                    value = source.read<std::uint8_t>();
                }
                // Tested after both reads, so a run cut off by the end of the data draws nothing.
                if (!source.ok())
                    return;
            }
            // Pixels beyond the port's row are dropped but still counted, which keeps the runs in
            // step.
            if (x < std::ssize(row))
                row[x] = wrap_u8(first + value);
        }
    }
}

} // namespace

PictureResult decode_pcx(GRPort& port, ByteSpan data, const PictureColors& colors)
{
    ByteReader reader(data);
    const auto header = reader.read<PcxHeader>();
    reader.seek(header_size);
    if (!reader.ok() || (header.manufacturer != pcx_manufacturer && header.encoding == 0))
        return PictureResult::NotThisKind;
    if (header.bits_per_pixel != 8 && data[planes_offset] != 1)
        return PictureResult::TooDeep;

    // The maxima are inclusive: 319 and 199 give 320 by 200.
    const Size size{header.x_max + 1, header.y_max + 1};
    if (!size_for_picture(port, size))
        return PictureResult::NoBitmap;
    decode_pixels(port, size, reader, colors.first);
    // `decode_pixels` took the reader by reference, so it now stands just behind the last run it
    // read. Without the marker byte the palette is left alone.
    if (reader.read<std::uint8_t>() == colors_follow)
        load_picture_colors(colors, take_up_to(reader, std::size_t{3} * palette_size));
    return finish_picture(port, colors);
}

} // namespace qor
