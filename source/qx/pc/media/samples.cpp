/*
 * Turns unsigned source samples into signed ones, adds sounds together in that form and turns the
 * result back for the device. Storing and mixing share one loop and differ only in how a new
 * sample is combined with the one present.
 */
#include "qx/pc/media/samples.h"

#include <algorithm>

namespace qor {
namespace {

template <typename Combine>
std::size_t transfer(std::span<std::int8_t> destination, ByteSpan source, std::size_t source_frame_size,
                     std::size_t destination_frame_size, Combine combine)
{
    const std::size_t frames = std::min(source.size() / source_frame_size, destination.size() / destination_frame_size);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        for (std::size_t channel = 0; channel < destination_frame_size; ++channel) {
            // Capping the channel at the source's last one makes the right channel of a stereo
            // buffer read a mono frame's only byte again, instead of running into the next frame.
            const int sample = source[frame * source_frame_size + std::min(channel, source_frame_size - 1)];
            std::int8_t& target = destination[frame * destination_frame_size + channel];
            // Silence moves to 0: a source byte of 128 gives 0, 200 gives 72 and 0 gives -128.
            target = static_cast<std::int8_t>(combine(target, sample - unsigned_silence));
        }
    }
    return frames * source_frame_size;
}

} // namespace

std::size_t QXConvertSamples(std::span<std::int8_t> destination, ByteSpan source, std::size_t source_frame_size,
                             std::size_t destination_frame_size)
{
    return transfer(destination, source, source_frame_size, destination_frame_size,
                    [](int, int sample) { return sample; });
}

std::size_t QXMixSamples(std::span<std::int8_t> destination, ByteSpan source, std::size_t source_frame_size,
                         std::size_t destination_frame_size)
{
    // Clamped while still an `int`: 100 + 72 is 172, which is stored as 127 but would wrap to -84
    // in a signed byte.
    return transfer(destination, source, source_frame_size, destination_frame_size,
                    [](int present, int sample) { return std::clamp(present + sample, INT8_MIN, INT8_MAX); });
}

Bytes unsigned_samples(std::span<const std::int8_t> samples)
{
    Bytes bytes(samples.size());
    std::ranges::transform(samples, bytes.begin(),
                           [](int sample) { return static_cast<std::uint8_t>(sample + unsigned_silence); });
    return bytes;
}

} // namespace qor
