// The sound of a program on the headless back end, which plays by the virtual clock. These calls need a running host.
#pragma once

#include "host/audio/voices.h"

#include <string>
#include <vector>

namespace qor::host::headless {

/// 2 to begin with; 1 is a mono device and 0 none. Set it before the program opens anything.
void set_sound_channels(int channels);

/// Records everything but music from now on, silence included, at the wave device's rate.
void start_sound_capture();

/// What was recorded since the last call.
Samples take_captured_sound();

/// The paths of the tracks and MIDI files started so far.
std::vector<std::string> music_played();

} // namespace qor::host::headless
