// The inside of the wave engine, shared by its sounds and the movie track.
#pragma once

#include "base/flags.h"
#include "qx/pc/media/movie_track.h"
#include "qx/pc/media/queued_sound.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace qor {

struct WaveBuffer {
    std::vector<std::int8_t> data;
    bool filled = false;      ///< Mixed, and waiting to be written.
    bool queued = false;      ///< Written to the device and not yet back.
    bool track_ended = false; ///< Holds the end of the movie track.
};

struct FinishedSound {
    int sound_number = 0;
    WaveCallback callback;
};

struct WaveEngine {
    /// Mixes the next stretch of every active sound into a buffer, unless it is filled already, and retires the sounds
    /// that end. False when the material ends here: nothing more is active, or the first sound ran out.
    bool QXFillWaveBuffer(WaveBuffer& buffer);
    /// Fills the ring from the cursor on, until the material ends.
    void fill_ring();
    /// Writes the filled buffers that follow the cursor.
    void QXWriteWaveBuffers();
    void write_buffer(std::size_t index);

    /// Null when none is queued.
    QueuedSound* movie_track();
    /// Silences the track and tells its owner that it plays no more.
    void end_movie_track();

    bool has_active_sound() const;
    std::size_t frames_per_buffer() const { return wave_total_bytes / buffers.size() / frame_size; }
    /// Room for `wave_total_bytes`, and never less than two buffers' worth of a stereo source.
    std::size_t window_size() const { return std::max(wave_total_bytes, frames_per_buffer() * 2 * 2); }
    std::size_t after(std::size_t index) const { return (index + 1) % wave_buffers_in_use; }

    int wave_device = 0; ///< 0 when never opened; it outlasts closing.
    bool wave_open = false;
    host::WindowId wave_notify_window;
    std::size_t wave_total_bytes = 0;
    int wave_buffers_opened = 0;
    std::size_t frame_size = 2; ///< Of the device: 1 when it fell back to mono.

    std::vector<WaveBuffer> buffers; ///< The first `wave_buffers_in_use` are the ring, the rest are spare.
    std::size_t wave_buffers_in_use = 0;
    std::size_t wave_cursor = 0; ///< On a queued buffer whenever the ring has one.

    std::vector<QueuedSound> wave_queue;
    std::deque<FinishedSound> finished; ///< Callbacks that the next buffer to come back will run.

    bool wave_track_running = false;
    std::size_t track_bytes = 0;
    Flags<TrackState>* track_state = nullptr;
};

WaveEngine& wave_engine();

} // namespace qor
