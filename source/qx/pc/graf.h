// QXGraf: the 8-bit bitmap behind a port, with its colour table, and the text and lines drawn on it.
//
// The routines accept a null graf and then do nothing. They draw in the drawing colour (QXSetColor).
#pragma once

#include "base/geometry.h"
#include "host/graphics/palette.h"
#include "klomb/font.h"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace qor {

class CTable;

class QXGraf {
public:
    /// Coordinates are stored in 16 bits elsewhere.
    static constexpr int max_extent = 32767;
    /// Far beyond any screen, but a damaged picture header cannot claim all of the machine's memory.
    static constexpr int max_pixels = 8192 * 8192;

    /// The size must be positive. Prefer QXInitGraf, which checks.
    QXGraf(Size size, bool top_down);

    Size size() const { return size_; }
    /// Bytes in a stored row: the width, rounded up to a multiple of 4.
    int stride() const { return (size_.width + 3) / 4 * 4; }
    bool top_down() const { return top_down_; }
    /// The rows in storage order.
    std::span<std::uint8_t> bits() { return bits_; }
    std::span<const std::uint8_t> bits() const { return bits_; }

    /// The pixels in picture order, whichever way they are stored.
    host::PixelView view();
    host::ConstPixelView view() const;

    host::ColorTable colors{};

private:
    std::ptrdiff_t top_row_offset() const;
    std::ptrdiff_t row_step() const { return top_down_ ? stride() : -stride(); }

    Size size_;
    bool top_down_;
    std::vector<std::uint8_t> bits_;
};

/// The bitmaps are built in, so there is nothing to load and nothing that can fail.
inline bool QXLoadWinG()
{
    return true;
}
inline void QXFreeWinG() {}

enum class GrafOrientation { BottomUp = -1, Recommended = 0, TopDown = 1 };

/// The row order of grafs made from now on. The recommended one is top-down.
void QXSetGrafOrientation(GrafOrientation orientation);

/// A graf of the rectangle's size, full of index 0; null when that size is not positive or cannot be had.
std::unique_ptr<QXGraf> QXInitGraf(const Rect& rect);
inline void QXDisposeGraf(std::unique_ptr<QXGraf>& graf)
{
    graf.reset();
}

int QXGrafStride(const QXGraf* graf);
bool QXGrafTopDown(const QXGraf* graf);
std::span<std::uint8_t> QXGrafBits(QXGraf* graf);
/// Reverses the order of the rows.
void QXFlipGraf(QXGraf* graf);

void QXSetGrafColors(QXGraf* graf, const CTable& palette, int first, int count);
void QXSyncGrafColors(QXGraf* graf, const CTable& palette);
void QXGetGrafColors(const QXGraf* graf, CTable& palette, int first, int count);
void QXSetGrafSystemColors(QXGraf* graf);

/// One line anchored at (x, y) as the TextAlign `flags` say, and cut to `clip`.
void QXDrawString(QXGraf* graf, FontHandle font, std::string_view text, int x, int y, const Rect& clip, int flags);
/// With no flags, one line centred in the rectangle; otherwise lines from its top, right-aligned by TextAlign::Right.
void QXDrawStringInRect(QXGraf* graf, FontHandle font, std::string_view text, const Rect& rect, int flags);
/// Word-wrapped: centred for TextAlign::Center, right-aligned by TextAlign::Right, otherwise left-aligned.
void QXDrawText(QXGraf* graf, FontHandle font, std::string_view text, const Rect& rect, int align);
/// Leaves out the end point.
void QXDrawLine(QXGraf* graf, int x1, int y1, int x2, int y2);

} // namespace qor
