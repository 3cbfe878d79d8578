/*
 * Walks the chunks of an IFF form, keeping the header and loading colours as they turn up, until
 * the body is decoded row by row into the port. A single reader runs through the whole body, so
 * each row has to consume exactly its own bytes, including parts that are not shown, or later rows
 * shift. Rows come back shortened when data runs out, which is how missing pixels are left alone.
 */
#include "klomb/pictures/iff.h"

#include "base/numbers.h"
#include "klomb/pictures/decoding.h"

#include <algorithm>
#include <optional>

namespace qor {
namespace {

// A pixel is one byte, with one bit for each plane.
constexpr int max_planes = 8;
/// Pictures of so few planes get a port of even width.
constexpr int max_narrow_planes = 4;
constexpr std::size_t bitmap_header_size = 20;
constexpr int byte_run_filler = -128;

template <typename Number>
Number made_even(Number value)
{
    return value + value % 2;
}

// Without a value here, a later "BODY" ends in `NoImage`.
std::optional<IffBitmapHeader> read_bitmap_header(ByteSpan chunk)
{
    if (chunk.size() < bitmap_header_size)
        return std::nullopt;
    ByteReader reader(chunk);
    IffBitmapHeader header;
    header.width = read_big_endian<std::uint16_t>(reader);
    header.height = read_big_endian<std::uint16_t>(reader);
    reader.skip(4); // the position on the page
    header.planes = reader.read<std::uint8_t>();
    reader(header.masking, header.compression);
    if (header.width == 1 && header.height == 1) // a carrier of colours only
        header.width = header.height = 0;
    return header;
}

// A control of 0 to 127 copies control + 1 bytes, and -1 to -127 repeats the next byte 1 - control
// times. So 2, a, b, c, -3, d gives a b c d d d d.
std::size_t unpack_byte_runs(std::span<std::uint8_t> line, ByteReader& source)
{
    std::size_t done = 0;
    while (done < line.size() && source.remaining() > 1) {
        const int control = source.read<std::int8_t>();
        if (control == byte_run_filler)
            continue;
        const std::size_t room = line.size() - done;
        if (control >= 0) {
            // The whole run is taken even if only part fits, so that the next line starts at a
            // control byte.
            const ByteSpan run = take_up_to(source, control + 1);
            const std::size_t count = std::min(run.size(), room);
            std::copy_n(run.begin(), count, &line[done]);
            done += count;
        } else {
            const std::size_t count = std::min<std::size_t>(1 - control, room);
            std::fill_n(&line[done], count, source.read<std::uint8_t>());
            done += count;
        }
    }
    return done;
}

Bytes read_chunky_row(const IffBitmapHeader& header, ByteReader& source)
{
    Bytes pixels(made_even(header.width));
    // Cuts the row to what was decoded; the caller then leaves the remaining pixels as they were.
    pixels.resize(QXDecodeLBMPlaneRow(pixels, header, source));
    return pixels;
}

Bytes read_planar_row(const IffBitmapHeader& header, ByteReader& source)
{
    Bytes pixels(header.width);
    // Each plane's row fills whole 16-bit words: 20 pixels take 4 bytes.
    Bytes line(2 * ((pixels.size() + 15) / 16));
    for (int plane = 0; plane < std::min(header.planes, max_planes); ++plane) {
        // A short plane shortens the row for good, since later planes can only shrink it further.
        // This also keeps the loop below from reading bytes of `line` left over from the previous
        // plane.
        pixels.resize(std::min(pixels.size(), 8 * QXDecodeLBMPlaneRow(line, header, source)));
        for (std::size_t x = 0; x < pixels.size(); ++x)
            pixels[x] |= (line[x / 8] >> (7 - x % 8) & 1) << plane;
    }
    // The mask is unused but must be read past, or the next row would start in it.
    if (header.masking == IffBitmapHeader::Masking::MaskPlane)
        QXDecodeLBMPlaneRow(line, header, source);
    return pixels;
}

PictureResult decode_body(GRPort& port, const IffBitmapHeader& header, ByteSpan body, bool chunky,
                          const PictureColors& colors)
{
    const int width = header.planes <= max_narrow_planes ? made_even(header.width) : header.width;
    if (!port.Resize({0, 0, width, header.height}))
        return PictureResult::NoBitmap;
    ByteReader source(body);
    // The port may have another height than was asked for.
    for (int y = 0; y < std::min(header.height, port.height()); ++y)
        QXDecodeLBMRow(port.row(y), header, source, chunky, colors.first);
    return finish_picture(port, colors);
}

} // namespace

std::size_t QXDecodeLBMPlaneRow(std::span<std::uint8_t> line, const IffBitmapHeader& header, ByteReader& source)
{
    if (header.compression == IffBitmapHeader::Compression::ByteRun)
        return unpack_byte_runs(line, source);
    if (header.compression != IffBitmapHeader::Compression::None)
        return 0;
    const ByteSpan bytes = take_up_to(source, line.size());
    std::copy(bytes.begin(), bytes.end(), line.begin());
    return bytes.size();
}

void QXDecodeLBMRow(std::span<std::uint8_t> row, const IffBitmapHeader& header, ByteReader& source, bool chunky,
                    int first)
{
    const Bytes pixels = chunky ? read_chunky_row(header, source) : read_planar_row(header, source);
    for (std::size_t x = 0; x < std::min(row.size(), pixels.size()); ++x)
        row[x] = wrap_u8(first + pixels[x]);
}

PictureResult decode_iff(GRPort& port, ByteSpan data, const PictureColors& colors)
{
    ByteReader reader(data);
    if (text_of(reader.take(4)) != "FORM")
        return PictureResult::NotThisKind;
    reader.skip(4); // the form's length
    const std::string_view form = text_of(reader.take(4));
    const bool chunky = form == "PBM ";
    if (!chunky && form != "ILBM")
        return PictureResult::WrongForm;

    std::optional<IffBitmapHeader> header;
    while (true) {
        const std::string_view id = text_of(reader.take(4));
        const std::size_t length = read_big_endian<std::uint32_t>(reader);
        if (!reader.ok())
            return PictureResult::NoImage;
        // Chunks are padded to even length, so one of 5 bytes occupies 6. The colours below use
        // the unpadded length.
        const ByteSpan chunk = take_up_to(reader, made_even(length));
        // The body ends the walk, so a header or colours stored after it have no effect.
        if (id == "BODY")
            return header ? decode_body(port, *header, chunk, chunky, colors) : PictureResult::NoImage;
        if (id == "CMAP")
            load_picture_colors(colors, chunk.first(std::min(length, chunk.size())));
        if (id == "BMHD") {
            header = read_bitmap_header(chunk);
            // Refused before the port is resized, though colours met earlier are already loaded.
            if (header && header->planes > max_planes)
                return PictureResult::TooDeep;
        }
    }
}

} // namespace qor
