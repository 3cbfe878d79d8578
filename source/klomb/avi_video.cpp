/*
 * Gives a movie and its sound track the form of objects, while the `QX` functions do the playing.
 * `AVIAudio` records in its flags how far its track has got, and so knows whether there is
 * something to run or to remove. `AVIVideo` sets its own fields and then passes itself on, so
 * fields such as `looping` have to be right before the call that starts the movie. Copying a frame
 * out also decodes it, which moves the movie on.
 */
#include "klomb/avi_video.h"

#include "qx/pc/media/wave.h"

namespace qor {
namespace {

constexpr Size initial_size{320, 240};

} // namespace

bool AVIAudio::Attach(AudioStream sound)
{
    // The old track has to go first. If the new one is then refused, no track is attached at all.
    Detach();
    if (QXAddMovieTrack(sound) != WaveError::None)
        return false;
    stream = std::move(sound);
    state = TrackState::Queued;
    return true;
}

void AVIAudio::Detach()
{
    // The flag makes a second `Detach` harmless, as when the destructor follows an explicit call.
    // The track leaves the engine before its stream is given up.
    if (state.has(TrackState::Queued))
        QXRemoveMovieTrack();
    state = {};
    stream.reset();
}

bool AVIAudio::Prepare(std::int64_t first_ms, std::int64_t last_ms)
{
    const bool prepared = stream && QXPrepareMovieTrack(first_ms, last_ms, state) == WaveError::None;
    // A failed attempt also clears the flag, so `Run` refuses until a later `Prepare` succeeds.
    state.set(TrackState::Prepared, prepared);
    return prepared;
}

bool AVIAudio::Run()
{
    return state.has(TrackState::Prepared) && QXRunMovieTrack() == WaveError::None;
}

std::uint32_t AVIAudio::PositionMs() const
{
    return QXWavePositionMs();
}

AVIVideo::AVIVideo()
{
    // Taking the place of a movie that is playing would leave that one frozen.
    if (!avi_pump)
        avi_current = this;
}

// Members are destroyed only after this body, so the movie closes while its window, palette and
// track still exist.
AVIVideo::~AVIVideo()
{
    QXCloseAVI(*this);
    // The window goes before the palette that it shows.
    QXDisposeWindow(*this);
}

void AVIVideo::Create(std::string_view title, WindowFlags creation_flags, Point position)
{
    GameWin::Create(title, creation_flags, position, initial_size, movie_palette);
    FillClip(0);
    parent = nullptr;
    x = position.x;
    y = position.y;
}

void AVIVideo::CreateWithParent(std::string_view title, WindowFlags creation_flags, Point position,
                                GameWin& parent_window)
{
    GameWin::CreateWithParent(title, creation_flags, position, initial_size, movie_palette, parent_window);
    FillClip(0);
    // The parent is not owned. `CaptureBackground` reads from it later, so it must still exist
    // then.
    parent = &parent_window;
    x = position.x;
    y = position.y;
}

std::uint32_t AVIVideo::Open(std::string_view file_name)
{
    return QXOpenAVI(*this, file_name);
}

void AVIVideo::Play()
{
    looping = false;
    QXStartAVI(*this);
}

void AVIVideo::PlayRange(int first, int last)
{
    if (last < first)
        return;
    looping = false;
    QXPlayAVIRange(*this, first, last);
}

void AVIVideo::PlayLooped()
{
    // `Play` goes on from the current frame; this rewinds first.
    QXRewindAVI(*this);
    looping = true;
    QXStartAVI(*this);
}

void AVIVideo::PlayRangeLooped(int first, int last)
{
    looping = true;
    QXPlayAVIRange(*this, first, last);
}

void AVIVideo::Seek(int frame)
{
    QXSeekAVI(*this, frame, true);
}

void AVIVideo::Stop()
{
    QXStopAVI(*this);
}

void AVIVideo::SetPalette(CTable& table)
{
    QXSetAVIPalette(*this, table);
    palette = &table;
    QXSelectPalette(*this, table.hpalette());
}

void AVIVideo::DoubleSize()
{
    SetSize(2 * width(), 2 * height());
    double_size = true;
}

void AVIVideo::SetTransparent(bool on)
{
    if (on == transparent)
        return;
    transparent = on;
    QXSetAVITransparent(*this, on);
}

void AVIVideo::CaptureBackground()
{
    if (!parent)
        return;
    // Cut first: a copy whose source alone is cut would land in the wrong place.
    const Point origin{x, y};
    // With `x` 300, a background 100 wide and a parent clip that ends at 320, the area shrinks to
    // 300..320 and lands at 0..20 of `background_port`.
    const Rect area = background_port.bounds().moved(origin).intersected(parent->GetClip());
    parent->CopyToPort(background_port, area, area.moved(-origin));
}

void AVIVideo::CopyFrameToPort(GRPort& port)
{
    if (!QXIsAVIOpen(*this))
        return;
    const Size frame = QXAVIFrameSize(*this);
    // One side being too small is enough, and the port then takes exactly the frame's size: 400 x
    // 100 becomes 320 x 240 for a frame of that size, so it can also get narrower.
    if (port.width() < frame.width || port.height() < frame.height)
        port.SetSize(frame.width, frame.height);
    copy_frame(port, {});
}

void AVIVideo::CopyFrameTo(GRPort& port, int left, int top)
{
    const Point to{left, top};
    // The frame size is asked for only once the movie is known to be open.
    if (QXIsAVIOpen(*this) && port.bounds().contains(Rect::from_size(to, QXAVIFrameSize(*this))))
        copy_frame(port, to);
}

void AVIVideo::copy_frame(GRPort& port, Point to)
{
    // Decoding can call `on_cue`, and a callback may destroy this window. The weak pointer is a
    // local, so it can still be asked afterwards, when no member may be touched.
    const std::weak_ptr<const void> self = lifetime();
    QXDecodeAVIFrame(*this, Decode::Draw);
    if (self.expired())
        return;
    const Rect frame = Rect::from_size(QXAVIFrameSize(*this));
    CopyToPort(port, frame, frame.moved(to));
}

} // namespace qor
