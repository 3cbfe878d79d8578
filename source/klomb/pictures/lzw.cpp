#include "klomb/pictures/lzw.h"

#include "base/numbers.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace qor {
namespace {

constexpr int max_code_width = 12;

/// Strings are copied in pieces of this size, so the buffer needs that much room beyond the picture.
constexpr std::size_t copy_piece = 16;

/// Takes codes, least significant bit first, from a chain of sub-blocks.
class CodeReader {
public:
    explicit CodeReader(ByteSpan data) : next_(data.data()), block_end_(next_), end_(next_ + data.size()) {}

    std::optional<int> read(int width)
    {
        while (held_ < width) {
            if (next_ == block_end_ && !open_block())
                return std::nullopt;
            bits_ |= std::uint32_t{*next_++} << held_;
            held_ += 8;
        }
        const int code = static_cast<int>(bits_ & ((1U << width) - 1));
        bits_ >>= width;
        held_ -= width;
        return code;
    }

private:
    bool open_block()
    {
        if (next_ == end_)
            return false;
        const std::ptrdiff_t length = *next_++;
        block_end_ = next_ + std::min(length, end_ - next_);
        return next_ != block_end_;
    }

    const std::uint8_t* next_;
    const std::uint8_t* block_end_;
    const std::uint8_t* end_;
    std::uint32_t bits_ = 0;
    int held_ = 0;
};

/// Repeats `length` earlier pixels at `to`. Only the last of them may be one that this call writes.
void repeat_string(std::uint8_t* to, const std::uint8_t* from, std::size_t length)
{
    for (std::size_t done = 0; done < length; done += copy_piece)
        std::memmove(to + done, from + done, copy_piece);
    to[length - 1] = from[length - 1];
}

/// Decodes up to `wanted` pixels as one stream. Every string of the table has been decoded before, so it is copied
/// from there rather than spelt out pixel by pixel.
Bytes decode_stream(ByteSpan data, LzwTables& tables, std::size_t wanted, int code_size)
{
    const int clear = 1 << code_size;
    const int end = clear + 1;
    int next = clear + 2;
    int width = code_size + 1;
    std::uint16_t previous_length = 0; // 0 straight after a clear

    Bytes pixels(wanted + LzwTables::size + copy_piece);
    std::uint8_t* const out = pixels.data();
    std::size_t done = 0;
    CodeReader codes(data);
    while (done < wanted) {
        const int code = codes.read(width).value_or(end);
        if (code == clear) {
            next = clear + 2;
            width = code_size + 1;
            previous_length = 0;
            continue;
        }
        if (code == end || code > next || (previous_length == 0 && code > clear))
            break;

        // The new string is the previous one and the pixel about to be written, which follows it in the stream.
        if (previous_length != 0 && next < LzwTables::size) {
            tables.entries[next] = {static_cast<std::uint32_t>(done - previous_length), wrap_u16(previous_length + 1)};
            if (++next >= 1 << width && width < max_code_width)
                ++width;
        }
        const LzwTables::Entry string = tables.entries[code];
        if (code < clear)
            out[done] = string.pixel;
        else
            repeat_string(out + done, out + string.start, string.length);
        done += string.length;
        previous_length = string.length;
    }
    pixels.resize(std::min(done, wanted));
    return pixels;
}

} // namespace

LzwTables::LzwTables(int first)
{
    for (int code = 0; code < size; ++code)
        entries[code] = {0, 1, wrap_u8(first + code)};
}

void QXLZWDecode(ByteSpan data, std::span<std::uint8_t> bits, LzwTables& tables, Size size, int stride, int code_size)
{
    if (code_size < 0 || code_size >= max_code_width || size.empty() || stride < size.width)
        return;
    const std::size_t width = size.width;
    const std::size_t rows = std::min<std::size_t>(size.height, bits.size() / stride);
    const Bytes pixels = decode_stream(data, tables, width * rows, code_size);
    for (std::size_t y = 0; y * width < pixels.size(); ++y)
        std::memcpy(&bits[y * stride], &pixels[y * width], std::min(width, pixels.size() - y * width));
}

void QXPicDecompress(ByteSpan data, int first, int code_size, int stride, Size size, std::span<std::uint8_t> bits)
{
    LzwTables tables(first);
    QXLZWDecode(data, bits, tables, size, stride, code_size);
}

} // namespace qor
