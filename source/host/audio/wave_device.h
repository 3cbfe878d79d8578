// The wave device, which plays queued buffers of 22,050 Hz unsigned 8-bit samples, and the two sounds that need no
// feeding: one wave file at a time, and a beep. All of it is harmless without a sound device.
#pragma once

#include "base/bytes.h"
#include "host/handle.h"

#include <cstdint>
#include <string_view>

namespace qor::host {

inline constexpr int wave_rate = 22050;

enum class WaveDeviceError { None = 0, NotOpen = 6, StillPlaying = 33 };

std::string_view wave_error_text(WaveDeviceError error);

/// Answers the device's number, or 0 when nothing can play that many channels. Each buffer, once played, comes back to
/// `notify` as a WaveDone message, in order: `code` is the device's number and `value` the buffer's.
int open_wave_device(int channels, WindowId notify);

/// Drops what is queued, without messages.
void close_wave_device();

/// Copies the samples to the end of the queue.
WaveDeviceError queue_wave_buffer(int buffer, ByteSpan samples);

/// Stops playing, returns every queued buffer at once and zeroes the position.
void reset_wave_device();

/// The samples (of each channel) played since the device was opened or reset.
std::uint64_t wave_position();

/// Plays a wave file of any format in place of the one before. False when it cannot be read or played.
bool play_sound_file(std::string_view path, bool looped);
void stop_sound_file();

void beep();

} // namespace qor::host
