// Flic: a port that plays an FLI or FLC animation, showing a frame in a window on each tick of a timer.
//
// One Flic plays at a time: starting another stops it. Frames are numbered from 0.
#pragma once

#include "klomb/animation/flic_chunks.h"
#include "klomb/drawing/port.h"

#include <functional>
#include <string>

namespace qor {

class MagicWin;

/// An area that a frame changes.
struct FrameRect {
    int frame = 0;
    Rect rect;

    bool operator==(const FrameRect&) const = default;
};

class Flic : public GRPort {
public:
    static constexpr std::size_t max_rects = 60000;

    Flic() = default;
    Flic(const Flic&) = delete;
    Flic& operator=(const Flic&) = delete;
    ~Flic() override;

    // Opening sizes the port and decodes the first frame. It fails when the animation is missing, ends within its
    // header or is too large for a port.

    bool OpenFileColours(std::string_view file_name, int first, int count);
    bool OpenResourceColours(int number, int first, int count);
    /// Opens an animation that is already in memory; `name` only serves to find its list of rectangles.
    bool open(Bytes data, std::string_view name);

    // Each of these answers the slot of its timer.

    int PlayInScreen(Screen& screen);
    int PlayInScreenAt(Screen& screen, int x, int y);
    int LoopInScreen(Screen& screen);
    int PlayInWindow(MagicWin& window);
    int PlayInWindowAt(MagicWin& window, int x, int y);
    int LoopInWindow(MagicWin& window);

    /// Shows the port in the target and decodes the next frame; after the last, rewinds and answers false.
    bool ShowFrame();
    /// Decodes the next frame into the port, without counting it.
    void ReadFrame();
    /// Makes a frame the current picture, and gives any new colours to the palette.
    void SeekFrame(int frame, CTable* palette);
    /// Stops playing; the next frame read is the first.
    void Rewind();

    /// Finds the areas that each frame changes: from the stored list if that is up to date, else by working them out
    /// and storing them.
    void ComputeRects();
    bool LoadRects();
    bool SaveRects() const;
    const std::vector<FrameRect>& rects() const { return rects_; }

    int frame_count() const { return header_.frames; }
    int frame_number() const { return frame_number_; }
    int frame_ms() const { return header_.frame_ms; }
    bool is_playing() const { return timer_slot_ != no_timer; }

    Point position;                  ///< Of the frames in the target's client area.
    int first_colour = 10;           ///< The palette entry of colour 0; added to every pixel.
    int colour_count = 236;          ///< How many of the animation's colours go into a palette.
    std::function<void()> on_start;  ///< Each time a looping play starts over, and the first time.
    std::function<void()> on_finish; ///< When a single play has ended.

private:
    friend bool QXOpenFlicResource(Flic& flic, int number);
    friend void QXDecodeFlicFrame(Flic& flic, const FlicFrame& frame);

    static constexpr int no_timer = -1;

    struct Header {
        int frames = 0;
        int frame_ms = 0;
        std::uint32_t created = 0;
        std::size_t first_frame = 0; ///< Its offset.
    };

    static void tick();
    void aim_at(Screen& screen, MagicWin* window);
    Screen* target() const;
    void unlink();
    int play(bool looping);
    void stop_timer();
    void give_colours_to(CTable& palette);
    bool decode_chunk(const FlicChunk& chunk);
    void MarkFrameRects(GRPort& marks, const FlicFrame& frame, int frame_number);
    std::string rects_file_name() const;

    Bytes data_;
    std::string name_;
    std::optional<int> resource_id_;
    Header header_;
    std::size_t next_frame_ = 0; ///< Its offset.
    int frame_number_ = 0;
    host::ColorTable colours_{};
    bool palette_changed_ = false;
    std::vector<FrameRect> rects_;

    Screen* screen_target_ = nullptr;
    MagicWin* window_target_ = nullptr; ///< The same object, when it is a picture window.
    std::weak_ptr<const void> target_lifetime_;
    int timer_slot_ = no_timer;
    bool looping_ = false;
};

bool QXOpenFlicFile(Flic& flic, std::string_view file_name);
bool QXOpenFlicResource(Flic& flic, int number);
/// Stops at the first damaged chunk.
void QXDecodeFlicFrame(Flic& flic, const FlicFrame& frame);

/// Gathers the marked pixels near `seed`, and those near them, into a rectangle, and clears them.
Rect QXGrowRect(GRPort& marks, Point seed);

} // namespace qor
