/*
 * Mixes the active sounds of the queue into buffers and hands these to the device.
 * `QXFillWaveBuffer` marks a buffer as filled, and `write_buffer` turns that into queued, which
 * lasts until the device returns it or is reset. The first active sound overwrites the buffer and
 * later ones are added to it. Wave files that run out leave the queue during mixing, but their
 * callbacks are only noted in `finished`, for `QXContinueWave` to call.
 */
#include "qx/pc/media/wave_engine.h"

#include "host/audio/wave_device.h"
#include "qx/pc/media/samples.h"

namespace qor {
namespace {

bool is_active(const QueuedSound& sound)
{
    return !sound.silenced;
}

void QXCopySound(QueuedSound& sound, WaveBuffer& buffer, std::size_t frame_size)
{
    // The last piece of a sound may be shorter than the buffer; the rest must be silence, not what
    // was mixed there before.
    std::ranges::fill(buffer.data, 0);
    QXConvertSamples(buffer.data, sound.take(buffer.data.size() / frame_size), sound.frame_size(), frame_size);
}

void QXMixSound(QueuedSound& sound, WaveBuffer& buffer, std::size_t frame_size)
{
    QXMixSamples(buffer.data, sound.take(buffer.data.size() / frame_size), sound.frame_size(), frame_size);
}

} // namespace

WaveEngine& wave_engine()
{
    // Never destroyed: a global movie object removes its track after `main`.
    static WaveEngine& engine = *new WaveEngine;
    return engine;
}

bool WaveEngine::has_active_sound() const
{
    return std::ranges::any_of(wave_queue, is_active);
}

QueuedSound* WaveEngine::movie_track()
{
    return !wave_queue.empty() && wave_queue.front().kind == QueuedSound::Kind::MovieTrack ? &wave_queue.front()
                                                                                           : nullptr;
}

void WaveEngine::end_movie_track()
{
    // The track is silenced, not removed, so it keeps its place in the queue until
    // `QXRemoveMovieTrack`.
    if (QueuedSound* const track = movie_track())
        track->silenced = true;
    if (track_state)
        track_state->clear(TrackState::Playing);
    wave_track_running = false;
    for (WaveBuffer& buffer : buffers)
        buffer.track_ended = false;
}

bool WaveEngine::QXFillWaveBuffer(WaveBuffer& buffer)
{
    const auto first = std::ranges::find_if(wave_queue, is_active);
    // A filled buffer that is not yet written is left alone; mixing into it again would use up
    // samples that are never heard.
    if (first == wave_queue.end() || buffer.filled)
        return first != wave_queue.end();

    QXCopySound(*first, buffer, frame_size);
    for (auto later = std::next(first); later != wave_queue.end(); ++later)
        if (is_active(*later))
            QXMixSound(*later, buffer, frame_size);
    buffer.filled = true;

    // The mark goes on the buffer with the track's last samples, so that `Playing` is cleared when
    // this one has been played. Waiting for a short `take`, as wave files do, would come a buffer
    // late when the track fits exactly.
    if (QueuedSound* const track = movie_track(); track && is_active(*track) && track->drained())
        buffer.track_ended = track->ended = track->silenced = true;
    // Saved now, because the erasing below may remove the sound that `first` points to.
    const bool first_ended = first->ended;

    const auto played_out = [](const QueuedSound& sound) {
        return sound.kind == QueuedSound::Kind::WaveFile && sound.ended;
    };
    for (const QueuedSound& sound : wave_queue)
        if (played_out(sound) && sound.finished_callback)
            finished.push_back({sound.sound_number, sound.finished_callback});
    std::erase_if(wave_queue, played_out);
    return !first_ended;
}

void WaveEngine::fill_ring()
{
    std::size_t index = wave_cursor;
    // Filling stops after one round, or after the buffer in which the first active sound ended.
    for (std::size_t count = 0; count < wave_buffers_in_use && QXFillWaveBuffer(buffers[index]); ++count)
        index = after(index);
}

void WaveEngine::QXWriteWaveBuffers()
{
    // The error box pumps, and whatever it lets in may close the engine.
    for (std::size_t index = wave_cursor; wave_open && index < wave_buffers_in_use && buffers[index].filled;) {
        const std::size_t next = after(index);
        write_buffer(index);
        index = next;
    }
}

void WaveEngine::write_buffer(std::size_t index)
{
    WaveBuffer& buffer = buffers[index];
    const host::WaveDeviceError error = host::queue_wave_buffer(static_cast<int>(index), unsigned_samples(buffer.data));
    buffer.filled = false;
    // A buffer that is still playing is in the device's hands and will come back, so it counts as
    // queued. Both marks are set before the error box, which pumps and may let in code that reads
    // them.
    buffer.queued = error == host::WaveDeviceError::None || error == host::WaveDeviceError::StillPlaying;
    if (!buffer.queued)
        QXWaveOutError(static_cast<int>(error));
}

} // namespace qor
