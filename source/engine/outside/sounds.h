// Sound effects and music, as the rules ask for them. The defaults are silent.
#pragma once

#include "model/sound_ids.h"

#include <string_view>

namespace qor {

class Sounds {
public:
    virtual ~Sounds() = default;

    virtual void play_sound(Sound /*sound*/) {}
    virtual void stop_sound(Sound /*sound*/) {}
    virtual void play_wave_file(std::string_view /*path*/) {}

    virtual void play_music_track(int /*track*/, bool /*forced*/) {}
    virtual void update_music() {}
    virtual void stop_music() {}
    /// Sets up the wave buffers and the music disc, as is due after loading a game.
    virtual void prepare_for_loaded_game() {}
    /// -1 without a disc.
    virtual int count_music_tracks() { return -1; }
    virtual void close_music_device() {}
};

Sounds& sounds();

} // namespace qor
