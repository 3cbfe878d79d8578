// The rows of IFF pictures.
#pragma once

#include "base/bytes.h"

namespace qor {

/// What is used of a "BMHD" chunk.
struct IffBitmapHeader {
    enum class Compression : std::uint8_t { None = 0, ByteRun = 1 };
    enum class Masking : std::uint8_t { None = 0, MaskPlane = 1 };

    int width = 0;
    int height = 0;
    int planes = 0;
    Masking masking = Masking::None;
    Compression compression = Compression::None;
};

/// Fills `line` from the source and answers how many bytes it could. A run is cut off at the end of the line.
std::size_t QXDecodeLBMPlaneRow(std::span<std::uint8_t> line, const IffBitmapHeader& header, ByteReader& source);

/// Decodes the next row of a chunky or planar picture and adds `first` to its pixels. Pixels for which the source
/// has no data, or an unknown compression, stay as they are.
void QXDecodeLBMRow(std::span<std::uint8_t> row, const IffBitmapHeader& header, ByteReader& source, bool chunky,
                    int first = 0);

} // namespace qor
