/*
 * Splits a frame into its chunks, then decodes a chunk into a colour table or into the rows of a
 * port. `read_flic_frame` comes first, and its caller picks the decoder by chunk type. Runs of
 * pixels go through a `RowWriter`, which holds each run against the source and the row before it
 * writes. An `Ink` decides what lands in the port, so the same decoding code serves for drawing a
 * picture and for marking the places that a frame changes.
 */
#include "klomb/animation/flic_chunks.h"

#include "base/numbers.h"
#include "klomb/drawing/port.h"

namespace qor {
namespace {

// Four bytes of size, two of magic, two of chunk count and eight reserved.
constexpr std::size_t frame_header_size = 16;
constexpr std::size_t chunk_header_size = 6;

/// What the top two bits of a word at the start of an FLC line make of it.
enum class LineWord { PacketCount = 0, Undefined = 1, LastPixel = 2, SkipLines = 3 };

// Turns a source value into the byte to write. With `first` 10, value 5 becomes 15 and value 250
// wraps to 4; with `marks` set, the value is ignored.
struct Ink {
    int first = 0;
    bool marks = false;

    std::uint8_t operator()(std::uint8_t value) const { return marks ? flic_mark : wrap_u8(first + value); }
};

constexpr Ink marking_ink{0, true};

/// Writes runs along one row of a port. A run that does not fit the row or the source fails and writes nothing.
class RowWriter {
public:
    RowWriter(std::span<std::uint8_t> row, ByteReader& source, Ink ink) : row_(row), source_(source), ink_(ink) {}

    bool full() const { return x_ >= row_.size(); }
    // Does not check the row's end: the next run does, and then fails even if its count is 0.
    void skip(std::size_t count) { x_ += count; }
    bool copy(std::size_t count) { return repeat(count, 1); }

    /// Takes `length` source bytes and writes them `times` over.
    bool repeat(std::size_t length, std::size_t times)
    {
        const ByteSpan pattern = source_.take(length);
        // Both checks come before the first write, so a bad run leaves the row as it was, though
        // its source bytes are used up.
        if (!source_.ok() || x_ + length * times > row_.size())
            return false;
        for (std::size_t i = 0; i < times; ++i) {
            for (const std::uint8_t value : pattern)
                row_[x_++] = ink_(value);
        }
        return true;
    }

private:
    std::span<std::uint8_t> row_;
    ByteReader& source_;
    Ink ink_;
    std::size_t x_ = 0;
};

// Each packet skips some entries and then sets a run of them. `factor` stretches small components
// to eight bits: with 4, the six-bit maximum 63 becomes 252.
bool decode_colors(host::ColorTable& colors, ByteSpan chunk, int factor)
{
    ByteReader source(chunk);
    std::size_t index = 0;
    for (int packets = source.read<std::uint16_t>(); packets > 0; --packets) {
        index += source.read<std::uint8_t>();
        const std::size_t stored_count = source.read<std::uint8_t>();
        // A stored 0 stands for the whole table, so it passes the check below only while `index`
        // is still 0.
        const std::size_t count = stored_count == 0 ? colors.size() : stored_count;
        const ByteSpan triplets = source.take(3 * count);
        if (!source.ok() || index + count > colors.size())
            return false;
        for (const Rgb color : colors_from_triplets(triplets))
            colors[index++] = {wrap_u8(color.r * factor), wrap_u8(color.g * factor), wrap_u8(color.b * factor)};
    }
    return source.ok();
}

/// The packets of one line of either delta form, whose runs count in units of `unit` pixels.
bool decode_delta_line(std::span<std::uint8_t> row, ByteReader& source, int packets, std::size_t unit, Ink ink)
{
    RowWriter writer(row, source, ink);
    for (; packets > 0; --packets) {
        writer.skip(source.read<std::uint8_t>());
        // The sign picks the kind of run: 3 copies 3 units from the source, while -3 takes one
        // unit and writes it three times. With units of 2 pixels, both fill 6 pixels, from 6
        // source bytes or from 2.
        const int count = source.read<std::int8_t>();
        if (!(count >= 0 ? writer.copy(count * unit) : writer.repeat(unit, -count)))
            return false;
    }
    return source.ok();
}

bool decode_delta_flc(GRPort& port, ByteSpan chunk, Ink ink)
{
    ByteReader source(chunk);
    int y = 0;
    // Only a packet count finishes a line. Any number of skip and last-pixel words may come before
    // it, and these leave `lines` alone.
    for (int lines = source.read<std::uint16_t>(); lines > 0;) {
        const auto word = source.read<std::uint16_t>();
        const std::span<std::uint8_t> row = port.row(y);
        if (!source.ok() || row.empty())
            return false;
        switch (static_cast<LineWord>(word >> 14)) {
        // With its top two bits set, the word is negative as a signed number, so subtracting it
        // moves down: 0xFFFE is -2 and adds 2 to `y`.
        case LineWord::SkipLines: y -= wrap_i16(word); break;
        // The low byte of the word is the pixel. `y` stays, as the packets of the same line are
        // still to come.
        case LineWord::LastPixel: row.back() = ink(wrap_u8(word)); break;
        case LineWord::Undefined: return false;
        case LineWord::PacketCount:
            if (!decode_delta_line(row, source, word, 2, ink))
                return false;
            ++y;
            --lines;
            break;
        }
    }
    return source.ok();
}

bool decode_delta_fli(GRPort& port, ByteSpan chunk, Ink ink)
{
    ByteReader source(chunk);
    const int top = source.read<std::uint16_t>();
    const int lines = source.read<std::uint16_t>();
    for (int y = top; y < top + lines; ++y) {
        const int packets = source.read<std::uint8_t>();
        // The height is checked before the row is fetched; lines above `top` keep the previous
        // picture.
        if (y >= port.height() || !decode_delta_line(port.row(y), source, packets, 1, ink))
            return false;
    }
    return source.ok();
}

bool decode_byte_run(GRPort& port, ByteSpan chunk, Ink ink)
{
    ByteReader source(chunk);
    for (int y = 0; y < port.height(); ++y) {
        source.skip(1); // a packet count, too narrow to be relied on
        // The row's width ends the packets, not a count. A new writer for each row starts again at
        // the left edge.
        for (RowWriter writer(port.row(y), source, ink); !writer.full();) {
            const int count = source.read<std::int8_t>();
            // The signs mean the reverse of those in the delta forms: 5 repeats one byte five
            // times, and -5 copies five bytes. A 0 writes nothing and costs only its own byte.
            if (!(count > 0 ? writer.repeat(1, count) : writer.copy(-count)))
                return false;
        }
    }
    return true;
}

} // namespace

std::optional<FlicFrame> read_flic_frame(ByteReader& reader)
{
    FlicFrame frame;
    const std::size_t size = reader.read<std::uint32_t>();
    frame.magic = reader.read<std::uint16_t>();
    const int chunk_count = reader.read<std::uint16_t>();
    reader.skip(8); // reserved
    // The stored size includes the header, so a size of 16 or less gives an empty body. Taking the
    // body whole leaves `reader` at the next frame, whatever the chunks inside turn out to be.
    ByteReader body(reader.take(size > frame_header_size ? size - frame_header_size : 0));
    if (!reader.ok())
        return std::nullopt;

    for (int i = 0; i < chunk_count; ++i) {
        const std::size_t chunk_size = body.read<std::uint32_t>();
        const auto type = body.read<FlicChunkType>();
        // The size must be at least that of the header before the subtraction, which is unsigned:
        // 5 - 6 would wrap to a huge number.
        if (!body.ok() || chunk_size < chunk_header_size || chunk_size - chunk_header_size > body.remaining())
            break;
        frame.chunks.push_back({type, body.take(chunk_size - chunk_header_size)});
    }
    return frame;
}

bool QXFlicColor256(host::ColorTable& colors, ByteSpan chunk)
{
    return decode_colors(colors, chunk, 1);
}

bool QXFlicColor64(host::ColorTable& colors, ByteSpan chunk)
{
    return decode_colors(colors, chunk, 4);
}

bool QXFlicDeltaFLC(GRPort& port, ByteSpan chunk, int first)
{
    return decode_delta_flc(port, chunk, {first});
}

bool QXFlicDeltaFLI(GRPort& port, ByteSpan chunk, int first)
{
    return decode_delta_fli(port, chunk, {first});
}

bool QXFlicByteRun(GRPort& port, ByteSpan chunk, int first)
{
    return decode_byte_run(port, chunk, {first});
}

bool QXFlicCopy(GRPort& port, ByteSpan chunk, int first)
{
    ByteReader source(chunk);
    for (int y = 0; y < port.height(); ++y) {
        // Each row is one run, so a source that ends within a row leaves that row untouched and
        // the rows above it drawn.
        if (!RowWriter(port.row(y), source, {first}).copy(port.width()))
            return false;
    }
    return true;
}

bool QXFlicMarkDeltaFLC(GRPort& port, ByteSpan chunk)
{
    return decode_delta_flc(port, chunk, marking_ink);
}

bool QXFlicMarkDeltaFLI(GRPort& port, ByteSpan chunk)
{
    return decode_delta_fli(port, chunk, marking_ink);
}

bool QXFlicMarkByteRun(GRPort& port, ByteSpan chunk)
{
    return decode_byte_run(port, chunk, marking_ink);
}

} // namespace qor
