// Everything the host sounds apart from music, mixed to 16-bit stereo at the wave device's rate. The program's thread
// feeds it; a back end plays it, from any thread.
#pragma once

#include "base/bytes.h"

#include <cstdint>
#include <deque>
#include <mutex>
#include <span>
#include <vector>

namespace qor::host {

struct StereoSample {
    std::int16_t left = 0;
    std::int16_t right = 0;

    friend bool operator==(StereoSample, StereoSample) = default;
};

using Samples = std::vector<StereoSample>;

/// Saturates.
StereoSample mixed(StereoSample a, StereoSample b);

class Voices {
public:
    enum class Clip { SoundFile, Beep };

    /// False when that buffer is queued already.
    bool queue_buffer(int buffer, Samples samples);
    /// Counts every queued buffer as played and zeroes the position.
    void reset_buffers();
    /// The buffers played since the last call, in order.
    std::vector<int> take_played_buffers();
    std::uint64_t buffer_position() const;

    /// No samples stop the clip.
    void set_clip(Clip clip, Samples samples, bool looped);

    bool silent() const;

    /// Produces the next samples.
    void play(std::span<StereoSample> output);

private:
    struct Run {
        Samples samples;
        std::size_t next = 0;
        int buffer = 0;
        bool looped = false;

        bool over() const { return next == samples.size(); }
        /// Answers how many samples it had to give.
        std::size_t mix_into(std::span<StereoSample> output);
    };

    mutable std::mutex mutex_;
    std::deque<Run> buffers_;
    std::vector<int> played_;
    std::uint64_t position_ = 0;
    std::array<Run, 2> clips_;
};

} // namespace qor::host
