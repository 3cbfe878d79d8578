/*
 * Runs the ring of buffers between the queued sounds and the wave device. A new sound joins the
 * queue; if the device is idle the ring is filled and written at once, otherwise `QXContinueWave`
 * mixes the sound in when a played buffer comes back. That routine frees the buffer, refills what
 * it can and calls the callbacks of finished sounds last. All of it works on one engine record,
 * whose cursor is kept on a queued buffer as long as there is one. `QXOpenWave` must come first:
 * it stores the window and sizes with which `QXPlayWave` reopens a closed engine.
 */
#include "qx/pc/media/wave.h"

#include "host/audio/wave_device.h"
#include "host/audio/wave_file.h"
#include "host/host.h"
#include "host/windows/queue.h"
#include "qx/pc/error_daemon.h"
#include "qx/pc/media/wave_engine.h"

#include <memory>

namespace qor {
namespace {

constexpr int fewest_buffers = 2;
constexpr std::size_t most_buffer_bytes = 64 << 20;

int QXOpenWaveDevice(WaveEngine& engine)
{
    host::stop_sound_file();
    // Stereo is tried before mono. At 8 bits a sample is one byte, so the channel count is also
    // the frame size in bytes.
    for (const int channels : {2, 1}) {
        if (const int device = host::open_wave_device(channels, engine.wave_notify_window)) {
            engine.wave_device = device;
            engine.frame_size = static_cast<std::size_t>(channels);
            engine.wave_open = true;
            host::at_stop([] {
                // Comes before the reset, which forgets where the movie's state is; `Playing`
                // would then stay set.
                wave_engine().end_movie_track();
                wave_engine() = {};
            });
            return WaveError::None;
        }
    }
    QXSoundError(WaveError::NoSuitableDevice);
    return WaveError::NoSuitableDevice;
}

int QXAllocWaveBuffers(WaveEngine& engine)
{
    const auto count = static_cast<std::size_t>(std::max(engine.wave_buffers_opened, 0));
    // The zero test guards the division. Each buffer must hold at least one frame: 3 bytes split
    // into 2 buffers leave 1 byte each, too little for a stereo frame of 2.
    if (count == 0 || engine.wave_total_bytes / count < engine.frame_size ||
        engine.wave_total_bytes > most_buffer_bytes)
        return WaveError::NoBufferMemory;
    engine.buffers.resize(count);
    for (WaveBuffer& buffer : engine.buffers)
        buffer.data.resize(engine.frames_per_buffer() * engine.frame_size);
    engine.wave_buffers_in_use = count;
    engine.wave_cursor = 0;
    return WaveError::None;
}

void QXFreeWaveBuffers(WaveEngine& engine)
{
    // This removes the wave files but leaves a movie's track in the queue, hence the second call.
    // It does nothing once `wave_open` is false, so `QXCloseWave` clears that flag only
    // afterwards.
    QXStopAllWaves();
    QXRemoveMovieTrack();
    engine.buffers.clear();
    engine.wave_buffers_in_use = 0;
}

int open_engine(WaveEngine& engine)
{
    int error = QXOpenWaveDevice(engine);
    if (error == WaveError::None)
        error = QXAllocWaveBuffers(engine);
    // If the device opened but the buffers failed, this closes the device again, and a later
    // `QXPlayWave` starts from the beginning.
    if (error != WaveError::None)
        QXCloseWave();
    return error;
}

bool is_supported(const host::WaveFormat& format)
{
    const bool is_pcm = format.tag == host::WaveFormat::pcm || format.tag == host::WaveFormat::extensible;
    return is_pcm && format.rate == host::wave_rate && format.bits_per_sample == 8 &&
           (format.block_align == 1 || format.block_align == 2);
}

int check(const host::WaveFile& file)
{
    if (!file.is_open())
        return WaveError::CannotOpenFile;
    // Tested before the data, so that a file with a known but unsupported format gets the one code
    // for which `QXSoundError` shows a box.
    if (file.has_format() && !is_supported(file.format()))
        return WaveError::UnsupportedFormat;
    return file.has_data() ? WaveError::None : WaveError::NotAWaveFile;
}

QueuedSound sound_from(const std::shared_ptr<const host::WaveFile>& file, std::size_t window_size)
{
    // The reader holds a share of the file, which therefore lives as long as the queued sound that
    // reads from it.
    const auto reader = [file](std::size_t offset, std::span<std::uint8_t> into) {
        return file->read(static_cast<std::uint32_t>(offset), into);
    };
    QueuedSound sound(QueuedSound::Kind::WaveFile, reader, file->format().block_align, window_size);
    sound.set_range(0, file->data_size());
    return sound;
}

/// A running device needs nothing: the next buffer to come back picks new sounds up.
void start_if_idle(WaveEngine& engine)
{
    // A queued buffer at the cursor is the sign that the device is running, so the cursor must be
    // moved on whenever its buffer comes back.
    if (engine.buffers[engine.wave_cursor].queued)
        return;
    engine.fill_ring();
    engine.QXWriteWaveBuffers();
}

void move_cursor_to_queued_buffer(WaveEngine& engine)
{
    // The count limits the search to one round, so it ends even when no buffer is queued.
    for (std::size_t count = 0; count < engine.wave_buffers_in_use && !engine.buffers[engine.wave_cursor].queued;
         ++count)
        engine.wave_cursor = engine.after(engine.wave_cursor);
}

void refill_from(WaveEngine& engine, std::size_t index)
{
    // Everything is tested again on each turn, because `write_buffer` may show an error box that
    // pumps, and what runs there may close the engine or empty the queue. The next index is worked
    // out beforehand for the same reason.
    while (engine.wave_open && index < engine.wave_buffers_in_use && engine.has_active_sound() &&
           !engine.buffers[index].queued) {
        const std::size_t next = engine.after(index);
        engine.QXFillWaveBuffer(engine.buffers[index]);
        engine.write_buffer(index);
        index = next;
    }
}

/// Sounds that end because of these callbacks wait for the next buffer, so that one which restarts itself cannot hold
/// the program here.
void report_finished_sounds(WaveEngine& engine)
{
    for (std::size_t count = engine.finished.size(); count > 0 && !engine.finished.empty(); --count) {
        // Taken out of the list before the call, since the callback may stop sounds and so change
        // the list.
        const FinishedSound sound = std::move(engine.finished.front());
        engine.finished.pop_front();
        sound.callback(sound.sound_number);
    }
}

auto wave_file_numbered(int sound_number)
{
    return [sound_number](const QueuedSound& sound) {
        // The kind is compared too, so a movie's track is never matched, whatever its number.
        return sound.kind == QueuedSound::Kind::WaveFile && sound.sound_number == sound_number;
    };
}

} // namespace

int QXOpenWave(host::WindowId notify_window, std::uint32_t total_bytes, int buffer_count)
{
    QXCloseWave();
    WaveEngine& engine = wave_engine();
    engine.wave_notify_window = notify_window;
    engine.wave_total_bytes = total_bytes;
    engine.wave_buffers_opened = buffer_count;
    return open_engine(engine);
}

int QXCloseWave()
{
    WaveEngine& engine = wave_engine();
    if (engine.wave_open) {
        QXFreeWaveBuffers(engine);
        host::close_wave_device();
        engine.wave_open = false;
    }
    return WaveError::None;
}

int QXPlayWave(std::string_view file_name, WaveMode mode, int sound_number, WaveCallback on_finished)
{
    WaveEngine& engine = wave_engine();
    // `QXCloseWave` leaves the device number in place, so 0 means that no device was ever opened,
    // while a closed engine is opened again below.
    if (engine.wave_device == 0)
        return WaveError::NoDevice;
    if (!engine.wave_open)
        if (const int error = open_engine(engine))
            return error;
    // A movie's track takes one of these places, and so do silenced sounds.
    if (engine.wave_queue.size() >= max_queued_sounds)
        return WaveError::None;

    const auto file = std::make_shared<const host::WaveFile>(file_name);
    if (const int error = check(*file)) {
        QXSoundError(error);
        return error;
    }
    QueuedSound& sound = engine.wave_queue.emplace_back(sound_from(file, engine.window_size()));
    sound.sound_number = sound_number;
    sound.looped = mode == WaveMode::Looped;
    if (!sound.looped)
        sound.finished_callback = std::move(on_finished);
    start_if_idle(engine);
    return WaveError::None;
}

void QXStopWave(int sound_number)
{
    std::erase_if(wave_engine().wave_queue, wave_file_numbered(sound_number));
    // A sound that is already mixed to its end has left the queue, but its callback may still be
    // waiting here and must not run after the stop.
    std::erase_if(wave_engine().finished,
                  [sound_number](const FinishedSound& sound) { return sound.sound_number == sound_number; });
}

void QXStopAllWaves()
{
    WaveEngine& engine = wave_engine();
    if (!engine.wave_open)
        return;
    host::reset_wave_device();
    const host::MessageFilter returns{host::MessageKind::WaveDone, host::MessageKind::WaveDone,
                                      engine.wave_notify_window};
    // These returns are thrown away; handled later, they would mark a buffer as free that had been
    // queued anew in the meantime.
    while (host::take_message(returns)) {
    }

    std::erase_if(engine.wave_queue,
                  [](const QueuedSound& sound) { return sound.kind == QueuedSound::Kind::WaveFile; });
    engine.finished.clear();
    // The buffer with the track's end will never come back now, and a movie would wait for it for ever.
    engine.end_movie_track();
    // With their messages gone, nothing else would free these buffers, and `start_if_idle` would
    // take the device for running.
    for (WaveBuffer& buffer : engine.buffers)
        buffer.queued = buffer.filled = false;
}

void QXSetWaveBuffers(int count)
{
    WaveEngine& engine = wave_engine();
    const QueuedSound* const track = engine.movie_track();
    if (!engine.wave_open || (track && !track->silenced))
        return;
    // The number opened has the last word: with 8 opened, a count of 1 gives 2 and 20 gives 8, but
    // with 1 opened the result is 1.
    engine.wave_buffers_in_use =
        static_cast<std::size_t>(std::min(std::max(count, fewest_buffers), engine.wave_buffers_opened));
    // A spare buffer that the device still holds stays marked as queued until it is back.
    for (WaveBuffer& spare : std::span(engine.buffers).subspan(engine.wave_buffers_in_use))
        spare.filled = false;
    if (engine.wave_cursor >= engine.wave_buffers_in_use)
        engine.wave_cursor = 0;
    move_cursor_to_queued_buffer(engine);
}

int QXContinueWave(int device, int buffer)
{
    WaveEngine& engine = wave_engine();
    const auto index = static_cast<std::size_t>(buffer);
    // A return from another device number is ignored. A negative buffer number becomes a huge
    // index and is turned away as well.
    if (!engine.wave_open || device != engine.wave_device || index >= engine.buffers.size())
        return 0;

    engine.buffers[index].queued = false;
    if (engine.buffers[index].track_ended)
        engine.end_movie_track();
    move_cursor_to_queued_buffer(engine);
    // A spare buffer is not refilled; but if it was the last one playing, nothing else would serve a waiting sound.
    if (index < engine.wave_buffers_in_use)
        refill_from(engine, index);
    else
        start_if_idle(engine);
    // If no buffer was queued before the refill, the cursor still stands where it was, perhaps on
    // a free buffer. The engine may also have been closed during the refill.
    if (engine.wave_open)
        move_cursor_to_queued_buffer(engine);
    // Comes last, when ring and cursor are in order again, because a callback may play, stop or
    // close.
    report_finished_sounds(engine);
    return 0;
}

void QXSilenceWave(int sound_number)
{
    for (QueuedSound& sound : wave_engine().wave_queue)
        if (wave_file_numbered(sound_number)(sound))
            sound.silenced = true;
}

bool QXWaveQueued(int sound_number)
{
    // A silenced sound still counts. One that is fully mixed does not, even if its last buffers
    // are still to be heard.
    return std::ranges::any_of(wave_engine().wave_queue, wave_file_numbered(sound_number));
}

std::uint32_t QXWavePositionMs()
{
    // Multiplied in 64 bits, as 32 would overflow after about 195 seconds of sound. For example,
    // 44,100 samples give 2000 ms.
    return static_cast<std::uint32_t>(std::uint64_t{QXWavePositionSamples()} * 1000 / host::wave_rate);
}

std::uint32_t QXWavePositionSamples()
{
    return wave_engine().wave_open ? static_cast<std::uint32_t>(host::wave_position()) : 0;
}

void QXSoundError(int code)
{
    if (code == WaveError::UnsupportedFormat)
        QXAlertTitled("Sound Error", "This Sound format is not supported", AlertIcon::Information, AlertButtons::Ok);
}

void QXWaveOutError(int device_error)
{
    QXAlertTitled("Wave Out Error", host::wave_error_text(static_cast<host::WaveDeviceError>(device_error)),
                  AlertIcon::Information, AlertButtons::Ok);
}

} // namespace qor
