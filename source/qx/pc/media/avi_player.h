// The movie player behind `AVIVideo`. One movie is open at a time; on any other, these routines do nothing.
//
// A step puts the picture decoded by the step before on the screen and then decodes the next, so decoding never makes a
// frame late. The movie's callbacks run from inside a step, and may restart, reopen or destroy the movie.
#pragma once

#include "base/geometry.h"
#include "qx/pc/media/avi_idle.h"

#include <cstdint>
#include <string_view>

namespace qor {

class AVIVideo;
class CTable;

namespace AVIError {
inline constexpr std::uint32_t None = 0;
/// The video system is missing. Ours is part of the program, so this is never answered.
inline constexpr std::uint32_t NotRegistered = 0x80040154;
inline constexpr std::uint32_t BadFormat = 0x80044066;
inline constexpr std::uint32_t BadSize = 0x8004406B;
inline constexpr std::uint32_t FileRead = 0x8004406D;
inline constexpr std::uint32_t FileOpen = 0x8004406F;
inline constexpr std::uint32_t NoDecoder = 0x80044071;
inline constexpr std::uint32_t NoData = 0x80044073;
} // namespace AVIError

/// The movie that the pumps step.
inline AVIVideo* avi_current = nullptr;

enum class Decode { Draw, HurryUp };

/// Closes whichever movie was open, and sizes the window to the frames.
std::uint32_t QXOpenAVI(AVIVideo& movie, std::string_view file_name);
void QXCloseAVI(AVIVideo& movie);

bool QXIsAVIOpen(const AVIVideo& movie);
bool QXIsAVIPlaying(const AVIVideo& movie);
/// As it is drawn, so doubled for a doubled movie.
Size QXAVIFrameSize(const AVIVideo& movie);

/// Plays from `current_frame` to the end of the range.
void QXStartAVI(AVIVideo& movie);
/// Leaves the sound running.
void QXStopAVI(AVIVideo& movie);
void QXPlayAVIRange(AVIVideo& movie, int first, int last);

/// Stops, and decodes the frame into the port; `current_frame` is then the one after it.
void QXSeekAVI(AVIVideo& movie, int frame, bool show);
/// Makes the whole stream the range and seeks to its start, without showing.
void QXRewindAVI(AVIVideo& movie);

void QXNextAVIFrame(AVIVideo& movie);
/// Decodes `current_frame` and moves on. A frame that does not exist is an error that changes nothing; a damaged one
/// leaves the picture as it was.
std::uint32_t QXDecodeAVIFrame(AVIVideo& movie, Decode mode);

/// Frames are drawn in entries 10 to 245 of the table, as they are now.
void QXSetAVIPalette(AVIVideo& movie, const CTable& table);
void QXSetAVITransparent(AVIVideo& movie, bool on);

} // namespace qor
