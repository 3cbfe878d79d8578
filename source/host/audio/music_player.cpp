/*
 * Plays numbered files from a folder as the tracks of a disc, and MIDI files beside them. All
 * state lies in `music`, which is reset when the host stops. Starting or resuming a piece
 * registers notice_ends as a service; it asks the device whether a piece is over, updates the
 * state and calls the waiting action. Every change of disc mode goes through set_mode, which keeps
 * the playing time.
 */
#include "host/audio/music_player.h"

#include "base/files.h"
#include "base/paths.h"
#include "base/strings.h"
#include "host/audio/audio_backend.h"
#include "host/audio/music_length.h"
#include "host/clock.h"
#include "host/host.h"
#include "host/system/folders.h"

#include <map>
#include <utility>

namespace qor::host {
namespace {

constexpr int most_tracks = 99;

struct Music {
    bool watched = false;

    DiscMode mode = DiscMode::Stopped;
    int track = 1;
    bool track_loaded = false;
    // Set when play is resumed from a stop: the following tracks then play in turn, where
    // play_disc_track ends after one.
    bool plays_onward = false;
    std::int64_t played_ms = 0; ///< Before `playing_since`.
    std::int64_t playing_since = 0;
    std::function<void()> on_track_end;

    bool midi_playing = false;
    std::function<void()> on_midi_end;
};

Music music;

/// Like all media, the disc may also lie directly in the game folder, without the "qor2" above it.
std::string disc_folder()
{
    const std::string folder = find_game_subfolder("qor2/music");
    return folder.empty() ? find_game_subfolder("music") : folder;
}

// Where two files share a number, the first listed is kept.
std::map<int, std::string> track_files(const std::string& folder)
{
    std::map<int, std::string> tracks;
    if (folder.empty())
        return tracks;
    for (const std::string& name : list_files(folder)) {
        const int number = leading_number(name);
        if (number >= 1 && number <= most_tracks)
            tracks.try_emplace(number, join_path(folder, name));
    }
    return tracks;
}

void set_mode(DiscMode mode)
{
    // The running stretch is added before the mode changes. Playing 3 s, pausing 5 s and playing 1
    // s more comes to 4,000 ms.
    if (music.mode == DiscMode::Playing)
        music.played_ms += clock_reading() - music.playing_since;
    music.playing_since = clock_reading();
    music.mode = mode;
    if (AudioBackend* const audio = sound_device())
        audio->pause_disc(mode != DiscMode::Playing);
}

bool start_track(int track, const std::string& path)
{
    AudioBackend* const audio = sound_device();
    music.track_loaded = audio && audio->start_music(MusicChannel::Disc, path);
    if (!music.track_loaded)
        return false;
    set_mode(DiscMode::Playing);
    music.track = track;
    // Cleared after set_mode, which may have added time from the track before.
    music.played_ms = 0;
    return true;
}

bool start_following_track()
{
    const std::map<int, std::string> tracks = track_files(disc_folder());
    // Gaps in the numbering are skipped, and nothing follows the highest track. As `track` begins
    // at 1, a fresh start takes the lowest number above 1.
    const auto next = tracks.upper_bound(music.track);
    return next != tracks.end() && start_track(next->first, next->second);
}

void call_once(std::function<void()>& action)
{
    // Emptied before the call, so an action that starts another piece can store a new one without
    // losing it.
    if (const std::function<void()> taken = std::exchange(action, {}))
        taken();
}

void notice_ends()
{
    AudioBackend* const audio = sound_device();
    if (!audio)
        return;
    if (music.mode == DiscMode::Playing && audio->music_over(MusicChannel::Disc)) {
        // The state is settled before the action runs, because that action may itself start or
        // stop the disc.
        set_mode(DiscMode::Stopped);
        music.track_loaded = false;
        if (music.plays_onward)
            start_following_track();
        call_once(music.on_track_end);
    }
    if (music.midi_playing && audio->music_over(MusicChannel::Midi)) {
        music.midi_playing = false;
        call_once(music.on_midi_end);
    }
}

void watch_for_ends()
{
    // Without a device `watched` stays false, so a later call can still register the service.
    if (!sound_device() || std::exchange(music.watched, true))
        return;
    add_service(notice_ends);
    at_stop([] { music = {}; });
}

} // namespace

int count_disc_tracks()
{
    const std::string folder = disc_folder();
    if (folder.empty() || !sound_device())
        return -1;
    const std::map<int, std::string> tracks = track_files(folder);
    // The highest number, not the number of files: tracks 2, 3 and 7 give 7.
    return tracks.empty() ? 1 : tracks.rbegin()->first;
}

bool play_disc_track(int track, std::function<void()> on_end)
{
    watch_for_ends();
    stop_disc();
    const std::map<int, std::string> tracks = track_files(disc_folder());
    const auto found = tracks.find(track);
    if (found == tracks.end() || !start_track(track, found->second))
        return false;
    music.plays_onward = false;
    // Stored only once the track has started; on failure the action is never called.
    music.on_track_end = std::move(on_end);
    return true;
}

void stop_disc()
{
    // The track stays loaded and keeps its time, so resume_disc can go on from here. The waiting
    // action is dropped without being called.
    set_mode(DiscMode::Stopped);
    music.on_track_end = {};
}

void pause_disc()
{
    if (music.mode == DiscMode::Playing)
        set_mode(DiscMode::Paused);
}

bool resume_disc()
{
    watch_for_ends();
    if (music.mode == DiscMode::Stopped)
        music.plays_onward = true;
    if (!music.track_loaded)
        return start_following_track();
    set_mode(DiscMode::Playing);
    return true;
}

void close_disc()
{
    // Stopping comes first, since it adds the running stretch to the time cleared below.
    stop_disc();
    if (AudioBackend* const audio = sound_device())
        audio->stop_music(MusicChannel::Disc);
    music.track_loaded = false;
    music.track = 1;
    music.played_ms = 0;
}

DiscMode disc_mode()
{
    return music.mode;
}

DiscPosition disc_position()
{
    const std::int64_t running = music.mode == DiscMode::Playing ? clock_reading() - music.playing_since : 0;
    return {music.track, static_cast<int>(music.played_ms + running)};
}

bool play_midi(std::string_view path, std::function<void()> on_end)
{
    watch_for_ends();
    stop_midi();
    // A back end may render the piece whole, and a damaged file can claim to last for weeks.
    constexpr std::int64_t longest_ms = 30 * 60 * 1000;
    // An unreadable file counts as empty and so as no MIDI, and recordings are refused as well.
    // The earlier piece has been stopped by then, even if this one fails.
    const std::optional<std::int64_t> length = midi_length_ms(read_file(path).value_or(Bytes()));
    AudioBackend* const audio = sound_device();
    if (!audio || !length || *length > longest_ms || !audio->start_music(MusicChannel::Midi, native_path(path)))
        return false;
    music.midi_playing = true;
    music.on_midi_end = std::move(on_end);
    return true;
}

void stop_midi()
{
    if (AudioBackend* const audio = sound_device())
        audio->stop_music(MusicChannel::Midi);
    music.midi_playing = false;
    music.on_midi_end = {};
}

} // namespace qor::host
