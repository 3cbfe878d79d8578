/*
 * Keeps a queue of buffers that sound one after another and a pair of clips that sound over them,
 * with one mutex guarding the lot. A buffer's number goes from queue_buffer() through play() or
 * reset_buffers() into the played list, where it waits for take_played_buffers(). Clips leave the
 * position alone.
 */
#include "host/audio/voices.h"

#include <algorithm>
#include <utility>

namespace qor::host {

StereoSample mixed(StereoSample a, StereoSample b)
{
    const auto sum = [](int x, int y) { return static_cast<std::int16_t>(std::clamp(x + y, INT16_MIN, INT16_MAX)); };
    return {sum(a.left, b.left), sum(a.right, b.right)};
}

// The count falls short of the output only when the run ends. A looped run rewinds as soon as its
// last sample is taken, so it is over only if it is empty.
std::size_t Voices::Run::mix_into(std::span<StereoSample> output)
{
    std::size_t count = 0;
    for (; count < output.size() && !over(); ++count) {
        output[count] = mixed(output[count], samples[next++]);
        if (looped && over())
            next = 0;
    }
    return count;
}

bool Voices::queue_buffer(int buffer, Samples samples)
{
    const std::lock_guard lock(mutex_);
    if (std::ranges::any_of(buffers_, [buffer](const Run& run) { return run.buffer == buffer; }))
        return false;
    buffers_.push_back({.samples = std::move(samples), .buffer = buffer});
    return true;
}

void Voices::reset_buffers()
{
    const std::lock_guard lock(mutex_);
    for (const Run& run : buffers_)
        played_.push_back(run.buffer);
    buffers_.clear();
    position_ = 0;
}

std::vector<int> Voices::take_played_buffers()
{
    const std::lock_guard lock(mutex_);
    return std::exchange(played_, {});
}

std::uint64_t Voices::buffer_position() const
{
    const std::lock_guard lock(mutex_);
    return position_;
}

void Voices::set_clip(Clip clip, Samples samples, bool looped)
{
    const std::lock_guard lock(mutex_);
    clips_[static_cast<std::size_t>(clip)] = {.samples = std::move(samples), .looped = looped};
}

bool Voices::silent() const
{
    const std::lock_guard lock(mutex_);
    return buffers_.empty() && std::ranges::all_of(clips_, &Run::over);
}

void Voices::play(std::span<StereoSample> output)
{
    std::ranges::fill(output, StereoSample{});
    const std::lock_guard lock(mutex_);
    // A buffer that ends inside the output is followed without a gap: with 100 samples left in the
    // front one and 512 wanted, the next starts at index 100.
    for (std::span<StereoSample> rest = output; !rest.empty() && !buffers_.empty();) {
        const std::size_t count = buffers_.front().mix_into(rest);
        position_ += count;
        rest = rest.subspan(count);
        if (buffers_.front().over()) {
            played_.push_back(buffers_.front().buffer);
            buffers_.pop_front();
        }
    }
    for (Run& clip : clips_)
        clip.mix_into(output);
}

} // namespace qor::host
