// The music disc, as both the jukebox and a scenario's events know it.
#pragma once

namespace qor {

/// The game's own discs, by their number of tracks. On any other, track numbers mean nothing.
namespace MusicDisc {
inline constexpr int Standard = 10;
inline constexpr int Scenarios = 18;
inline constexpr int Extended = 24;
} // namespace MusicDisc

inline constexpr int first_music_track = 2;
/// How often the disc is asked for its number of tracks before it is given up.
inline constexpr int disc_attempts = 10;

constexpr bool is_known_disc(int tracks)
{
    return tracks == MusicDisc::Standard || tracks == MusicDisc::Scenarios || tracks == MusicDisc::Extended;
}

} // namespace qor
