/*
 * Plays one movie per tribe as a set of frame ranges: an entrance, an idle loop and three mood
 * gestures. The end of a range calls back into the same function that starts the next one, so the
 * herald falls back to idling unless a mood is pending. A herald must be set up before it is shown
 * or entered, and moods are taken only while the idle range is playing.
 */
#include "screens/leaders/herald.h"

#include "model/rules/rule_tables.h"
#include "screens/leaders/leader_art.h"
#include "shell/media/media_paths.h"
#include "shell/media/movies.h"
#include "shell/media/sound_effects.h"

#include <fmt/core.h>

#include <utility>

namespace qor {
namespace {

// Tribe 2, whose code is GER, has its palette in resource 1002.
constexpr int first_palette_resource = 1000; ///< By tribe.

/// Both ends included.
struct Frames {
    int first;
    int last;
};

struct Scenes {
    Frames entrance;
    Frames idle;
    std::array<Frames, 3> moods; ///< Pleased, neutral, angry.
};

struct HeraldMovie {
    std::string_view code;
    Point place;
    Sound drum_loop; ///< The sounds of the three moods follow it.
    Scenes scenes;
};

// Thirty frames a scene: the entrance runs from 0 to 29, and the angry gesture ends at 149.
constexpr Scenes usual_scenes{{0, 29}, {30, 59}, {{{60, 89}, {90, 119}, {120, 149}}}};

/// By tribe.
constexpr std::array<HeraldMovie, tribe_count> heralds{{
    {"ROM", {81, 43}, Sound::DrumCL, usual_scenes},
    {"BAB", {76, 86}, Sound::DrumBL, usual_scenes},
    {"GER", {94, 58}, Sound::DrumCL, usual_scenes},
    {"EGY", {100, 105}, Sound::DrumAL, {{0, 29}, {30, 69}, {{{70, 99}, {100, 129}, {130, 154}}}}},
    {"AME", {43, 0}, Sound::DrumCL, usual_scenes},
    {"GRE", {55, 89}, Sound::DrumCL, {{0, 29}, {30, 69}, {{{70, 94}, {95, 124}, {125, 149}}}}},
    {"IND", {93, 86}, Sound::DrumAL, usual_scenes},
    {"RUS", {92, 64}, Sound::DrumCL, usual_scenes},
    {"ZUL", {7, 13}, Sound::DrumAL, {{0, 39}, {40, 59}, {{{60, 89}, {90, 119}, {120, 149}}}}},
    {"FRE", {102, 69}, Sound::DrumCL, usual_scenes},
    {"AZT", {103, 46}, Sound::DrumAL, usual_scenes},
    {"CHI", {105, 111}, Sound::DrumBL, usual_scenes},
    {"ENG", {94, 58}, Sound::DrumCL, usual_scenes},
    {"MON", {66, 43}, Sound::DrumBL, usual_scenes},
    {"CEL", {11, 104}, Sound::DrumCL, {{0, 39}, {40, 59}, {{{60, 89}, {90, 119}, {120, 149}}}}},
    {"JAP", {53, 28}, Sound::DrumBL, usual_scenes},
    {"VIK", {11, 72}, Sound::DrumCL, {{0, 29}, {30, 43}, {{{44, 66}, {67, 85}, {86, 104}}}}},
    {"SPA", {98, 59}, Sound::DrumCL, usual_scenes},
    {"PER", {80, 82}, Sound::DrumBL, {{0, 29}, {30, 69}, {{{70, 94}, {95, 124}, {120, 149}}}}},
    {"CAR", {75, 61}, Sound::DrumCL, usual_scenes},
    {"SIO", {66, 43}, Sound::DrumAL, usual_scenes},
}};

} // namespace

Sound drum_loop_of(int tribe)
{
    return heralds[tribe].drum_loop;
}

// The angry scene comes last in each row of the table, so its end is the highest frame played: 149
// for the usual scenes, 104 for VIK.
HeraldArt herald_art(int tribe)
{
    const HeraldMovie& herald = heralds[tribe];
    return {fmt::format("qor2\\kings\\hrld{}.avi", herald.code), first_palette_resource + tribe, herald.place,
            herald.scenes.moods.back().last};
}

bool Herald::set_up(GameWin& room, CTable& palette)
{
    HeraldArt art = herald_art(tribe_);
    // Checked before the window is created, so that a missing movie leaves nothing behind.
    if (!resolve_media_path(art.movie_path))
        return false;
    movie_.CreateWithParent("", WindowFlag::Child, art.place, room);
    if (!open_movie_file(movie_, art.movie_path))
        return false;
    // The callback keeps `this`, so a herald must stay at the same address once it is set up.
    movie_.on_finished = [this] { play_next(); };
    movie_.SetTransparent(true);

    CTable colours;
    colours.LoadResource(art.colours);
    // Only the herald's own range is merged, which leaves the room's and the portrait's entries
    // alone; the movie then takes the combined palette.
    copy_colours(colours, palette, herald_colours);
    movie_.SetPalette(palette);
    movie_.Seek(0);
    return true;
}

void Herald::show()
{
    QXShowWindow(movie_);
    QXFocusWindow(movie_);
}

void Herald::enter()
{
    const Frames entrance = heralds[tribe_].scenes.entrance;
    movie_.PlayRange(entrance.first, entrance.last);
}

void Herald::react(LeaderMood mood)
{
    const Frames idle = heralds[tribe_].scenes.idle;
    if (mood < LeaderMood::Pleased || mood > LeaderMood::Angry)
        return;
    // Both ends are left out: with an idle range of 30 to 59, a mood counts from frame 31 to 58.
    // One that arrives during the entrance or another gesture is dropped, not queued.
    if (movie_.current_frame > idle.first && movie_.current_frame < idle.last) {
        pending_mood_ = mood;
        play_next();
    }
}

void Herald::play_next()
{
    const Scenes& scenes = heralds[tribe_].scenes;
    // Taking the mood also clears it, so that the gesture plays once and its end leads back to the
    // idle loop.
    const std::optional<LeaderMood> mood = std::exchange(pending_mood_, std::nullopt);
    if (!mood) {
        movie_.PlayRangeLooped(scenes.idle.first, scenes.idle.last);
        return;
    }
    const int index = static_cast<int>(*mood) - static_cast<int>(LeaderMood::Pleased);
    movie_.PlayRange(scenes.moods[index].first, scenes.moods[index].last);
    // The sounds are found by offset from the drum loop: pleased is 1 after it, neutral 2 and
    // angry 3. Reordering the sound ids would break this.
    play_sound(drum_loop_of(tribe_) + (1 + index), leader_sound_channel);
}

} // namespace qor
