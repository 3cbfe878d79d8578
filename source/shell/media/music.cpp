/*
 * Keeps music going through a callback: a track is started, and at its end `cd_track_done` marks
 * the music as stopped and lets `update_music` draw another. All functions share `music`, whose
 * `stopped` flag decides whether anything is started.
 */
#include "shell/media/music.h"

#include "base/random.h"
#include "base/resettable.h"
#include "model/records/tables.h"
#include "qx/pc/media/music.h"

namespace qor {
namespace {

/// The tracks before this one play only on request.
constexpr int first_background_track = 4;

const OnReset reset_music{[] { music = {}; }};

bool is_audio_disc(int tracks)
{
    return tracks != 1 && tracks != -1;
}

/// A drive that is still spinning up miscounts.
int count_tracks_patiently()
{
    int tracks = QXCountCDTracks();
    // Stops early at a known disc. Otherwise the last count stands after `disc_attempts` tries.
    for (int attempt = 1; attempt < disc_attempts && !is_known_disc(tracks); ++attempt)
        tracks = QXCountCDTracks();
    return tracks;
}

int draw_track(int tracks)
{
    const int first = is_known_disc(tracks) ? first_background_track : first_music_track;
    // Both ends are included: 12 tracks on a known disc would give 4 to 12.
    return first + rand_below_or_zero(tracks - first + 1);
}

} // namespace

void init_cd_music()
{
    QXSetCDDoneCallback(cd_track_done);
    // Only prepares the state; the first track starts with the next `update_music`.
    music.stopped = true;
    if (const int tracks = QXCountCDTracks(); is_audio_disc(tracks)) {
        music.other_disc = !is_known_disc(tracks);
        music.resume_armed = true;
    }
}

void update_music()
{
    const bool wanted = option_on(GameOption::Music);
    if (wanted && music.stopped)
        start_random_music();
    else if (!wanted && !music.stopped)
        stop_music();
}

void start_random_music()
{
    const int tracks = count_tracks_patiently();
    music.stopped = false; // Also without a disc, so that no further attempt is made.
    if (!is_audio_disc(tracks))
        return;
    music.other_disc = !is_known_disc(tracks);
    const int drawn = draw_track(tracks);
    // Draws once more on a repeat, which makes it rare but not impossible: with 9 tracks, 1 in 81
    // instead of 1 in 9.
    music.track = drawn != music.track ? drawn : draw_track(tracks);
    music.resume_armed = true;
    QXSetCDDoneCallback(cd_track_done); // A new game starts its music without `init_cd_music`.
    QXPlayCDTrack(music.track);
}

void play_music_track(int track, bool force)
{
    if (!option_on(GameOption::Music))
        return update_music();
    if (music.other_disc || !(music.stopped || force || track != music.track))
        return;
    if (is_audio_disc(count_tracks_patiently())) {
        // Disarmed first, so that a callback during the stop cannot start a random track in
        // between.
        music.resume_armed = false;
        QXStopCD();
        QXSetCDDoneCallback(cd_track_done);
        QXPlayCDTrack(track);
        music.track = track;
        music.resume_armed = true;
    }
    // Set without a disc too, so that `update_music` does not keep trying.
    music.stopped = false;
}

void stop_music()
{
    QXStopCD();
    music.stopped = true;
}

void cd_track_done()
{
    // Must come before `update_music`, which starts nothing while the music counts as running.
    music.stopped = true;
    if (music.resume_armed)
        update_music();
}

} // namespace qor
