/*
 * Animates the change from one picture to another, drawing all the frames inside a single call.
 * The slide, cover and split functions only fill in a Stage and choose a direction; slide_in and
 * split then reckon in distances along its axis, so one loop serves every direction. The dissolves
 * instead copy single pixels in a shuffled order. Each loop closes its frames with end_frame, and
 * the call returns only after the last one. The plain copies and the screen capture stand apart
 * from this.
 */
#include "qx/pc/transitions.h"

#include "base/random.h"
#include "host/host.h"
#include "host/windows/paint.h"
#include "klomb/drawing/color_map.h"
#include "klomb/windows/game_win.h"
#include "qx/pc/graf.h"
#include "qx/pc/pctimer.h"

#include <algorithm>
#include <numeric>

namespace qor {
namespace {

enum class Axis { Horizontal, Vertical };
enum class OldPicture { Stays, Leaves };
enum class Edge { Near, Far }; ///< Top or left; bottom or right.

/// A transition along one axis, in strips that span the rectangle. Positions count from its near edge.
struct Stage {
    const QXGraf* old_graf;
    const QXGraf* new_graf;
    WindowRef window;
    Rect rect;
    Axis axis;
    // Moves only the destination; the strips are still read from `rect` in both pictures.
    Point offset = {};

    // The loops test this before each frame, because `show` dereferences the graf it is given.
    bool ready() const { return old_graf && new_graf && window; }
    int extent() const { return axis == Axis::Horizontal ? rect.width() : rect.height(); }

    // With a horizontal axis and a rectangle from x = 100 to 300, start 20 and length 30 give x =
    // 120 to 150 at full height.
    Rect strip(int start, int length) const
    {
        return axis == Axis::Horizontal ? Rect::from_size(rect.left + start, rect.top, length, rect.height())
                                        : Rect::from_size(rect.left, rect.top + start, rect.width(), length);
    }

    // `from` is a distance in the picture and `to` one in the window, both measured from the near
    // edge of the same rectangle.
    void show(const QXGraf* graf, int from, int to, int length) const
    {
        QXBlitToWindow(*graf, strip(from, length), window, strip(to, length).top_left() + offset);
    }
};

/// The effects pump no messages, so each frame gives the host its chance to present.
void end_frame()
{
    host::poll();
}

// Take an extent of 100 and a step of 30: `shown` runs 0, 30, 60, 90 and stops there, so the
// finished picture is never drawn here. At 30 from the far edge, the old strip 30 to 100 moves to
// 0 and the new strip 0 to 30 lands at 70. From the near edge, the old strip 0 to 70 moves to 30
// and the new strip 70 to 100 lands at 0.
void slide_in(const Stage& stage, Edge from, OldPicture old_picture, int step)
{
    // A step of zero or less would never end the loop, so it counts as 1.
    for (int shown = 0; stage.ready() && shown < stage.extent(); shown += std::max(step, 1)) {
        const int rest = stage.extent() - shown;
        const bool near = from == Edge::Near;
        // When the old picture stays it is not drawn at all: the window must already show it.
        if (old_picture == OldPicture::Leaves)
            stage.show(stage.old_graf, near ? 0 : shown, near ? shown : 0, rest);
        stage.show(stage.new_graf, near ? rest : 0, near ? 0 : rest, shown);
        end_frame();
    }
}

// `kept` is what is left of each old half. With an extent of 100 and a step of 20 it runs 50, 30,
// 10. At 30, the old strip 20 to 50 moves to 0, the new strip 30 to 70 appears in its own place,
// and the old strip 50 to 80 moves to 70.
void split(const Stage& stage, int step)
{
    const int half = stage.extent() / 2;
    for (int kept = half; stage.ready() && kept > 0; kept -= std::max(step, 1)) {
        stage.show(stage.old_graf, half - kept, 0, kept);
        stage.show(stage.new_graf, kept, kept, stage.extent() - 2 * kept);
        stage.show(stage.old_graf, half, stage.extent() - kept, kept);
        end_frame();
    }
}

// Swapping pairs keeps each index exactly once, which the dissolves need to reach every pixel. It
// takes two draws for each element, so a change here shifts the random sequence for whatever draws
// next.
std::vector<int> shuffled_indices(int count)
{
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    for (int i = 0; i < count; ++i) {
        const int a = scaled_random_index(count);
        const int b = scaled_random_index(count);
        std::swap(order[a], order[b]);
    }
    return order;
}

// Points outside either port are skipped, so a rectangle may overhang. A key of -1 equals no 8-bit
// pixel, and then nothing is left out.
void copy_pixel(const GRPort& source, Point from, GRPort& target, Point to, int key)
{
    if (!source.bounds().contains(from) || !target.bounds().contains(to))
        return;
    if (const std::uint8_t pixel = *source.PixelAddress(from.x, from.y); pixel != key)
        *target.PixelAddress(to.x, to.y) = pixel;
}

} // namespace

int scaled_random_index(int count)
{
    // The product is formed in 64 bits so that it cannot overflow an int. Dividing by one more
    // than the largest draw keeps the result below `count`: a draw halfway up the range gives 5
    // for a count of 10.
    return static_cast<int>(std::int64_t{rand()} * count / (rand_max + 1));
}

// A picture moving up comes in at the bottom, hence the far edge; the other slides follow the same
// rule.
void QXSlideUp(const QXGraf* old_graf, const QXGraf* new_graf, WindowRef window, const Rect& rect, int step)
{
    slide_in({old_graf, new_graf, window, rect, Axis::Vertical}, Edge::Far, OldPicture::Leaves, step);
}

void QXSlideDown(const QXGraf* old_graf, const QXGraf* new_graf, WindowRef window, const Rect& rect, int step)
{
    slide_in({old_graf, new_graf, window, rect, Axis::Vertical}, Edge::Near, OldPicture::Leaves, step);
}

void QXSlideLeft(const QXGraf* old_graf, const QXGraf* new_graf, WindowRef window, const Rect& rect, int step)
{
    slide_in({old_graf, new_graf, window, rect, Axis::Horizontal}, Edge::Far, OldPicture::Leaves, step);
}

void QXSlideRight(const QXGraf* old_graf, const QXGraf* new_graf, WindowRef window, const Rect& rect, int step)
{
    slide_in({old_graf, new_graf, window, rect, Axis::Horizontal}, Edge::Near, OldPicture::Leaves, step);
}

void QXCoverFromBottom(const QXGraf* old_graf, const QXGraf* new_graf, WindowRef window, const Rect& rect, int step)
{
    slide_in({old_graf, new_graf, window, rect, Axis::Vertical}, Edge::Far, OldPicture::Stays, step);
}

void QXCoverFromTop(const QXGraf* old_graf, const QXGraf* new_graf, WindowRef window, const Rect& rect, int step)
{
    slide_in({old_graf, new_graf, window, rect, Axis::Vertical}, Edge::Near, OldPicture::Stays, step);
}

void QXCoverFromRight(const QXGraf* old_graf, const QXGraf* new_graf, WindowRef window, const Rect& rect, int step)
{
    slide_in({old_graf, new_graf, window, rect, Axis::Horizontal}, Edge::Far, OldPicture::Stays, step);
}

void QXCoverFromLeft(const QXGraf* old_graf, const QXGraf* new_graf, WindowRef window, const Rect& rect, int step)
{
    slide_in({old_graf, new_graf, window, rect, Axis::Horizontal}, Edge::Near, OldPicture::Stays, step);
}

void QXSplitVertical(const QXGraf* old_graf, const QXGraf* new_graf, WindowRef window, const Rect& rect, int step)
{
    QXSplitVerticalAt(old_graf, new_graf, window, rect, step, {});
}

void QXSplitHorizontal(const QXGraf* old_graf, const QXGraf* new_graf, WindowRef window, const Rect& rect, int step)
{
    QXSplitHorizontalAt(old_graf, new_graf, window, rect, step, {});
}

void QXSplitVerticalAt(const QXGraf* old_graf, const QXGraf* new_graf, WindowRef window, const Rect& rect, int step,
                       Point offset)
{
    split({old_graf, new_graf, window, rect, Axis::Vertical, offset}, step);
}

void QXSplitHorizontalAt(const QXGraf* old_graf, const QXGraf* new_graf, WindowRef window, const Rect& rect, int step,
                         Point offset)
{
    split({old_graf, new_graf, window, rect, Axis::Horizontal, offset}, step);
}

void QXZoomIn(const QXGraf* old_graf, const QXGraf* new_graf, WindowRef window, const Rect& rect, int /*step*/)
{
    if (!old_graf || !new_graf || !window)
        return;
    const Rect centre = Rect::from_size(rect.centre(), {1, 1});
    // A rectangle of 40 by 20 gets ten frames, in which the whole picture is squeezed into squares
    // of 1, 3, 5 and so on up to 19 pixels.
    for (int frame = 0; frame < std::min(rect.width(), rect.height()) / 2; ++frame) {
        QXStretchToWindow(*new_graf, rect, window, centre.inflated(frame, frame));
        end_frame();
    }
    // The growing square stops short of the edges, so this copy completes the picture.
    QXBlitGrafToWindow(new_graf, window, rect);
}

void QXDissolveTransition(const GRPort& source, GameWin& window, const Rect& from, Point to, int key, int step,
                          int delay)
{
    if (from.empty())
        return;
    const auto [width, height] = from.size();
    const Rect area = Rect::from_size(to, from.size());
    // The area is validated after the copy because it is then up to date and needs no paint.
    const auto show = [&] {
        window.CopyToScreen(window, area, to);
        QXValidateRect(window, area);
    };

    // Every column visits the rows in the same order, each shifted by a phase of its own.
    std::vector<int> phases(width);
    for (int& phase : phases)
        phase = scaled_random_index(height);
    const std::vector<int> rows = shuffled_indices(height);

    // The height is at least 1 here, as an empty rectangle has already returned; the clamp needs
    // its limits in that order.
    step = std::clamp(step, 1, height);
    for (int done = 0; done < height; done += step) {
        for (int i = done; i < std::min(done + step, height); ++i) {
            for (int x = 0; x < width; ++x) {
                // With four rows in the order 2, 0, 3, 1 and a phase of 3, a column visits 1, 3,
                // 2, 0. The remainder keeps each row visited once, whatever the phase.
                const Point at{x, (rows[i] + phases[x]) % height};
                copy_pixel(source, from.top_left() + at, window, to + at, key);
            }
        }
        show();
        end_frame();
        if (delay != 0)
            QXWait(delay);
    }
    show();
}

void QXDissolve(const GRPort& source, GameWin& window, const Rect& from, Point to, int key, int step)
{
    QXDissolveTransition(source, window, from, to, key, step, 0);
}

void QXDissolveGrafs(QXGraf* shown, const QXGraf* picture, WindowRef window, const Rect& rect, int row_bytes)
{
    const auto [width, height] = rect.size();
    if (!shown || !picture || !window || rect.empty() || height > width)
        return;
    const std::vector<int> columns = shuffled_indices(width);
    const std::vector<int> rows = shuffled_indices(height);
    // Offsets past the end of the smaller bitmap are skipped.
    const std::size_t limit = std::min(shown->bits().size(), picture->bits().size());
    for (int frame = 0; frame < width; ++frame) {
        for (int j = 0; j < height; ++j) {
            // Each frame copies one pixel in every row, and over `width` frames a row meets each
            // column once: with a width of 4, row index 2 takes the shuffled columns 2, 3, 0, 1.
            // The same offset serves both bitmaps, so both must have rows of `row_bytes`.
            const std::size_t offset = columns[(frame + j) % width] + static_cast<std::size_t>(rows[j]) * row_bytes;
            if (offset < limit)
                shown->bits()[offset] = picture->bits()[offset];
        }
        QXBlitGrafToWindow(shown, window, rect);
        end_frame();
    }
}

void QXBlitGrafToWindow(const QXGraf* graf, WindowRef window, const Rect& rect)
{
    QXBlitGrafToWindowAt(graf, window, rect, rect.top_left());
}

void QXBlitGrafToWindowAt(const QXGraf* graf, WindowRef window, const Rect& rect, Point to)
{
    if (graf)
        QXBlitToWindow(*graf, rect, window, to);
}

void QXCaptureScreen(QXGraf* graf, const Rect& rect)
{
    if (!graf)
        return;
    // Matching the palette once beforehand leaves a single table lookup for each pixel.
    ColorMap nearest;
    for (std::size_t i = 0; i < nearest.size(); ++i)
        nearest[i] = static_cast<std::uint8_t>(host::nearest_color(graf->colors, host::system_palette()[i]));

    const host::ConstPixelView screen = host::screen_pixels();
    const host::PixelView target = graf->view();
    // In screen coordinates, cut to the screen and to what the graf can hold. For a rectangle
    // starting at x = -10 and a graf 50 wide, x = 0 to 40 is read and lands in columns 10 to 49.
    const Rect area = rect.intersected(screen.bounds()).intersected(target.bounds().moved(rect.top_left()));
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x)
            target.row(y - rect.top)[x - rect.left] = nearest[screen.row(y)[x]];
    }
}

// The part taken from `bitmap` has the size of `to`, so nothing is scaled.
void QXDrawMaskedBitmap(host::Painter& painter, host::ConstPixelView bitmap, const Rect& to, Point source)
{
    painter.copy_keyed(bitmap, Rect::from_size(source, to.size()), to.top_left(), host::Color::Teal);
}

} // namespace qor
