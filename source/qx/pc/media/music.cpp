/*
 * Passes music and simple sounds to the host and turns the host's end notices into callbacks.
 * Starting a disc track or a MIDI file stores a new ticket and gives the host a closure that posts
 * this ticket to the hidden window. When a pump delivers it, the window procedure compares it with
 * the tickets now in force and runs the matching callback. All of this shares one `media` record,
 * and `QXInitMMWindow` must have made the window before the end of a piece can be reported. The
 * simple sound has no ticket and reports nothing.
 */
#include "qx/pc/media/music.h"

#include "host/audio/music_player.h"
#include "host/audio/wave_device.h"
#include "host/host.h"
#include "host/windows/queue.h"
#include "host/windows/window.h"

#include <algorithm>

namespace qor {
namespace {

struct MediaState {
    host::WindowId qx_mm_window;
    int qx_cd_track_count = 0; ///< 0 while the disc is closed.
    std::function<void()> qx_midi_done;
    std::function<void()> qx_cd_done;

    // Each piece that is started gets a new ticket, which its notice bears; 0 for none. A notice that was posted
    // just before its piece was stopped or replaced is thus ignored.
    int midi_ticket = 0;
    int cd_ticket = 0;
    // One counter serves both kinds, so a disc ticket never equals a MIDI ticket: if MIDI gets 1,
    // the next disc track gets 2, and the window procedure can tell them apart by number alone.
    int tickets_issued = 0;
};

MediaState media;

bool cd_is_open()
{
    return media.qx_cd_track_count > 0;
}

std::function<void()> notice_for(int ticket)
{
    return [ticket] {
        // Only the ticket is captured; the window is looked up when the piece ends.
        host::post_message({.window = media.qx_mm_window, .kind = host::MessageKind::MediaNotify, .code = ticket});
    };
}

int QXMMWndProc(const host::Message& message)
{
    if (message.kind != host::MessageKind::MediaNotify)
        return host::default_procedure(message);
    // A copy, since the callback may replace itself.
    std::function<void()> callback;
    if (message.code == media.midi_ticket)
        callback = media.qx_midi_done;
    else if (message.code == media.cd_ticket)
        callback = media.qx_cd_done;
    if (callback)
        callback();
    return 0;
}

int play_on()
{
    return host::resume_disc() ? MediaError::None : MediaError::CannotPlay;
}

} // namespace

void QXInitMMWindow()
{
    media.qx_mm_window = host::create_window({.procedure = QXMMWndProc, .class_name = "QXMMWindow"});
    host::at_stop([] { media = {}; });
    QXOpenCD();
}

void QXCloseMedia()
{
    QXStopSound();
    QXStopCD();
    QXCloseCD();
    QXStopMidi();
    host::destroy_window(media.qx_mm_window);
    media.qx_mm_window = {};
}

void QXSetCDDoneCallback(std::function<void()> callback)
{
    media.qx_cd_done = std::move(callback);
}

void QXSetMidiDoneCallback(std::function<void()> callback)
{
    media.qx_midi_done = std::move(callback);
}

void QXOpenCD()
{
    // A count of -1, for no disc, becomes 0 and thus reads as closed, so the next call tries
    // again.
    if (!cd_is_open())
        media.qx_cd_track_count = std::max(host::count_disc_tracks(), 0);
}

void QXCloseCD()
{
    if (!cd_is_open())
        return;
    host::close_disc();
    media.qx_cd_track_count = 0;
    media.cd_ticket = 0;
}

bool QXPlayCDTrack(int track)
{
    QXOpenCD();
    if (!cd_is_open())
        return false;
    // Set before the host starts the track, so that a waiting notice of the previous one no longer
    // matches. If the start fails, `QXCloseCD` puts the ticket back to 0.
    media.cd_ticket = ++media.tickets_issued;
    if (host::play_disc_track(track & 0xFF, notice_for(media.cd_ticket)))
        return true;
    QXCloseCD();
    return false;
}

int QXStopCD()
{
    if (!cd_is_open())
        return MediaError::NoDevice;
    host::stop_disc();
    media.cd_ticket = 0;
    return MediaError::None;
}

int QXCountCDTracks()
{
    const int count = host::count_disc_tracks();
    if (count < 0)
        QXCloseCD();
    return count;
}

int QXPauseCD()
{
    if (!cd_is_open())
        return MediaError::NoDevice;
    if (host::disc_mode() == host::DiscMode::Stopped)
        return play_on();
    host::pause_disc();
    return MediaError::None;
}

int QXResumeCD()
{
    if (!cd_is_open())
        return MediaError::NoDevice;
    return host::disc_mode() == host::DiscMode::Playing ? MediaError::None : play_on();
}

bool QXNextCDTrack()
{
    // Read before the count, since `QXCountCDTracks` may close the disc. With 5 tracks, 4 leads to
    // 5 and 5 leads to 1; a count of -1 gives 1 as well.
    const int track = host::disc_position().track;
    return QXPlayCDTrack(track < QXCountCDTracks() ? track + 1 : 1);
}

bool QXPrevCDTrack()
{
    return QXPlayCDTrack(std::max(host::disc_position().track - 1, 1));
}

bool QXCDPosition(int* minutes, int* seconds, int* track)
{
    if (!cd_is_open())
        return false;
    const host::DiscPosition position = host::disc_position();
    // For example, 185,500 ms are 185 whole seconds, which is 3 minutes and 5 seconds.
    if (minutes)
        *minutes = position.milliseconds / 1000 / 60;
    if (seconds)
        *seconds = position.milliseconds / 1000 % 60;
    if (track)
        *track = position.track;
    return true;
}

int QXOpenCDDoor()
{
    QXStopCD();
    return MediaError::NotAvailable;
}

int QXCloseCDDoor()
{
    return MediaError::NotAvailable;
}

int QXPlayMidi(std::string_view file_name)
{
    media.midi_ticket = ++media.tickets_issued;
    return host::play_midi(file_name, notice_for(media.midi_ticket)) ? MediaError::None : MediaError::CannotPlay;
}

void QXStopMidi()
{
    host::stop_midi();
    media.midi_ticket = 0;
}

bool QXPlaySound(std::string_view file_name)
{
    return host::play_sound_file(file_name, false);
}

bool QXLoopSound(std::string_view file_name)
{
    return host::play_sound_file(file_name, true);
}

bool QXStopSound()
{
    host::stop_sound_file();
    return true;
}

void QXBeep()
{
    host::beep();
}

} // namespace qor
