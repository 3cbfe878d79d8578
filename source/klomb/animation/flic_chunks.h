// The frames of FLI and FLC animations, and the chunks that a frame is made of.
//
// A chunk decoder gets the chunk without its header and adds `first` to every pixel, modulo 256. It answers false
// at the first thing that would reach outside the chunk, the port or the colours, and keeps what came before.
#pragma once

#include "base/bytes.h"
#include "qx/pc/palette.h"

#include <optional>

namespace qor {

class GRPort;

enum class FlicChunkType : std::uint16_t {
    Color256 = 4,
    DeltaFlc = 7,
    Color64 = 11,
    DeltaFli = 12,
    Black = 13,
    ByteRun = 15,
    Copy = 16,
};

struct FlicChunk {
    FlicChunkType type;
    ByteSpan data;
};

struct FlicFrame {
    static constexpr std::uint16_t picture_magic = 0xF1FA;

    std::uint16_t magic = 0;
    std::vector<FlicChunk> chunks; ///< Up to the first that does not fit the frame.
};

/// None when the data does not hold a whole frame.
std::optional<FlicFrame> read_flic_frame(ByteReader& reader);

bool QXFlicColor256(host::ColorTable& colors, ByteSpan chunk);
/// Components of six bits.
bool QXFlicColor64(host::ColorTable& colors, ByteSpan chunk);
bool QXFlicDeltaFLC(GRPort& port, ByteSpan chunk, int first);
bool QXFlicDeltaFLI(GRPort& port, ByteSpan chunk, int first);
bool QXFlicByteRun(GRPort& port, ByteSpan chunk, int first);
bool QXFlicCopy(GRPort& port, ByteSpan chunk, int first);

inline constexpr std::uint8_t flic_mark = 255;

/// These write `flic_mark` wherever their decoder would write a pixel.
bool QXFlicMarkDeltaFLC(GRPort& port, ByteSpan chunk);
bool QXFlicMarkDeltaFLI(GRPort& port, ByteSpan chunk);
bool QXFlicMarkByteRun(GRPort& port, ByteSpan chunk);

} // namespace qor
