// One sound in the wave engine's queue: where its samples come from, and the window through which they are read.
#pragma once

#include "base/bytes.h"
#include "qx/pc/media/wave.h"

#include <functional>

namespace qor {

class QueuedSound {
public:
    /// Fills `into` from an offset in the samples and answers the count, which is short only when there are no more.
    using Reader = std::function<std::size_t(std::size_t offset, std::span<std::uint8_t> into)>;

    enum class Kind { WaveFile, MovieTrack };

    /// `frame_size` is 1 for mono and 2 for stereo. The range starts empty.
    QueuedSound(Kind sound_kind, Reader reader, std::size_t frame_size, std::size_t window_size);

    /// Starts afresh on the bytes from `first` up to `end`.
    void set_range(std::size_t first, std::size_t end);

    /// Reads up to `frames` further frames, as far as the window has room. A looped sound goes round without a gap.
    void read_ahead(std::size_t frames);
    /// Fills the window when it holds fewer than two buffers of `frames`.
    void refill_if_low(std::size_t frames);

    /// Hands out the next frames, good until the window is next read into. Fewer than asked for end the sound.
    ByteSpan take(std::size_t frames);

    std::size_t frame_size() const { return frame_size_; }
    /// Whether everything has been read into the window.
    bool range_used_up() const { return next_ == end_ && (!looped || first_ == end_); }
    bool drained() const { return range_used_up() && taken_ == window_.size(); }

    Kind kind;
    int sound_number = 0;
    WaveCallback finished_callback;
    bool looped = false;
    bool ended = false;
    bool silenced = false; ///< Stays queued, but is not mixed.

private:
    Reader reader_;
    std::size_t frame_size_;
    std::size_t window_size_;
    std::size_t first_ = 0;
    std::size_t next_ = 0;
    std::size_t end_ = 0;
    Bytes window_;
    std::size_t taken_ = 0; ///< Bytes at the window's start that have been handed out.
};

} // namespace qor
