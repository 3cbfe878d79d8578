// AVIVideo: a game window that plays a movie into its port. The pumps advance it; its sound goes through the wave
// engine and sets the pace, and without sound the clock does. One movie is open at a time.
#pragma once

#include "klomb/drawing/ctable.h"
#include "klomb/windows/game_win.h"
#include "qx/pc/media/avi_player.h"
#include "qx/pc/media/movie_track.h"

namespace qor {

/// Keeps a movie's sound track queued in the wave engine.
class AVIAudio {
public:
    AVIAudio() = default;
    explicit AVIAudio(AudioStream sound) { Attach(std::move(sound)); }
    AVIAudio(const AVIAudio&) = delete;
    AVIAudio& operator=(const AVIAudio&) = delete;
    ~AVIAudio() { Detach(); }

    /// False when the engine refuses the stream.
    bool Attach(AudioStream sound);
    void Detach();

    bool Prepare(std::int64_t first_ms, std::int64_t last_ms);
    bool Run();
    std::uint32_t PositionMs() const;
    bool Playing() const { return state.has(TrackState::Playing); }

private:
    Flags<TrackState> state;
    AudioStream stream;
};

class AVIVideo : public GameWin {
public:
    AVIVideo();
    ~AVIVideo() override;

    /// Both make a hidden, black window of 320 x 240 that shows `movie_palette`.
    void Create(std::string_view title, WindowFlags creation_flags, Point position);
    void CreateWithParent(std::string_view title, WindowFlags creation_flags, Point position, GameWin& parent_window);

    /// Answers 0 or an `AVIError`. The window takes the size of the frames, and the range is the whole movie.
    std::uint32_t Open(std::string_view file_name);

    /// From the current frame to the end of the range.
    void Play();
    /// Nothing happens when `last` is before `first`.
    void PlayRange(int first, int last);
    void PlayLooped();
    void PlayRangeLooped(int first, int last);
    /// Stops, and shows that frame.
    void Seek(int frame);
    /// The movie stays open where it is. Its sound plays on to the end of the range.
    void Stop();

    /// The window shows `table`, which must outlive it, and frames are drawn in its entries 10 to 245.
    void SetPalette(CTable& table);
    /// Doubles the window, and draws frames at twice their size from now on.
    void DoubleSize();
    /// A transparent movie lets the parent's picture through wherever its frames have `host::movie_key_color`.
    void SetTransparent(bool on);
    /// Copies what the parent's port has at `x`, `y` into `background_port`.
    void CaptureBackground();

    /// Both decode the current frame, and so move on by one. This one resizes a port that is too small.
    void CopyFrameToPort(GRPort& port);
    /// Does nothing unless the whole frame fits there.
    void CopyFrameTo(GRPort& port, int left, int top);

    Callback on_finished; ///< At the end of a range that does not loop.
    Callback on_cue;      ///< Once, when `cue_frame` has been decoded.
    int cue_frame = 0;    ///< 0 for none.

    AVIAudio audio;
    CTable movie_palette; ///< Opening fills it with colours that suit the file.
    GRPort background_port;
    bool double_size = false;
    bool transparent = false;
    bool has_sound = true; ///< Before opening: sound is wanted. After: there is a track.
    bool sound_started = false;
    bool follow_sound = true; ///< When cleared, the picture holds while the range runs out.

    GameWin* parent = nullptr;
    int x = 0; ///< The place in the parent's port.
    int y = 0;

    int first_frame = 0;
    int last_frame = 0;
    int current_frame = 0; ///< The next to be decoded.
    bool looping = false;

private:
    void copy_frame(GRPort& port, Point to);
};

} // namespace qor
