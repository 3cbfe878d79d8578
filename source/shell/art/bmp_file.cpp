/*
 * Reads and writes 640 x 480 sheets in 8-bit BMP form. Reading loads the whole file, and `decode`
 * walks it in file order: headers, colour table, then pixels, either plain or run-length coded.
 * Writing builds the same parts in memory, with plain pixels, before the file is replaced. The two
 * directions mirror each other through `first`, which is added to pixels on reading and subtracted
 * on writing. Faults travel up as texts, and `succeeded` turns one into an error box and a false.
 */
#include "shell/art/bmp_file.h"

#include "base/files.h"
#include "base/numbers.h"
#include "base/paths.h"
#include "host/dialogs/message_box.h"
#include "klomb/drawing/ctable.h"
#include "klomb/drawing/port.h"

#include <algorithm>
#include <cerrno>

namespace qor {
namespace {

constexpr int sheet_width = 640;
constexpr int sheet_height = 480;
constexpr int sheet_depth = 8;
constexpr std::uint16_t bitmap_type = 0x4D42;
constexpr std::uint32_t info_header_size = 40;
// The file header's fields take 2 + 4 + 4 + 4 = 14 bytes; with 40 more and 256 colours of four
// bytes, the pixels start at 1078.
constexpr std::uint32_t headers_size = 14 + info_header_size + 4 * palette_size;

enum class Compression : std::uint32_t { Plain = 0, Rle8 = 1, Rle4 = 2 };

/// What follows a zero count in run-length data; any higher value counts literal pixels.
namespace Escape {
constexpr int EndOfLine = 0;
constexpr int EndOfPicture = 1;
constexpr int Move = 2;
} // namespace Escape

// The defaults describe the file that `write_bmp_file` makes. Fields are streamed one by one, so
// padding in the struct never reaches the file.
struct FileHeader {
    std::uint16_t type = bitmap_type;
    std::uint32_t file_size = headers_size + sheet_width * sheet_height;
    std::uint32_t reserved = 0;
    std::uint32_t pixel_offset = headers_size;

    template <typename Archive>
    void describe(Archive& archive)
    {
        archive(type, file_size, reserved, pixel_offset);
    }
};

struct InfoHeader {
    std::uint32_t size = info_header_size;
    std::int32_t width = sheet_width;
    std::int32_t height = sheet_height;
    std::uint16_t planes = 1;
    std::uint16_t depth = sheet_depth;
    Compression compression = Compression::Plain;
    std::uint32_t image_size = sheet_width * sheet_height;
    std::array<std::int32_t, 2> resolution{};
    std::uint32_t colours_used = 0;
    std::uint32_t important_colours = 0;

    template <typename Archive>
    void describe(Archive& archive)
    {
        archive(size, width, height, planes, depth, compression, image_size, resolution, colours_used,
                important_colours);
    }
};

struct FileColour {
    Rgb colour;
    std::uint8_t reserved = 0;

    template <typename Archive>
    void describe(Archive& archive)
    {
        archive(colour.b, colour.g, colour.r, reserved);
    }
};
using FileColours = std::array<FileColour, palette_size>;

/// The text of an error box; empty when all is well.
using Fault = std::string_view;
constexpr Fault image_fault = "Error reading bitmap image";

bool succeeded(Fault fault)
{
    if (!fault.empty())
        host::show_message_box({.text = std::string(fault)});
    return fault.empty();
}

// Entry 0 of the file goes to entry `first` of the palette. A `colours_used` of 0 means a full
// table; otherwise it can only lower the count: with `first` 10, `count` 200 and 100 colours used,
// entries 10 to 109 are set.
void take_colours(const FileColours& colours, std::uint32_t colours_used, int first, int count, CTable& palette)
{
    count = colors_in_range(first, count);
    if (colours_used != 0 && colours_used < static_cast<std::uint32_t>(count))
        count = static_cast<int>(colours_used);
    for (int index = 0; index < count; ++index)
        QXSetPaletteEntry(palette, first + index, colours[index].colour);
    palette.CommitEntries(first, count);
}

Fault read_plain_pixels(ByteReader& file, GRPort& port, int first)
{
    // BMP rows run from the bottom up. They need no padding here, as 640 is a multiple of four.
    for (int y = sheet_height - 1; y >= 0; --y) {
        const ByteSpan row = file.take(std::min<std::size_t>(sheet_width, file.remaining()));
        // The sum wraps within a byte: pixel 250 with `first` 10 becomes 4.
        std::transform(row.begin(), row.end(), port.row(y).begin(), [=](int pixel) { return wrap_u8(pixel + first); });
        if (row.size() < sheet_width)
            return image_fault;
    }
    return {};
}

// Data that ends early is no fault here: the loop stops and the remaining pixels are not written.
void read_run_length_pixels(ByteReader& file, GRPort& port, int first)
{
    Point at{0, sheet_height - 1};
    // x stops at 640 instead of wrapping, so only an escape changes the row; dy counts upwards,
    // hence the minus.
    const auto move = [&](int dx, int dy) { at = {std::min(at.x + dx, sheet_width), at.y - dy}; };
    const auto put = [&](int pixel) {
        port.SetPixel(at.x, at.y, pixel + first);
        move(1, 0);
    };
    while (file.remaining() >= 2 && at.y >= 0) {
        const int count = file.read<std::uint8_t>();
        const int value = file.read<std::uint8_t>();
        if (count > 0) {
            for (int done = 0; done < count; ++done)
                put(value);
        } else if (value == Escape::EndOfLine) {
            at = {0, at.y - 1};
        } else if (value == Escape::EndOfPicture) {
            return;
        } else if (value == Escape::Move) {
            // Read in a statement of its own, since C++ leaves the order of a call's arguments
            // open.
            const int dx = file.read<std::uint8_t>();
            move(dx, file.read<std::uint8_t>());
        } else {
            for (const int pixel : file.take(std::min<std::size_t>(value, file.remaining())))
                put(pixel);
            // Literals are padded to an even length: five pixels are followed by one filler byte.
            file.skip(value % 2);
        }
    }
}

Fault decode(ByteReader file, GRPort& port, int first, int count, CTable* palette)
{
    const auto header = file.read<FileHeader>();
    if (!file.ok())
        return "Error reading file header";
    if (header.type != bitmap_type)
        return "Invalid bitmap file";
    const auto info = file.read<InfoHeader>();
    // Longer headers are allowed and their extra part is skipped: a size of 108 skips 68 bytes. A
    // size below 40 wraps to a huge number, and the next test refuses it.
    file.skip(info.size - info_header_size);
    if (!file.ok() || info.size < info_header_size)
        return "Error reading info header";
    const auto colours = file.read<FileColours>();
    if (!file.ok())
        return "Error reading file palette";
    if (info.width != sheet_width || info.height != sheet_height || info.depth != sheet_depth)
        return "Image not 640 x 480 x 256 color";

    // Files refused above leave palette and port untouched; from here on a fault can leave them
    // changed.
    if (palette)
        take_colours(colours, info.colours_used, first, count, *palette);
    if (!port.SetSize(sheet_width, sheet_height))
        return image_fault;
    switch (info.compression) {
    case Compression::Plain: return read_plain_pixels(file, port, first);
    case Compression::Rle8: read_run_length_pixels(file, port, first); return {};
    case Compression::Rle4: return "Incompatable compression mode (BI_RLE4)";
    }
    // Reached when the file holds a compression number outside the enum.
    return image_fault;
}

/// The last entries show a sheet's markers and transparent parts in a paint program.
FileColours colours_to_write(int first, int count, const CTable* palette)
{
    constexpr int first_unused = 236;
    constexpr std::array<Rgb, 6> marks{
        {{0, 0, 255}, {127, 0, 0}, {255, 0, 0}, {255, 0, 255}, {0, 255, 0}, {135, 84, 135}}};
    constexpr int first_mark = palette_size - static_cast<int>(marks.size());

    FileColours colours{};
    for (int index = first_unused; index < palette_size; ++index)
        colours[index].colour = index < first_mark ? Rgb{0, 255, 255} : marks[index - first_mark];
    // Goes last, so a range of more than 236 colours overwrites the fillers and marks, which lie
    // in entries 236 to 255.
    for (int index = 0; palette && index < colors_in_range(first, count); ++index)
        colours[index].colour = palette->GetEntry(first + index);
    return colours;
}

bool means_cannot_open(int error)
{
    return error == ENOENT || error == ENOTDIR || error == EISDIR || error == EACCES || error == EROFS;
}

} // namespace

bool read_bmp_file(GRPort& port, std::string_view file_name, int first, int count, CTable* palette)
{
    const std::optional<Bytes> contents = read_file(file_name);
    return contents && succeeded(decode(ByteReader(*contents), port, first, count, palette));
}

bool write_bmp_file(const GRPort& port, std::string_view file_name, int first, int count, const CTable* palette)
{
    if (port.width() < sheet_width || port.height() < sheet_height)
        return false;
    ByteWriter file;
    file(FileHeader{}, InfoHeader{}, colours_to_write(first, count, palette));
    for (int y = sheet_height - 1; y >= 0; --y) {
        for (const int pixel : port.row(y).first(sheet_width))
            file.write(wrap_u8(pixel - first));
    }
    if (replace_file(file_name, file.bytes()))
        return true;
    // False either way; `succeeded` is called for its box. `errno` has to be read before another
    // call can change it.
    return !means_cannot_open(errno) && succeeded("Error writing bitmap image");
}

} // namespace qor
