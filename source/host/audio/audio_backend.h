// What a back end does for sound. Private to host/audio.
#pragma once

#include "host/audio/voices.h"

#include <memory>
#include <string>

namespace qor::host {

/// The disc and a MIDI file can sound together.
enum class MusicChannel { Disc, Midi };

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    /// 0 when there is no sound device.
    virtual int channels() const = 0;

    /// Brings the sound up to the clock, where no device does so by itself.
    virtual void catch_up() {}

    /// Replaces what the channel plays. False when the file is no music that can be played.
    virtual bool start_music(MusicChannel channel, const std::string& path) = 0;
    virtual void stop_music(MusicChannel channel) = 0;
    /// True unless the channel holds a piece, playing or paused, that has not reached its end.
    virtual bool music_over(MusicChannel channel) = 0;
    virtual void pause_disc(bool paused) = 0;

    Voices& voices() { return voices_; }

private:
    Voices voices_;
};

std::unique_ptr<AudioBackend> make_sdl_audio();
std::unique_ptr<AudioBackend> make_headless_audio();

/// The back end of the running host, made on first use and caught up; null while the host is stopped.
AudioBackend* audio_backend();

/// The same, but null also when there is no sound device.
AudioBackend* sound_device();

} // namespace qor::host
