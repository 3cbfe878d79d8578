// The wave engine: mixes up to five sounds (22,050 Hz, 8 bits, mono or stereo) into a ring of equal buffers. The device
// returns each played buffer as a message to the notify window, whose procedure hands it to `QXContinueWave`.
//
// Routines that answer an `int` give 0 for success, else a `WaveError`.
#pragma once

#include "host/handle.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace qor {

namespace WaveError {
inline constexpr int None = 0;
inline constexpr int NoDevice = 3;
inline constexpr int NoBufferMemory = 4;
inline constexpr int NoMovieTrack = 5;
inline constexpr int CannotOpenFile = 7;
inline constexpr int NotAWaveFile = 8;
inline constexpr int NotAudio = 9;
inline constexpr int UnsupportedFormat = 10;
inline constexpr int NoSuitableDevice = 11;
inline constexpr int NothingToPlay = 12;
inline constexpr int TrackNotRunning = 14;
} // namespace WaveError

/// The numbers are those that callers may have stored; an enum, so that flags and sound number cannot be swapped.
enum class WaveMode { Once = 0, Looped = 8 };

/// Gets the sound's number.
using WaveCallback = std::function<void(int sound_number)>;

inline constexpr int max_queued_sounds = 5;

/// Opens the device with `total_bytes` of buffers, split into `buffer_count`.
int QXOpenWave(host::WindowId notify_window, std::uint32_t total_bytes, int buffer_count);

/// Drops all sounds; the next `QXPlayWave` opens the device again.
int QXCloseWave();

/// Queues a sound; with five queued already it is dropped, and the answer is 0. `on_finished` is called from a pump
/// once the whole sound has been mixed; never for a looped or stopped one.
int QXPlayWave(std::string_view file_name, WaveMode mode, int sound_number, WaveCallback on_finished = {});

/// Removes every sound with that number. What is already mixed into buffers still plays.
void QXStopWave(int sound_number);

/// Silences the device at once, zeroes its position and removes every sound; a movie's track stays queued but ends.
void QXStopAllWaves();

/// Fewer buffers make a new sound join sooner, more survive longer pauses between pumps. At least 2, at most those
/// opened; refused while a movie's track sounds.
void QXSetWaveBuffers(int count);

/// Handles a WaveDone message, given its `code` and `value`.
int QXContinueWave(int device, int buffer);

/// The sounds with that number stay queued but are no longer mixed.
void QXSilenceWave(int sound_number);

bool QXWaveQueued(int sound_number);

/// What has been played since the device was opened or last reset; 0 while it is closed.
std::uint32_t QXWavePositionMs();
std::uint32_t QXWavePositionSamples();

/// Tells the player about `WaveError::UnsupportedFormat`; other codes show nothing.
void QXSoundError(int code);

/// Shows the device's own text for one of its errors.
void QXWaveOutError(int device_error);

} // namespace qor
