/*
 * Plays one movie at a time from a single shared Player, drawing into the movie's port and copying
 * that to the screen. Opening sets the size, sound, range and colours; starting prepares the
 * sound, takes a first step and then starts the clock. After that, QXAVIIdle steps avi_current:
 * frame_due finds the frame from the sound position or the clock, catch_up skips late frames, and
 * QXDecodeAVIFrame decodes one and moves on. Callbacks may take the movie over in mid-step, so
 * code that can run one compares the interruption count before touching the movie again.
 */
#include "qx/pc/media/avi_player.h"

#include "host/clock.h"
#include "host/video/movie_painter.h"
#include "klomb/avi_video.h"

#include <algorithm>
#include <utility>

namespace qor {
namespace {

constexpr int samples_fed_per_step = 64;

struct Player {
    AVIVideo* movie = nullptr; ///< The open one.
    host::MovieFile file;
    host::MoviePainter painter;
    bool avi_playing = false;
    bool avi_drawn = false; ///< The port holds a picture that the next step will show.

    // frame_due adds the frames played so far to this: starting at 24, a position worth 5 frames
    // makes 29 due.
    int start_frame = 0; ///< The frame due when playback starts.
    std::int64_t start_time = 0;

    /// Goes up whenever playback is stopped, which starting, seeking and closing all do.
    unsigned interruptions = 0;
};

/// Never destroyed: a global movie object closes its file after `main`.
Player& player()
{
    static Player& instance = *new Player;
    return instance;
}

/// Tells whether a callback has since taken the movie over. If so, the movie may be gone and must be left alone.
class Interruption {
public:
    bool happened() const { return player().interruptions != seen_; }

private:
    // Taken at construction, so create the object after the routine's own QXStopAVI call, which
    // raises the count too.
    unsigned seen_ = player().interruptions;
};

std::uint32_t error_code(host::MovieError error)
{
    switch (error) {
    case host::MovieError::None: return AVIError::None;
    case host::MovieError::CannotOpen: return AVIError::FileOpen;
    case host::MovieError::NoVideo: return AVIError::NoData;
    case host::MovieError::NoDecoder: return AVIError::NoDecoder;
    default: return AVIError::BadFormat;
    }
}

int zoom_of(const AVIVideo& movie)
{
    return movie.double_size ? 2 : 1;
}

host::PixelView pixels_of(GRPort& port)
{
    if (!port.has_bitmap())
        return {};
    // Measured between two row addresses, so it also holds for ports whose rows run upwards in
    // memory. A port one row high has no second address to ask for.
    const std::ptrdiff_t stride = port.height() > 1 ? port.PixelAddress(0, 1) - port.PixelAddress(0, 0) : 0;
    return {port.PixelAddress(0, 0), port.width(), port.height(), stride};
}

void take_whole_stream(AVIVideo& movie)
{
    movie.first_frame = movie.current_frame = 0;
    movie.last_frame = player().file.frame_count() - 1;
}

void adopt_file_colors(AVIVideo& movie)
{
    // Frame 0 is decoded first because the default colours are taken from the current picture.
    // They fill movie_palette even when the movie's own palette is then used instead.
    player().file.decode(0);
    const host::ColorTable colors = host::default_movie_colors(player().file.picture());
    movie.movie_palette.SetRGB(host::first_movie_color, host::movie_color_count,
                               std::span(colors).subspan(host::first_movie_color));
    QXSetAVIPalette(movie, movie.palette ? *movie.palette : movie.movie_palette);
}

void show_port(AVIVideo& movie)
{
    const Rect area = movie.transparent ? Rect::from_size(QXAVIFrameSize(movie)) : movie.bounds();
    movie.CopyToScreen(movie, area, area.top_left());
    QXValidateRect(movie, area);
}

void show_decoded_picture(AVIVideo& movie)
{
    // Clearing the flag keeps a later step from showing the same picture again.
    if (std::exchange(player().avi_drawn, false))
        show_port(movie);
}

void restore_background(AVIVideo& movie)
{
    movie.background_port.CopyToPort(movie, movie.background_port.bounds(), movie.background_port.bounds());
}

bool draw_picture(AVIVideo& movie)
{
    const std::optional<host::MoviePicture> picture = player().file.picture();
    if (!picture)
        return false;
    // The old picture has to go first, or it would show through where the new one is transparent.
    // This comes after the test above, so a missing picture leaves the port untouched.
    if (movie.transparent)
        restore_background(movie);
    player().painter.paint(*picture, pixels_of(movie), zoom_of(movie), movie.transparent);
    return true;
}

/// False when a cue's callback took the movie over.
bool seek(AVIVideo& movie, int frame)
{
    QXStopAVI(movie);
    const Interruption interruption;
    // Later frames build on earlier ones, so decoding begins at a key frame. To reach 14 with a
    // key frame at 10, frames 10 to 13 are decoded unseen, 14 is drawn, and current_frame ends at
    // 15.
    movie.current_frame = player().file.previous_key_frame(frame);
    while (movie.current_frame < frame) {
        const std::uint32_t error = QXDecodeAVIFrame(movie, Decode::HurryUp);
        if (interruption.happened())
            return false;
        // A frame that does not exist leaves current_frame where it was, so without this the loop
        // would never end. A damaged frame still moves on.
        if (error == AVIError::FileRead)
            break;
    }
    const std::uint32_t error = QXDecodeAVIFrame(movie, Decode::Draw);
    if (interruption.happened())
        return false;
    player().avi_drawn = error == AVIError::None;
    return true;
}

void end_of_range(AVIVideo& movie)
{
    if (movie.looping) {
        if (seek(movie, movie.first_frame))
            QXStartAVI(movie);
        return;
    }
    QXStopAVI(movie);
    // The function is copied and called last, because it may destroy the movie that holds it.
    if (const auto on_finished = movie.on_finished)
        on_finished();
}

/// Nothing when the range is over.
std::optional<int> frame_due(const AVIVideo& movie)
{
    const Player& state = player();
    if (movie.sound_started) {
        if (!movie.audio.Playing())
            return std::nullopt;
        return state.start_frame + state.file.frame_at(movie.audio.PositionMs());
    }
    const int due = state.start_frame + state.file.frame_at(host::clock_reading() - state.start_time);
    // While current_frame is ahead of the clock, the range is not over yet. With last_frame 99 and
    // current_frame 101, a due of 100 is returned and the step waits; 101 ends the range.
    return due > movie.last_frame && due >= movie.current_frame ? std::nullopt : std::optional(due);
}

/// Late frames are never drawn: this jumps to the key frame nearest to the one due, and decodes the rest unseen.
void catch_up(AVIVideo& movie, int due)
{
    // However late it is, the cue's frame is one that the screen means to show.
    const bool cue_ahead = movie.cue_frame != 0 && movie.cue_frame >= movie.current_frame;
    if (cue_ahead)
        due = std::min(due, movie.cue_frame);
    if (movie.current_frame >= due)
        return;

    const int before = std::max(movie.current_frame, player().file.previous_key_frame(due - 1));
    const std::optional<int> after = player().file.next_key_frame(due);
    // With current_frame 12, due 30 and key frames at 20 and 33, 33 is 3 frames away and 20 is 10,
    // so it jumps to 33. A cue at 31 forbids that, and 20 to 29 are decoded unseen instead.
    const bool jump_ahead = after && *after - due < due - before && !(cue_ahead && *after > movie.cue_frame);
    movie.current_frame = jump_ahead ? *after : before;

    // No callback can run in this loop, so it needs no Interruption: it stays below a cue that is
    // ahead and short of the end of the range. With last_frame 99 and due 120 it stops at 98,
    // which the caller then draws.
    while (movie.current_frame < due && movie.current_frame < movie.last_frame - 1)
        if (QXDecodeAVIFrame(movie, Decode::HurryUp) == AVIError::FileRead)
            break;
}

} // namespace

bool QXIsAVIOpen(const AVIVideo& movie)
{
    return player().movie == &movie;
}

bool QXIsAVIPlaying(const AVIVideo& movie)
{
    return QXIsAVIOpen(movie) && player().avi_playing;
}

Size QXAVIFrameSize(const AVIVideo& movie)
{
    const Size size = QXIsAVIOpen(movie) ? player().file.frame_size() : Size{};
    return {size.width * zoom_of(movie), size.height * zoom_of(movie)};
}

std::uint32_t QXOpenAVI(AVIVideo& movie, std::string_view file_name)
{
    Player& state = player();
    if (state.movie)
        QXCloseAVI(*state.movie);
    if (const std::uint32_t error = error_code(state.file.open(file_name, movie.has_sound))) {
        QXCloseAVI(movie);
        return error;
    }
    // Must come before the size is asked for, since QXAVIFrameSize answers an empty size for a
    // movie that is not open.
    avi_current = state.movie = &movie;

    const Size size = QXAVIFrameSize(movie);
    movie.SetSize(size.width, size.height);
    // The port may not have taken the requested size, and the painter needs room for a whole
    // frame.
    if (!movie.bounds().contains(Rect::from_size(size))) {
        QXCloseAVI(movie);
        return AVIError::BadSize;
    }
    // On entry has_sound says whether sound is wanted; from here on, whether there is any.
    movie.has_sound = movie.has_sound && movie.audio.Attach(state.file.sound());
    take_whole_stream(movie);
    adopt_file_colors(movie);
    QXSetAVITransparent(movie, movie.transparent);
    return AVIError::None;
}

void QXCloseAVI(AVIVideo& movie)
{
    if (QXIsAVIOpen(movie)) {
        QXStopAVI(movie);
        movie.audio.Detach();
        player().file.close();
        player().movie = nullptr;
        player().avi_drawn = false;
    }
    if (avi_current == &movie)
        avi_current = nullptr;
}

void QXStartAVI(AVIVideo& movie)
{
    if (!QXIsAVIOpen(movie))
        return;
    Player& state = player();
    QXStopAVI(movie);
    const Interruption interruption;

    // The frame before the current one is the one in the port: the range's first, unless playback is being resumed.
    state.start_frame = std::max(movie.first_frame, movie.current_frame - 1);
    const bool sound_ready = movie.has_sound && movie.audio.Prepare(state.file.time_of(movie.current_frame),
                                                                    state.file.time_of(movie.last_frame));
    if (!movie.transparent)
        QXNextAVIFrame(movie);
    if (interruption.happened())
        return;

    avi_current = &movie;
    avi_pump = state.avi_playing = true;
    movie.sound_started = sound_ready && movie.audio.Run();
    // Read last, so that the time spent on the first decode does not count as playing time.
    state.start_time = host::clock_reading();
}

void QXStopAVI(AVIVideo& movie)
{
    movie.sound_started = false;
    if (!QXIsAVIOpen(movie))
        return;
    ++player().interruptions;
    // A picture decoded while stopped is kept: QXStartAVI calls this after a seek, and its first
    // step still has to show that picture.
    if (player().avi_playing)
        avi_pump = player().avi_drawn = player().avi_playing = false;
}

void QXPlayAVIRange(AVIVideo& movie, int first, int last)
{
    if (!QXIsAVIOpen(movie) || !seek(movie, first))
        return;
    // The range is set only after the seek, so a callback that took the movie over keeps its own
    // range. The seek can leave the old range because playback is stopped.
    movie.first_frame = first;
    movie.last_frame = last;
    QXStartAVI(movie);
}

void QXSeekAVI(AVIVideo& movie, int frame, bool show)
{
    if (QXIsAVIOpen(movie) && seek(movie, frame) && show && player().avi_drawn)
        show_port(movie);
}

void QXRewindAVI(AVIVideo& movie)
{
    if (!QXIsAVIOpen(movie))
        return;
    take_whole_stream(movie);
    seek(movie, movie.first_frame);
}

void QXNextAVIFrame(AVIVideo& movie)
{
    if (!QXIsAVIOpen(movie))
        return;
    const std::optional<int> due = player().avi_playing ? frame_due(movie) : movie.current_frame;
    if (!due) {
        end_of_range(movie);
        return;
    }
    // Comes before the test for an early step, so the sound is fed even when no new picture is
    // due.
    if (movie.sound_started)
        QXFeedMovieTrack(samples_fed_per_step);
    if (*due < movie.current_frame)
        return;

    show_decoded_picture(movie);
    if (player().avi_playing && !movie.follow_sound)
        return;
    catch_up(movie, *due);
    const Interruption interruption;
    const std::uint32_t error = QXDecodeAVIFrame(movie, Decode::Draw);
    if (!interruption.happened())
        player().avi_drawn = error == AVIError::None;
}

std::uint32_t QXDecodeAVIFrame(AVIVideo& movie, Decode mode)
{
    const int frame = movie.current_frame;
    if (!QXIsAVIOpen(movie) || frame < 0 || frame >= player().file.frame_count())
        return AVIError::FileRead;
    const bool decoded = player().file.decode(frame) && (mode == Decode::HurryUp || draw_picture(movie));
    const std::uint32_t result = decoded ? AVIError::None : AVIError::BadFormat;

    if (movie.cue_frame != 0 && movie.cue_frame == frame) {
        // Cleared before the call, so the cue fires once and the callback can set another.
        movie.cue_frame = 0;
        const Interruption interruption;
        if (const auto on_cue = movie.on_cue)
            on_cue();
        // A callback that pumps may also have let the movie run on.
        if (interruption.happened() || movie.current_frame != frame)
            return result;
    }
    // Stopped, decoding may pass last_frame, which seeking relies on; playing, that ends the
    // range.
    if (frame <= movie.last_frame || !player().avi_playing)
        ++movie.current_frame;
    else
        end_of_range(movie);
    return result;
}

void QXSetAVIPalette(AVIVideo& movie, const CTable& table)
{
    movie.SyncPalette(table);
    if (!QXIsAVIOpen(movie))
        return;
    host::ColorTable colors{};
    std::ranges::copy(table.GetRGB(0, palette_size), colors.begin());
    player().painter.set_colors(colors);
}

void QXSetAVITransparent(AVIVideo& movie, bool on)
{
    if (!QXIsAVIOpen(movie))
        return;
    const Size size = on ? QXAVIFrameSize(movie) : Size{};
    movie.background_port.SetSize(size.width, size.height);
    if (!on)
        return;
    // The background is captured before any frame is drawn and copied to the port, so there is
    // something to show even if the frame cannot be decoded.
    movie.CaptureBackground();
    restore_background(movie);
    if (seek(movie, movie.current_frame))
        show_port(movie);
}

void QXAVIIdle()
{
    if (avi_current)
        QXNextAVIFrame(*avi_current);
}

} // namespace qor
