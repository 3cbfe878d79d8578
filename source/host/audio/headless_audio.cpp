/*
 * Plays sound without a device by following the host's clock. Time passes only in catch_up, which
 * audio_backend calls on each request: it shortens the music that is not paused and mixes the
 * voices for the time gone by. Music is just a remaining length, so it never reaches the captured
 * samples.
 */
#include "host/audio/headless_audio.h"

#include "host/audio/audio_backend.h"
#include "host/audio/music_length.h"
#include "host/audio/wave_device.h"
#include "host/clock.h"

#include <cassert>
#include <utility>

namespace qor::host {
namespace {

class HeadlessAudio final : public AudioBackend {
public:
    int channels() const override { return device_channels; }

    void catch_up() override
    {
        const std::int64_t now = clock_reading();
        const std::int64_t before = std::exchange(played_until_ms_, now);
        for (Piece& piece : pieces_)
            if (!piece.paused)
                piece.remaining_ms -= now - before;

        // Mixing silence is skipped unless it has to be recorded.
        if (now == before || (!capturing && voices().silent()))
            return;
        // Subtracting two rounded positions keeps rounding errors from adding up: at a rate of
        // 22,050, twenty steps of 1 ms give 441 samples, not 20 * 22 = 440.
        scratch_.resize(static_cast<std::size_t>(now * wave_rate / 1000 - before * wave_rate / 1000));
        voices().play(scratch_);
        if (capturing)
            captured.insert(captured.end(), scratch_.begin(), scratch_.end());
    }

    bool start_music(MusicChannel channel, const std::string& path) override
    {
        const std::optional<std::int64_t> length = music_length_ms(path);
        // An unplayable file leaves a length of 0, which music_over reports as ended.
        piece(channel) = {.remaining_ms = length.value_or(0)};
        if (length)
            started.push_back(path);
        return length.has_value();
    }

    void stop_music(MusicChannel channel) override { piece(channel) = {}; }
    bool music_over(MusicChannel channel) override { return piece(channel).remaining_ms <= 0; }
    void pause_disc(bool paused) override { piece(MusicChannel::Disc).paused = paused; }

    int device_channels = 2;
    bool capturing = false;
    Samples captured;
    std::vector<std::string> started;

private:
    struct Piece {
        std::int64_t remaining_ms = 0;
        bool paused = false;
    };

    Piece& piece(MusicChannel channel) { return pieces_[static_cast<std::size_t>(channel)]; }

    std::int64_t played_until_ms_ = clock_reading();
    std::array<Piece, 2> pieces_;
    Samples scratch_;
};

HeadlessAudio& headless_audio()
{
    // Fetching the back end catches it up first, so capture starts at the present moment and taken
    // samples reach up to it.
    auto* const audio = dynamic_cast<HeadlessAudio*>(audio_backend());
    assert(audio && "the host must be running headless");
    return *audio;
}

} // namespace

std::unique_ptr<AudioBackend> make_headless_audio()
{
    return std::make_unique<HeadlessAudio>();
}

void headless::set_sound_channels(int channels)
{
    headless_audio().device_channels = channels;
}

void headless::start_sound_capture()
{
    headless_audio().capturing = true;
}

Samples headless::take_captured_sound()
{
    return std::exchange(headless_audio().captured, {});
}

std::vector<std::string> headless::music_played()
{
    return headless_audio().started;
}

} // namespace qor::host
