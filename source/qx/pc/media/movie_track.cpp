/*
 * Plays a movie's sound as a special entry at the front of the shared wave engine's queue. The
 * track is added silenced, then prepared with a range, which fills the buffers, then run, which
 * hands them to the device; feeding reads ahead while it runs. Preparing again picks another
 * range, and removing drops the track and the caller's state pointer.
 */
#include "qx/pc/media/movie_track.h"

#include "host/audio/wave_device.h"
#include "host/video/movie_file.h"
#include "qx/pc/media/wave_engine.h"

namespace qor {

int QXAddMovieTrack(const AudioStream& stream)
{
    WaveEngine& engine = wave_engine();
    if (!engine.wave_open)
        return WaveError::NoDevice;
    if (!stream)
        return WaveError::NothingToPlay;
    // A second call succeeds but keeps the track already there, whatever stream it was given.
    if (engine.movie_track())
        return WaveError::None;
    if (stream->channels != 1 && stream->channels != 2)
        return WaveError::NotAudio;

    // The reader has its own copy of the stream handle. It does not check bounds, so the ranges
    // set on the track must stay within the samples.
    const auto reader = [stream](std::size_t offset, std::span<std::uint8_t> into) {
        std::ranges::copy(ByteSpan(stream->samples).subspan(offset, into.size()), into.begin());
        return into.size();
    };
    QueuedSound track(QueuedSound::Kind::MovieTrack, reader, static_cast<std::size_t>(stream->channels),
                      engine.window_size());
    track.silenced = true;
    engine.wave_queue.insert(engine.wave_queue.begin(), std::move(track));
    engine.track_bytes = stream->samples.size();
    return WaveError::None;
}

int QXPrepareMovieTrack(std::int64_t first_ms, std::int64_t last_ms, Flags<TrackState>& state)
{
    WaveEngine& engine = wave_engine();
    if (!engine.wave_open)
        return WaveError::NoDevice;
    if (!engine.movie_track())
        return WaveError::NoMovieTrack;
    QXStopAllWaves();
    QXSetWaveBuffers(engine.wave_buffers_opened);

    QueuedSound& track = *engine.movie_track();
    const auto offset_of = [&](std::int64_t ms) {
        // Rounds down to whole frames before turning them into bytes, so a stereo pair is not
        // split. The clamp keeps the product within 64 bits.
        const auto frame =
            static_cast<std::size_t>(std::clamp<std::int64_t>(ms, 0, INT32_MAX) * host::wave_rate / 1000);
        return std::min(frame * track.frame_size(), engine.track_bytes);
    };
    const std::size_t first = offset_of(first_ms);
    // A last_ms of 0 means the end of the track, not an empty range.
    const std::size_t end = last_ms == 0 ? engine.track_bytes : offset_of(last_ms);
    if (end <= first)
        return WaveError::NothingToPlay;

    track.set_range(first, end);
    track.silenced = false;
    // Only the address is kept, so the caller's state must live until QXRemoveMovieTrack or
    // another prepare replaces it.
    engine.track_state = &state;
    engine.fill_ring();
    return WaveError::None;
}

int QXRunMovieTrack()
{
    WaveEngine& engine = wave_engine();
    if (!engine.wave_open)
        return WaveError::NoDevice;
    if (!engine.movie_track() || !engine.track_state)
        return WaveError::NoMovieTrack;
    // With nothing left to come back from the device, the playing bit would never be cleared.
    if (engine.movie_track()->silenced && std::ranges::none_of(engine.buffers, &WaveBuffer::track_ended))
        return WaveError::TrackNotRunning;
    engine.track_state->set(TrackState::Playing);
    engine.wave_track_running = true;
    engine.QXWriteWaveBuffers();
    return WaveError::None;
}

int QXFeedMovieTrack(int samples)
{
    WaveEngine& engine = wave_engine();
    if (!engine.wave_open)
        return WaveError::NoDevice;
    if (!engine.wave_track_running)
        return WaveError::TrackNotRunning;
    QueuedSound* const track = engine.movie_track();
    if (!track)
        return WaveError::NoMovieTrack;
    if (track->range_used_up())
        return WaveError::TrackNotRunning;
    track->read_ahead(static_cast<std::size_t>(std::max(samples, 0)));
    return WaveError::None;
}

int QXRemoveMovieTrack()
{
    WaveEngine& engine = wave_engine();
    // Ends playback while the track and its state pointer are still in place, then drops both.
    engine.end_movie_track();
    engine.track_state = nullptr;
    if (!engine.movie_track())
        return WaveError::NoMovieTrack;
    engine.wave_queue.erase(engine.wave_queue.begin());
    return WaveError::None;
}

} // namespace qor
