// A movie's sound as the wave engine plays it: a special sound at the head of the queue. For the movie player only.
//
// Each routine answers 0 or a `WaveError`.
#pragma once

#include "base/flags.h"

#include <cstdint>
#include <memory>

namespace qor {

namespace host {
struct MovieSound;
}

using AudioStream = std::shared_ptr<const host::MovieSound>;

enum class TrackState : std::uint16_t { Queued = 1, Prepared = 2, Playing = 4 };

/// Queues the track, silent until it is prepared. Does nothing when one is queued already.
int QXAddMovieTrack(const AudioStream& stream);

/// Stops all other sounds and fills the buffers from `first_ms` on; a `last_ms` of 0 is the end of the track.
/// `state` must live until the track is removed.
int QXPrepareMovieTrack(std::int64_t first_ms, std::int64_t last_ms, Flags<TrackState>& state);

/// Starts the prepared buffers and sets `TrackState::Playing`, which is cleared when the range has been heard.
int QXRunMovieTrack();

/// Reads up to that many samples ahead, so that refilling a buffer has less to do.
int QXFeedMovieTrack(int samples);

int QXRemoveMovieTrack();

} // namespace qor
