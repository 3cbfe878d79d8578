// A foreign leader's herald: a transparent movie over the throne room, whose gestures follow the talks.
#pragma once

#include "engine/outside/screens.h"
#include "klomb/avi_video.h"
#include "model/sound_ids.h"

#include <optional>
#include <string>

namespace qor {

inline constexpr int leader_sound_channel = 1;

/// What a tribe's drummers play throughout a meeting.
Sound drum_loop_of(int tribe);

/// What a tribe's herald needs of the game's media.
struct HeraldArt {
    std::string movie_path; ///< A media path.
    int colours = 0;        ///< A palette of the leaders' library.
    Point place;            ///< Of the movie in the throne room.
    int last_frame = 0;     ///< The highest that is played.
};

HeraldArt herald_art(int tribe);

class Herald {
public:
    explicit Herald(int tribe) : tribe_(tribe) {}

    /// Over the finished picture of `room`. Puts the herald's colours, from the open library, into `palette`.
    bool set_up(GameWin& room, CTable& palette);
    void show();
    /// Plays the entrance, after which the herald idles.
    void enter();
    /// Ignored unless the herald is idling.
    void react(LeaderMood mood);

private:
    void play_next();

    int tribe_;
    AVIVideo movie_;
    std::optional<LeaderMood> pending_mood_;
};

} // namespace qor
