// GIF pictures and their compact CvPc form. Only a file's first image and its global colours count, and rows are
// taken in stored order even when the image is interlaced.
#include "base/files.h"
#include "base/numbers.h"
#include "klomb/pictures/decoding.h"
#include "klomb/pictures/lzw.h"
#include "qx/pc/graf.h"
#include "qx/pc/pump.h"

namespace qor {
namespace {

constexpr std::size_t screen_flags_offset = 10;
constexpr std::uint8_t has_color_table = 0x80;
constexpr std::uint8_t color_table_size_bits = 0x07;
constexpr std::uint8_t extension_block = '!';
constexpr std::uint8_t image_block = ',';

/// What the two forms have in common.
struct LzwPicture {
    Size size;
    int code_size = 0;
    ByteSpan triplets;
    ByteSpan data; ///< From the first sub-block to the end of the file.
};

ByteSpan take_color_table(ByteReader& reader, std::uint8_t flags)
{
    return flags & has_color_table ? reader.take(std::size_t{3} * (2 << (flags & color_table_size_bits))) : ByteSpan{};
}

/// Passes over zero bytes and extensions.
bool find_image(ByteReader& reader)
{
    while (reader.remaining() > 0) {
        const auto block = reader.read<std::uint8_t>();
        if (block == extension_block) {
            reader.skip(1); // its label
            while (const auto length = reader.read<std::uint8_t>())
                reader.skip(length);
        } else if (block != 0) {
            return block == image_block;
        }
    }
    return false;
}

/// Leaves the colours in `picture` even when no image follows them.
PictureResult parse_gif(ByteSpan data, LzwPicture& picture)
{
    ByteReader reader(data);
    if (text_of(reader.take(3)) != "GIF")
        return PictureResult::NotThisKind;
    reader.seek(screen_flags_offset);
    const auto screen_flags = reader.read<std::uint8_t>();
    reader.skip(2); // background colour and aspect
    picture.triplets = take_color_table(reader, screen_flags);
    if (picture.triplets.empty())
        return PictureResult::NoColorTable;

    if (!find_image(reader))
        return PictureResult::NoImage;
    reader.skip(4); // the image's position
    picture.size.width = reader.read<std::uint16_t>();
    picture.size.height = reader.read<std::uint16_t>();
    const auto image_flags = reader.read<std::uint8_t>();
    take_color_table(reader, image_flags);
    picture.code_size = reader.read<std::uint8_t>();
    picture.data = reader.take(reader.remaining());
    return reader.ok() ? PictureResult::Loaded : PictureResult::NoImage;
}

void decompress(GRPort& port, const LzwPicture& picture, int first)
{
    if (port.size() != picture.size) {
        GRPort whole(picture.size.width, picture.size.height);
        if (whole.size() == picture.size)
            decompress(whole, picture, first);
        whole.CopyToPort(port, whole.bounds(), whole.bounds());
        return;
    }
    QXGraf* const graf = port.graf();
    QXPicDecompress(picture.data, first, picture.code_size, QXGrafStride(graf), picture.size, QXGrafBits(graf));
    if (!QXGrafTopDown(graf))
        QXFlipGraf(graf);
}

} // namespace

PictureResult decode_gif(GRPort& port, ByteSpan data, const PictureColors& colors)
{
    // Pumping between the stages keeps sound and movies going through a long run of loads.
    QXPumpMedia();
    LzwPicture picture;
    const PictureResult parsed = parse_gif(data, picture);
    if (!picture.triplets.empty())
        load_picture_colors(colors, picture.triplets);
    if (parsed != PictureResult::Loaded)
        return parsed;
    QXPumpMedia();
    if (!size_for_picture(port, picture.size))
        return PictureResult::NoBitmap;
    decompress(port, picture, colors.first);
    QXPumpMedia();
    return finish_picture(port, colors);
}

PictureResult decode_cvpc(GRPort& port, ByteSpan data, const PictureColors& colors)
{
    ByteReader reader(data);
    LzwPicture picture;
    picture.size.width = read_big_endian<std::uint16_t>(reader);
    picture.size.height = read_big_endian<std::uint16_t>(reader);
    picture.code_size = reader.read<std::uint8_t>();
    const std::size_t color_count = reader.read<std::uint8_t>() + 1;
    picture.triplets = reader.take(3 * color_count);
    picture.data = reader.take(reader.remaining());
    if (!reader.ok())
        return PictureResult::NotThisKind;

    if (!size_for_picture(port, picture.size))
        return PictureResult::NoBitmap;
    load_picture_colors(colors, picture.triplets);
    decompress(port, picture, colors.first);
    return finish_picture(port, colors);
}

int QXConvertGIFToCvPc(std::string_view gif_name, std::string_view cvpc_name)
{
    const auto gif = read_file(gif_name);
    LzwPicture picture;
    if (!gif || parse_gif(*gif, picture) != PictureResult::Loaded)
        return 1;
    const auto [width, height] = picture.size;
    ByteWriter writer;
    writer(wrap_u8(width >> 8), wrap_u8(width), wrap_u8(height >> 8), wrap_u8(height), wrap_u8(picture.code_size),
           wrap_u8(std::ssize(picture.triplets) / 3 - 1));
    writer.append(picture.triplets);
    writer.append(picture.data);
    return replace_file(cvpc_name, writer.bytes()) ? 0 : 1;
}

} // namespace qor
