// The mixer's arithmetic on 8-bit samples. Sources and the device are unsigned, with silence at 128; a buffer being
// mixed is signed.
//
// A frame is one sample of each channel. A mono source feeds both channels of a stereo buffer; a mono buffer takes the
// left channel of a stereo source.
#pragma once

#include "base/bytes.h"

namespace qor {

inline constexpr std::uint8_t unsigned_silence = 128;

/// Stores as many whole frames as both have room for, and answers the source bytes read.
std::size_t QXConvertSamples(std::span<std::int8_t> destination, ByteSpan source, std::size_t source_frame_size,
                             std::size_t destination_frame_size);

/// The same, but adds to what is there, saturating.
std::size_t QXMixSamples(std::span<std::int8_t> destination, ByteSpan source, std::size_t source_frame_size,
                         std::size_t destination_frame_size);

Bytes unsigned_samples(std::span<const std::int8_t> samples);

} // namespace qor
