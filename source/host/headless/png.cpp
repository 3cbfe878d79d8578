// Writes palette pictures as PNG files.
#include "base/files.h"
#include "host/headless/headless.h"

#include <zlib.h>

namespace qor::host::headless {
namespace {

// Writes the low 32 bits, most significant byte first: 258 becomes the bytes 00 00 01 02.
void append_big_endian(std::string& out, unsigned long value)
{
    for (const int shift : {24, 16, 8, 0})
        out += static_cast<char>(value >> shift);
}

const Bytef* bytes_of(const std::string& text)
{
    return reinterpret_cast<const Bytef*>(text.data());
}

// The length counts `data` alone, while the checksum covers the tag and the data. An empty chunk
// therefore has length 0 and still carries a checksum of its four tag letters.
void append_chunk(std::string& file, const char* tag, const std::string& data)
{
    const std::string body = tag + data;
    append_big_endian(file, data.size());
    file += body;
    append_big_endian(file, crc32_z(0, bytes_of(body), body.size()));
}

std::string header(ConstPixelView pixels)
{
    constexpr char bit_depth = 8;
    constexpr char indexed_color = 3;
    std::string data;
    append_big_endian(data, pixels.width);
    append_big_endian(data, pixels.height);
    return data + std::string{bit_depth, indexed_color, 0, 0, 0};
}

// Puts one filter byte before each row, so a picture 3 wide and 2 high packs 2 * (1 + 3) = 8
// bytes.
std::optional<std::string> compressed_rows(ConstPixelView pixels)
{
    constexpr char no_filter = 0;
    std::string rows;
    for (int y = 0; y < pixels.height; ++y) {
        rows += no_filter;
        rows.append(pixels.row(y), pixels.row(y) + pixels.width);
    }
    // `compressBound` gives the worst case; `compress` then overwrites `size` with the length it
    // used, and the buffer is cut to that.
    uLongf size = compressBound(rows.size());
    std::string packed(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &size, bytes_of(rows), rows.size()) != Z_OK)
        return std::nullopt;
    packed.resize(size);
    return packed;
}

} // namespace

bool save_png(const std::string& path, ConstPixelView pixels, const ColorTable& colors)
{
    const auto rows = compressed_rows(pixels);
    if (pixels.bounds().empty() || !rows)
        return false;
    std::string palette;
    for (const Rgb color : colors)
        palette += {static_cast<char>(color.r), static_cast<char>(color.g), static_cast<char>(color.b)};

    std::string file = "\x89PNG\r\n\x1A\n";
    append_chunk(file, "IHDR", header(pixels));
    append_chunk(file, "PLTE", palette);
    append_chunk(file, "IDAT", *rows);
    append_chunk(file, "IEND", {});
    // The file is built in memory first, so a picture that fails to compress returns before `path`
    // is touched.
    return replace_file(path, file);
}

} // namespace qor::host::headless
