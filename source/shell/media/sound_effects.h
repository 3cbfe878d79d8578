// The numbered sound effects. A scenario's SOUND folder comes before the game's, and a missing file is silent.
#pragma once

#include "model/sound_ids.h"
#include "qx/pc/media/wave.h"

namespace qor {

inline constexpr int mixer_channel = 0;
/// Plays one sound at a time beside the mixer, in any format, and calls nothing back.
inline constexpr int system_channel = 99;

/// Set by the opening movie when it starts the main menu's sound; the main menu clears it again.
inline bool menu_loop_started = false;

/// Silent while the sound option is off. A negative number stops that sound instead.
void play_sound(Sound sound, int channel = mixer_channel, bool loop = false, WaveCallback on_finished = {});
void loop_sound(Sound sound);
void stop_sound(Sound sound);

/// Waits `ticks` sixtieths of a second, keeping sound and movies going but taking no input. Answers the milliseconds.
int wait_ticks(int ticks);

} // namespace qor
