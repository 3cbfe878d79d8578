// The LZW decoder behind GIF and CvPc pictures.
#pragma once

#include "base/bytes.h"
#include "base/geometry.h"

#include <array>

namespace qor {

/// The strings of pixels that codes stand for.
struct LzwTables {
    static constexpr int size = 4096;

    /// Every code starts as the single pixel `first` + code, modulo 256.
    explicit LzwTables(int first);

    struct Entry {
        std::uint32_t start;  ///< Where in the decoded pixels the string was first seen; not used for single pixels.
        std::uint16_t length; ///< In pixels.
        std::uint8_t pixel;   ///< Of a single-pixel string.
    };
    std::array<Entry, size> entries;
};

/// Decodes into `bits`, whose rows lie `stride` bytes apart. `data` begins at the first sub-block's length byte.
/// Decoding stops quietly at a bad code or code size, at the end of the data and at the end of the picture; pixels
/// that it did not reach keep their values.
void QXLZWDecode(ByteSpan data, std::span<std::uint8_t> bits, LzwTables& tables, Size size, int stride, int code_size);

/// QXLZWDecode with fresh tables, which add `first` to every pixel.
void QXPicDecompress(ByteSpan data, int first, int code_size, int stride, Size size, std::span<std::uint8_t> bits);

} // namespace qor
