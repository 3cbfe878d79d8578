/*
 * Feeds one sound to the mixer through a window of bytes that moves along its range. `set_range`
 * has to come before the first `take`, which would otherwise end the sound at once; `take` refills
 * a low window itself, and `read_ahead` can do that work earlier.
 */
#include "qx/pc/media/queued_sound.h"

#include <algorithm>

namespace qor {

QueuedSound::QueuedSound(Kind sound_kind, Reader reader, std::size_t frame_size, std::size_t window_size)
    : kind(sound_kind), reader_(std::move(reader)), frame_size_(frame_size), window_size_(window_size)
{
}

void QueuedSound::set_range(std::size_t first, std::size_t end)
{
    first_ = next_ = first;
    // Half a frame at the end would swap the channels of a looped sound on every round.
    end_ = end - (end - first) % frame_size_;
    window_.clear();
    taken_ = 0;
    ended = false;
}

void QueuedSound::read_ahead(std::size_t frames)
{
    window_.erase(window_.begin(), window_.begin() + static_cast<std::ptrdiff_t>(taken_));
    taken_ = 0;

    std::size_t wanted = std::min(frames, (window_size_ - window_.size()) / frame_size_) * frame_size_;
    while (wanted > 0 && !range_used_up()) {
        if (next_ == end_)
            next_ = first_;
        const std::size_t start = window_.size();
        const std::size_t asked = std::min(wanted, end_ - next_);
        window_.resize(start + asked);
        const std::size_t got = reader_(next_, std::span(window_).subspan(start)) / frame_size_ * frame_size_;
        window_.resize(start + got);
        next_ += got;
        wanted -= got;
        // A short read moves the end to where the samples really stopped, so a loop turns round
        // there. If not even the first read gives a frame, start and end meet, and a looped sound
        // counts as used up too.
        if (got < asked)
            end_ = next_;
    }
}

void QueuedSound::refill_if_low(std::size_t frames)
{
    if (window_.size() - taken_ < 2 * frames * frame_size_)
        read_ahead(window_size_);
}

ByteSpan QueuedSound::take(std::size_t frames)
{
    refill_if_low(frames);
    const std::size_t wanted = frames * frame_size_;
    const ByteSpan samples = ByteSpan(window_).subspan(taken_, std::min(wanted, window_.size() - taken_));
    taken_ += samples.size();
    // A sound that fills its buffers exactly ends one call later: 200 frames taken by 100 end on
    // the third call, with an empty span.
    ended = samples.size() < wanted;
    return samples;
}

} // namespace qor
