// Sound through SDL2_mixer: it streams the disc's track, plays a MIDI file from memory, and lets us add our voices to
// what it has mixed.
#include "host/audio/audio_backend.h"
#include "host/audio/wave_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace qor::host {
namespace {

constexpr int output_rate = 2 * wave_rate;
constexpr int output_channels = 2;
/// About 23 ms, which is also how finely a movie can follow its sound.
constexpr int samples_per_period = 1024;
constexpr int midi_channel = 0;

StereoSample halfway(StereoSample a, StereoSample b)
{
    return {static_cast<std::int16_t>((a.left + b.left) / 2), static_cast<std::int16_t>((a.right + b.right) / 2)};
}

class SdlAudio final : public AudioBackend {
public:
    SdlAudio()
    {
        started_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        open_ = started_ &&
                Mix_OpenAudioDevice(output_rate, AUDIO_S16SYS, output_channels, samples_per_period, nullptr, 0) == 0;
        if (open_)
            Mix_SetPostMix(add_voices, this);
    }

    ~SdlAudio() override
    {
        if (open_) {
            Mix_SetPostMix(nullptr, nullptr);
            track_.reset();
            midi_.reset();
            Mix_CloseAudio();
            Mix_Quit();
        }
        if (started_)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    int channels() const override { return open_ ? output_channels : 0; }

    bool start_music(MusicChannel channel, const std::string& path) override
    {
        stop_music(channel);
        if (channel == MusicChannel::Disc) {
            track_.reset(Mix_LoadMUS(path.c_str()));
            return track_ && Mix_PlayMusic(track_.get(), 1) == 0;
        }
        // The mixer has only one music stream, so a MIDI file is rendered whole.
        midi_.reset(Mix_LoadWAV(path.c_str()));
        return midi_ && Mix_PlayChannel(midi_channel, midi_.get(), 0) == midi_channel;
    }

    void stop_music(MusicChannel channel) override
    {
        if (channel == MusicChannel::Disc)
            track_.reset();
        else
            midi_.reset();
    }

    bool music_over(MusicChannel channel) override
    {
        return (channel == MusicChannel::Disc ? Mix_PlayingMusic() : Mix_Playing(midi_channel)) == 0;
    }

    void pause_disc(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }

private:
    /// Runs on the device's thread.
    static void add_voices(void* self, Uint8* stream, int size)
    {
        static_cast<SdlAudio*>(self)->add_voices(
            {reinterpret_cast<StereoSample*>(stream), static_cast<std::size_t>(size) / sizeof(StereoSample)});
    }

    void add_voices(std::span<StereoSample> output)
    {
        scratch_.resize(output.size() / 2);
        voices().play(scratch_);
        for (std::size_t i = 0; i < scratch_.size(); ++i) {
            output[2 * i] = mixed(output[2 * i], halfway(previous_, scratch_[i]));
            output[2 * i + 1] = mixed(output[2 * i + 1], scratch_[i]);
            previous_ = scratch_[i];
        }
    }

    bool started_ = false;
    bool open_ = false;
    // Freeing a piece also halts it.
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> track_{nullptr, Mix_FreeMusic};
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> midi_{nullptr, Mix_FreeChunk};
    Samples scratch_;
    StereoSample previous_;
};

} // namespace

std::unique_ptr<AudioBackend> make_sdl_audio()
{
    return std::make_unique<SdlAudio>();
}

} // namespace qor::host
