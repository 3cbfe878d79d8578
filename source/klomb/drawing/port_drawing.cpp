// Text, lines and frames on a port.
#include "base/numbers.h"
#include "klomb/drawing/port.h"
#include "klomb/font.h"
#include "qx/pc/graf.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace qor {
namespace {

constexpr int raised_outline = 239;
constexpr int frame_light = host::Color::White;
constexpr int frame_dark = host::Color::MediumGrey;

/// Calls `draw` with the displacement of each layer of the text: its shadow, if asked for, and then the text itself.
template <typename Draw>
void draw_layers(const Font& font, int flags, Draw draw)
{
    // The shadow goes first so that the text covers it where they overlap.
    if (flags & TextAlign::Shadow) {
        const int color = QXSetColor(qx_shadow_color);
        // An eighth of the font height, rounded down: a height of 16 puts the shadow 2 pixels
        // right and down, and one below 8 puts it right under the text.
        draw(QXFontHeight(font.handle) / 8);
        QXSetColor(color);
    }
    draw(0);
}

/// Here the clip's right and bottom edges count as inside.
bool lies_beyond(const Rect& clip, Point a, Point b)
{
    // True only when both ends lie past the same edge. A slanting line that merely passes a corner
    // of the clip is not caught and goes on to be clamped.
    return std::max(a.x, b.x) < clip.left || std::min(a.x, b.x) > clip.right || std::max(a.y, b.y) < clip.top ||
           std::min(a.y, b.y) > clip.bottom;
}

} // namespace

void GRPort::DrawString(std::string_view text, int x, int y, int flags)
{
    if (qx_text_font)
        DrawStringWithFont(*qx_text_font, text, x, y, flags);
}

void GRPort::DrawStringWithFont(const Font& font, std::string_view text, int x, int y, int flags)
{
    // Only the anchor moves for the shadow; the clip stays where it is.
    draw_layers(font, flags, [&](int by) { QXDrawString(graf(), font.handle, text, x + by, y + by, clip_, flags); });
}

void GRPort::DrawStringInRect(std::string_view text, const Rect& rect, int flags)
{
    if (qx_text_font)
        DrawStringInRectWithFont(*qx_text_font, text, rect, flags);
}

void GRPort::DrawStringInRectWithFont(const Font& font, std::string_view text, const Rect& rect, int flags)
{
    // Here the whole rectangle moves, so the shadow is cut to the shifted rectangle and not to the
    // one that bounds the text.
    draw_layers(font, flags, [&](int by) { QXDrawStringInRect(graf(), font.handle, text, rect.moved(by, by), flags); });
}

void GRPort::DrawText(std::string_view text, const Rect& rect, int align)
{
    if (qx_text_font)
        DrawTextWithFont(*qx_text_font, text, rect, align);
}

void GRPort::DrawTextWithFont(const Font& font, std::string_view text, const Rect& rect, int align)
{
    QXDrawText(graf(), font.handle, text, rect, align);
}

void GRPort::DrawLine(int x1, int y1, int x2, int y2)
{
    if (lies_beyond(clip_, {x1, y1}, {x2, y2}))
        return;
    // The right edge can serve as an end because the end point is left out: in a clip from 0 to
    // 100, a line from 0 to 150 becomes 0 to 100 and its last pixel is 99.
    QXDrawLine(graf(), clamp(x1, clip_.left, clip_.right), clamp(y1, clip_.top, clip_.bottom),
               clamp(x2, clip_.left, clip_.right), clamp(y2, clip_.top, clip_.bottom));
}

void GRPort::OutlineRect(const Rect& rect)
{
    if (lies_beyond(clip_, rect.top_left(), {rect.right, rect.bottom}))
        return;
    // A side outside the clip is pulled in to the clip's edge and still drawn there, not dropped.
    const int left = std::max(rect.left, clip_.left);
    const int top = std::max(rect.top, clip_.top);
    const int right = std::min(rect.right, clip_.right);
    const int bottom = std::min(rect.bottom, clip_.bottom);
    // The four lines run head to tail. Each leaves out its end point and the next one starts on
    // it, so the corners are all covered.
    QXDrawLine(graf(), left, top, right, top);
    QXDrawLine(graf(), right, top, right, bottom);
    QXDrawLine(graf(), right, bottom, left, bottom);
    QXDrawLine(graf(), left, bottom, left, top);
}

void GRPort::draw_frame(const Rect& rect, int outline, int top_left, int bottom_right)
{
    // The caller's colour is kept here and put back at the end, since each part of the frame
    // changes the shared drawing colour.
    const int color = QXSetColor(outline);
    OutlineRect(rect);
    const auto [left, top, right, bottom] = rect.inflated(-1, -1);
    QXSetColor(top_left);
    QXDrawLine(graf(), left, top, right, top);
    // Running upwards gives the bottom left corner to this colour; the top right corner goes to
    // the other one, whose first line starts there.
    QXDrawLine(graf(), left, bottom, left, top);
    QXSetColor(bottom_right);
    QXDrawLine(graf(), right, top, right, bottom);
    QXDrawLine(graf(), right, bottom, left, bottom);
    QXSetColor(color);
}

void GRPort::RaisedFrame(const Rect& rect)
{
    draw_frame(rect, raised_outline, frame_light, frame_dark);
}

void GRPort::SunkenFrame(const Rect& rect)
{
    draw_frame(rect, qx_shadow_color, frame_dark, frame_light);
}

void GRPort::DrawBevel(Rect& rect, int rings, int light, int dark)
{
    // Swapping the two colours is all that makes a bevel sunken; the rings are drawn the same way.
    if (rings < 0)
        std::swap(light, dark);
    for (int ring = 0; ring < std::abs(rings); ++ring) {
        // The right and bottom edges are exclusive here, unlike in OutlineRect, so the ring lies
        // wholly inside the rectangle.
        const int right = rect.right - 1;
        const int bottom = rect.bottom - 1;
        QXSetColor(dark);
        DrawLine(right, rect.top, right, bottom);
        DrawLine(right, bottom, rect.left, bottom);
        QXSetColor(light);
        DrawLine(rect.left, bottom, rect.left, rect.top);
        DrawLine(rect.left, rect.top, right, rect.top);
        // Each ring takes one pixel off every side: two rings turn (0, 0, 20, 10) into (2, 2, 18,
        // 8).
        rect = rect.inflated(-1, -1);
    }
}

} // namespace qor
