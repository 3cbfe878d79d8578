// Background music: random tracks of the music disc, one after another, and the tracks that events ask for.
#pragma once

#include "model/music_disc.h"

namespace qor {

struct MusicState {
    bool stopped = true;      ///< No track is playing on the game's behalf.
    bool other_disc = false;  ///< Not one of `MusicDisc`: only random tracks are played.
    bool resume_armed = true; ///< The end of a track starts the next.
    int track = -1;           ///< The one started last.
};

inline MusicState music;

/// Looks at the disc afresh.
void init_cd_music();
/// Starts or stops the music, as the music option says. Cheap when there is nothing to do.
void update_music();
void start_random_music();
/// Without `force` the track is not started again while it plays.
void play_music_track(int track, bool force);
void stop_music();
void cd_track_done();

} // namespace qor
