/*
 * Plays numbered effects from WAV files. `play_sound` picks a file name, looks for the file and
 * hands it to the mixer or the system channel; the other sound functions build on the same
 * numbers. `wait_ticks` holds up the caller while media keep running.
 */
#include "shell/media/sound_effects.h"

#include "base/paths.h"
#include "base/random.h"
#include "base/resettable.h"
#include "host/clock.h"
#include "host/host.h"
#include "model/records/tables.h"
#include "model/support/game_files.h"
#include "model/text/text_settings.h"
#include "qx/pc/media/music.h"
#include "qx/pc/pump.h"
#include "shell/media/media_paths.h"

#include <optional>

namespace qor {
namespace {

constexpr int cheer_count = 3;
constexpr int ticks_per_second = 60;

const OnReset reset_menu_loop{[] { menu_loop_started = false; }};

std::string pick_file_name(Sound sound)
{
    std::string name(sound_name(sound));
    // Cheers come in numbered files: 0 to 2 is drawn and 1 added, so the name ends in 1, 2 or 3.
    if (name == sound_name(Sound::Cheers))
        name += std::to_string(random_range(0, cheer_count - 1) + 1);
    return name + ".WAV";
}

std::optional<std::string> find_sound_file(const std::string& name)
{
    const std::string in_sound_folder = join_path("SOUND", name);
    if (std::string path = join_path(scenario_folder, in_sound_folder); file_exists(path))
        return path;
    // The drive cannot read a file while it plays music.
    if (std::string path = join_path("qor2", in_sound_folder); resolve_media_path(path) && !lies_on_game_cd(path))
        return path;
    return std::nullopt;
}

} // namespace

void play_sound(Sound sound, int channel, bool loop, WaveCallback on_finished)
{
    const int number = static_cast<int>(sound);
    // Comes before the option test, so a running sound can be stopped even with effects switched
    // off. -5 stops sound 5.
    if (number < 0)
        return QXStopWave(-number);
    if (!option_on(GameOption::SoundEffects) || number >= sound_count)
        return;
    const std::optional<std::string> path = find_sound_file(pick_file_name(sound));
    if (!path)
        return;

    // The mixer is given the sound's number, by which `stop_sound` finds it later. The system
    // channel gets only the path, so neither the number nor `on_finished` has an effect there.
    if (channel != system_channel)
        QXPlayWave(*path, loop ? WaveMode::Looped : WaveMode::Once, number, std::move(on_finished));
    else if (loop)
        QXLoopSound(*path);
    else
        QXPlaySound(*path);
    QXPumpMedia();
}

void loop_sound(Sound sound)
{
    play_sound(sound, mixer_channel, true);
}

void stop_sound(Sound sound)
{
    QXStopWave(static_cast<int>(sound));
}

int wait_ticks(int ticks)
{
    const std::int64_t start = host::clock_reading();
    const auto elapsed = [start] { return static_cast<int>(host::clock_reading() - start); };
    QXPumpMedia();
    // Multiplying first keeps the precision: 30 ticks are 30000 / 60 = 500 ms, whereas 1000 / 60
    // rounded to 16 would give 480. The result can exceed the request, as the time is checked only
    // between pumps.
    while (elapsed() < ticks * 1000 / ticks_per_second) {
        host::idle();
        QXPumpMedia();
    }
    return elapsed();
}

} // namespace qor
