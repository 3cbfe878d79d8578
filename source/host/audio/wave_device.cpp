/*
 * Holds the one open wave device and passes its work to the back end's voices. Queued bytes are
 * widened to 16-bit stereo on the way in; the service added at opening later collects the numbers
 * of played buffers and posts them to the window on record. Sound files and beeps go to clips of
 * their own and need no open device.
 */
#include "host/audio/wave_device.h"

#include "base/files.h"
#include "host/audio/audio_backend.h"
#include "host/host.h"
#include "host/windows/queue.h"

#include <SDL.h>

#include <cmath>
#include <numbers>

namespace qor::host {
namespace {

struct WaveDevice {
    int number = 0; ///< 0 while closed.
    int channels = 0;
    WindowId notify;
    ServiceId service = 0;
};

WaveDevice device;
// Incremented before use, so the first device is 1 and 0 stays free to mean closed. Closing does
// not reset it, so a late message from an earlier device carries a different number.
int devices_opened = 0;

// Taking the list also empties it, so a buffer is reported once. The device record must still be
// filled in here, since it supplies the window and the number.
void return_played_buffers()
{
    if (AudioBackend* const audio = sound_device())
        for (const int buffer : audio->voices().take_played_buffers())
            post_message(
                {.window = device.notify, .kind = MessageKind::WaveDone, .code = device.number, .value = buffer});
}

Samples widened(ByteSpan bytes, std::size_t channels)
{
    // Silence is 128 in the unsigned bytes: 128 becomes 0, 0 becomes -32768 and 255 becomes 32512.
    const auto widen = [](int sample) { return static_cast<std::int16_t>((sample - 128) * 256); };
    Samples samples(bytes.size() / channels);
    // With one channel both sides read byte i; with two, byte 2i goes left and byte 2i + 1 right.
    // Bytes that fill no whole sample are dropped by the division above.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = {widen(bytes[i * channels]), widen(bytes[i * channels + channels - 1])};
    return samples;
}

/// Empty when the file is no wave file.
Samples decoded(ByteSpan file)
{
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, &format, &data, &size))
        return {};
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> data_owner(data, SDL_FreeWAV);

    // A tiny rate would blow a small file up without bound.
    constexpr int lowest_rate = 4000;
    constexpr int highest_rate = 384000;
    if (format.freq < lowest_rate || format.freq > highest_rate)
        return {};
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter(
        SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_S16SYS, 2, wave_rate),
        SDL_FreeAudioStream);
    if (!converter || SDL_AudioStreamPut(converter.get(), data, static_cast<int>(size)) != 0)
        return {};
    // The converter holds back the last samples until it is told that no more will come; without
    // the flush the end of the sound would be missing.
    SDL_AudioStreamFlush(converter.get());
    const int available = SDL_AudioStreamAvailable(converter.get());
    Samples samples(static_cast<std::size_t>(available) / sizeof(StereoSample));
    SDL_AudioStreamGet(converter.get(), samples.data(), available);
    return samples;
}

} // namespace

std::string_view wave_error_text(WaveDeviceError error)
{
    switch (error) {
    case WaveDeviceError::None: return "The sound device reports no error.";
    case WaveDeviceError::NotOpen: return "The sound device is not open.";
    case WaveDeviceError::StillPlaying: return "The sound device is still playing that buffer.";
    }
    return "The sound device reports an unknown error.";
}

int open_wave_device(int channels, WindowId notify)
{
    // This comes before the checks, so a failed opening also leaves the former device closed.
    close_wave_device();
    const AudioBackend* const audio = sound_device();
    if (!audio || channels < 1 || channels > audio->channels())
        return 0;
    device = {++devices_opened, channels, notify, add_service(return_played_buffers)};
    at_stop([] { device = {}; });
    return device.number;
}

void close_wave_device()
{
    if (device.number == 0)
        return;
    if (AudioBackend* const audio = sound_device()) {
        // The first call moves the queued numbers to the played list and the second throws that
        // list away. Swapped, the numbers would stay behind and be posted under the next device's
        // number.
        audio->voices().reset_buffers();
        audio->voices().take_played_buffers();
    }
    remove_service(device.service);
    device = {};
}

WaveDeviceError queue_wave_buffer(int buffer, ByteSpan samples)
{
    AudioBackend* const audio = sound_device();
    // A closed device has 0 channels, by which widened() would divide, so this test must come
    // first.
    if (!audio || device.number == 0)
        return WaveDeviceError::NotOpen;
    const bool queued =
        audio->voices().queue_buffer(buffer, widened(samples, static_cast<std::size_t>(device.channels)));
    return queued ? WaveDeviceError::None : WaveDeviceError::StillPlaying;
}

void reset_wave_device()
{
    if (AudioBackend* const audio = sound_device()) {
        audio->voices().reset_buffers();
        return_played_buffers();
    }
}

std::uint64_t wave_position()
{
    AudioBackend* const audio = sound_device();
    return audio ? audio->voices().buffer_position() : 0;
}

bool play_sound_file(std::string_view path, bool looped)
{
    AudioBackend* const audio = sound_device();
    if (!audio)
        return false;
    Samples samples = decoded(read_file(path).value_or(Bytes()));
    const bool playable = !samples.empty();
    // A file that gave no samples is set all the same, which silences the sound before it.
    audio->voices().set_clip(Voices::Clip::SoundFile, std::move(samples), looped);
    return playable;
}

void stop_sound_file()
{
    if (AudioBackend* const audio = sound_device())
        audio->voices().set_clip(Voices::Clip::SoundFile, {}, false);
}

void beep()
{
    AudioBackend* const audio = sound_device();
    if (!audio)
        return;
    constexpr double pitch_hz = 880;
    constexpr double loudness = 6000;
    Samples tone(wave_rate / 8);
    for (std::size_t i = 0; i < tone.size(); ++i) {
        // Falls evenly from 1 towards 0 so that the tone does not break off with a click: at
        // sample 1378 of 2756 the peak is 3000.
        const double fade = 1 - static_cast<double>(i) / static_cast<double>(tone.size());
        const double phase = 2 * std::numbers::pi * pitch_hz * static_cast<double>(i) / wave_rate;
        const auto level = static_cast<std::int16_t>(loudness * fade * std::sin(phase));
        tone[i] = {level, level};
    }
    audio->voices().set_clip(Voices::Clip::Beep, std::move(tone), false);
}

} // namespace qor::host
