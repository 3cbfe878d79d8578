// The music disc, MIDI files and the simple one-at-a-time sound. Music plays on without the pumps; the end of a piece
// is posted to a hidden window, so its callback runs inside a pump.
//
// Routines that answer an `int` error give 0 for success, else a `MediaError`.
#pragma once

#include <functional>
#include <string_view>

namespace qor {

namespace MediaError {
inline constexpr int None = 0;
inline constexpr int NotAvailable = 1;
inline constexpr int NoDevice = 2;
inline constexpr int CannotPlay = 3;
} // namespace MediaError

/// Creates the hidden notification window and opens the disc.
void QXInitMMWindow();

/// Stops the simple sound, the disc and MIDI, and destroys the notification window.
void QXCloseMedia();

/// Only a piece that has played to its end calls back; a stopped or replaced one does not.
void QXSetCDDoneCallback(std::function<void()> callback);
void QXSetMidiDoneCallback(std::function<void()> callback);

/// Without a disc or a sound device it stays closed, silently.
void QXOpenCD();
void QXCloseCD();

/// Plays one track (the low 8 bits count), opening the disc if need be. A failure closes the disc.
bool QXPlayCDTrack(int track);

int QXStopCD();

/// -1 when there is no disc. Track 1, which holds no music, counts.
int QXCountCDTracks();

/// When the disc is stopped, both play on from where it stands to the end of the disc, with no callback.
int QXPauseCD();
int QXResumeCD();

/// After the last track comes track 1; before track 1 there is only track 1.
bool QXNextCDTrack();
bool QXPrevCDTrack();

/// Any of the three may be null.
bool QXCDPosition(int* minutes, int* seconds, int* track);

/// A folder of tracks has no door: both answer `MediaError::NotAvailable`, though opening still stops the music.
int QXOpenCDDoor();
int QXCloseCDDoor();

int QXPlayMidi(std::string_view file_name);
void QXStopMidi();

/// A wave file of any format, played beside the mixer; it replaces the one before. A missing file is silent.
bool QXPlaySound(std::string_view file_name);
bool QXLoopSound(std::string_view file_name);
bool QXStopSound();

void QXBeep();

} // namespace qor
