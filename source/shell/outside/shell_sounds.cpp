/*
 * Passes the `Sounds` interface on to the shell's effects and music and, for wave files and the
 * CD, straight to the toolkit. It holds no state of its own.
 */
#include "qx/pc/media/music.h"
#include "shell/media/music.h"
#include "shell/media/sound_effects.h"
#include "shell/outside/shell_outside.h"

namespace qor {
namespace {

/// Enough to play on through the pauses of a computer's turn.
constexpr int game_wave_buffers = 8;

class ShellSounds final : public Sounds {
public:
    void play_sound(Sound sound) override { qor::play_sound(sound); }
    void stop_sound(Sound sound) override { qor::stop_sound(sound); }
    // The file is played through once and does not loop.
    void play_wave_file(std::string_view path) override { QXPlayWave(path, WaveMode::Once, 0); }

    void play_music_track(int track, bool forced) override { qor::play_music_track(track, forced); }
    void update_music() override { qor::update_music(); }
    void stop_music() override { qor::stop_music(); }
    int count_music_tracks() override { return QXCountCDTracks(); }
    void close_music_device() override { QXCloseCD(); }

    void prepare_for_loaded_game() override
    {
        // The buffer count is set before the CD music is started up again for the loaded game.
        QXSetWaveBuffers(game_wave_buffers);
        init_cd_music();
    }
};

} // namespace

std::unique_ptr<Sounds> make_sounds()
{
    return std::make_unique<ShellSounds>();
}

} // namespace qor
