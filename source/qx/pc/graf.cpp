/*
 * Creates 8-bit bitmaps, copies their colours and draws text and lines on them. QXInitGraf checks
 * the size and takes the row order from the shared qx_graf_orientation; the graf then keeps that
 * order for life. Drawing reaches the pixels through view(), which starts at the picture's top
 * row, so the drawing routines need no separate case for bottom-up storage. Text routines turn
 * TextAlign flags into a position or a line alignment and leave the glyphs to host::draw_text.
 */
#include "qx/pc/graf.h"

#include "base/resettable.h"
#include "host/graphics/painter.h"
#include "klomb/drawing/ctable.h"
#include "klomb/drawing/port.h"

#include <algorithm>
#include <new>

namespace qor {
namespace {

// Read only when a graf is made, so changing it leaves existing grafs as they are.
GrafOrientation qx_graf_orientation = GrafOrientation::Recommended;
const OnReset reset_orientation{[] { qx_graf_orientation = GrafOrientation::Recommended; }};

host::TextTarget text_target(QXGraf& graf, const Rect& clip)
{
    const host::PixelView view = graf.view();
    return {view.top_row, view.stride, clip.intersected(view.bounds())};
}

host::TextAlign line_alignment(int flags)
{
    // Center is the absence of flags, so it is compared whole and not tested as a bit. Top alone,
    // for example, is not Center and gives left-aligned lines.
    if (flags == TextAlign::Center)
        return host::TextAlign::Centre;
    return flags & TextAlign::Right ? host::TextAlign::Right : host::TextAlign::Left;
}

void draw_block(QXGraf* graf, FontHandle font, std::string_view text, const Rect& rect, int flags, host::TextFlow flow)
{
    const host::FontRef face = QXHostFont(font);
    if (graf && face)
        host::draw_text(text_target(*graf, rect), *face, text, rect, line_alignment(flags), flow, qx_draw_color);
}

/// Where a text of this extent begins on one axis.
int anchored(int position, int extent, bool near_edge, bool far_edge)
{
    // At position 100 with extent 20, the near edge gives 100, the far edge 80 and neither 90.
    // Both flags together cancel out and centre the text again.
    const int half = extent / 2;
    return position - half + (near_edge ? half : 0) - (far_edge ? half : 0);
}

} // namespace

// bits_ is sized by stride(), which reads size_, so size_ must stay declared before bits_.
QXGraf::QXGraf(Size size, bool top_down)
    : size_(size), top_down_(top_down), bits_(static_cast<std::size_t>(stride()) * size.height)
{
}

std::ptrdiff_t QXGraf::top_row_offset() const
{
    // Bottom-up storage keeps the top row last: a graf 5 wide and 3 high has a stride of 8 and 24
    // bytes, so its top row starts at 16 and row_step() is -8.
    return top_down_ ? 0 : std::ssize(bits_) - stride();
}

host::PixelView QXGraf::view()
{
    return {bits_.data() + top_row_offset(), size_.width, size_.height, row_step()};
}

host::ConstPixelView QXGraf::view() const
{
    return {bits_.data() + top_row_offset(), size_.width, size_.height, row_step()};
}

void QXSetGrafOrientation(GrafOrientation orientation)
{
    qx_graf_orientation = orientation;
}

std::unique_ptr<QXGraf> QXInitGraf(const Rect& rect)
{
    // The extents are tested before the product, which at 32767 * 32767 still fits in an int.
    if (rect.empty() || rect.width() > QXGraf::max_extent || rect.height() > QXGraf::max_extent ||
        rect.width() * rect.height() > QXGraf::max_pixels)
        return nullptr;
    try {
        return std::make_unique<QXGraf>(rect.size(), qx_graf_orientation != GrafOrientation::BottomUp);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

int QXGrafStride(const QXGraf* graf)
{
    return graf ? graf->stride() : 0;
}

bool QXGrafTopDown(const QXGraf* graf)
{
    return graf && graf->top_down();
}

std::span<std::uint8_t> QXGrafBits(QXGraf* graf)
{
    return graf ? graf->bits() : std::span<std::uint8_t>{};
}

void QXFlipGraf(QXGraf* graf)
{
    if (!graf)
        return;
    const host::PixelView view = graf->view();
    // Swaps whole stored rows, padding included. With 5 rows, 0 and 4 change places, then 1 and 3,
    // and row 2 stays. top_down() does not change.
    for (int y = 0; y < view.height / 2; ++y)
        std::swap_ranges(view.row(y), view.row(y) + graf->stride(), view.row(view.height - 1 - y));
}

void QXSetGrafColors(QXGraf* graf, const CTable& palette, int first, int count)
{
    for (int k = 0; graf && k < colors_in_range(first, count); ++k)
        graf->colors[first + k] = QXGetPaletteEntry(palette, first + k);
}

void QXSyncGrafColors(QXGraf* graf, const CTable& palette)
{
    QXSetGrafColors(graf, palette, 0, palette_size);
}

void QXGetGrafColors(const QXGraf* graf, CTable& palette, int first, int count)
{
    for (int k = 0; graf && k < colors_in_range(first, count); ++k)
        palette.SetEntry(first + k, graf->colors[first + k]);
}

void QXSetGrafSystemColors(QXGraf* graf)
{
    if (graf)
        graf->colors = host::system_palette();
}

void QXDrawString(QXGraf* graf, FontHandle font, std::string_view text, int x, int y, const Rect& clip, int flags)
{
    const host::FontRef face = QXHostFont(font);
    if (!graf || !face)
        return;
    const Size size{face->width(text), face->height()};
    const Point corner{anchored(x, size.width, flags & TextAlign::Left, flags & TextAlign::Right),
                       anchored(y, size.height, flags & TextAlign::Top, flags & TextAlign::Bottom)};
    // The clip cuts only the target; the corner is passed uncut, so a partly hidden text keeps its
    // place.
    host::draw_text(text_target(*graf, Rect::from_size(corner, size).intersected(clip)), *face, text, corner,
                    qx_draw_color);
}

void QXDrawStringInRect(QXGraf* graf, FontHandle font, std::string_view text, const Rect& rect, int flags)
{
    const auto flow = flags == TextAlign::Center ? host::TextFlow::SingleLine : host::TextFlow::LineBreaks;
    draw_block(graf, font, text, rect, flags, flow);
}

void QXDrawText(QXGraf* graf, FontHandle font, std::string_view text, const Rect& rect, int align)
{
    draw_block(graf, font, text, rect, align, host::TextFlow::WordWrap);
}

void QXDrawLine(QXGraf* graf, int x1, int y1, int x2, int y2)
{
    if (graf)
        host::Painter(graf->view()).line({x1, y1}, {x2, y2}, qx_draw_color);
}

} // namespace qor
