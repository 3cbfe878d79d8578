// Music, which plays on whether or not the program polls: the disc and one MIDI file.
//
// The disc is a folder of files named by track number ("02.ogg", "03.mid"). Track 1 counts although it has no file.
// An `on_end` action runs during a poll, and only when its piece has played through; it should do no more than post.
#pragma once

#include <functional>
#include <string_view>

namespace qor::host {

enum class DiscMode { Stopped, Playing, Paused };

struct DiscPosition {
    int track = 1;
    int milliseconds = 0;
};

/// The highest track number, or -1 when there is no disc or no sound device.
int count_disc_tracks();

/// False, with the disc stopped, when the track cannot be played.
bool play_disc_track(int track, std::function<void()> on_end);

/// Keeps the position, but forgets `on_end`.
void stop_disc();

void pause_disc();

/// A paused disc goes on as before. A stopped one plays from its position to the end of the last track; false when
/// nothing is left.
bool resume_disc();

/// Stops, and goes back to the start of track 1.
void close_disc();

DiscMode disc_mode();
DiscPosition disc_position();

/// False when the file is no MIDI file or cannot be played.
bool play_midi(std::string_view path, std::function<void()> on_end);
void stop_midi();

} // namespace qor::host
