// GRPort: the 8-bit off-screen surface that everything is drawn on before it is copied to a window.
//
// (0, 0) is the top-left pixel. Colours are palette indices, of which the low 8 bits count. Rectangles exclude their
// right and bottom edges unless a routine says otherwise. Any coordinates are safe, and so is a port without a bitmap.
#pragma once

#include "base/geometry.h"
#include "klomb/drawing/text_align.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace qor {

class CTable;
class QXGraf;
class Screen;
struct Font;

class GRPort {
public:
    GRPort();
    GRPort(int width, int height);
    GRPort(GRPort&& other) noexcept;
    GRPort& operator=(GRPort&& other) noexcept;
    virtual ~GRPort();

    // Size and clip

    /// Replaces the bitmap with one full of index 0 and resets the clip; a width or height of 0 leaves no bitmap.
    /// A bitmap that cannot be made raises the fatal report, leaves the port empty and answers false.
    bool SetSize(int width, int height);
    /// SetSize to the rectangle's size. The picture loaders call this, so that a window can follow its picture.
    virtual bool Resize(const Rect& rect);

    bool has_bitmap() const { return graf_ != nullptr; }
    int width() const { return size_.width; }
    int height() const { return size_.height; }
    Size size() const { return size_; }
    Rect bounds() const { return {0, 0, size_.width, size_.height}; }

    void ResetClip();
    void SetClip(const Rect& rect);
    Rect GetClip() const { return clip_; }
    bool InClip(int x, int y) const { return x >= clip_.left && x < clip_.right && y >= clip_.top && y < clip_.bottom; }

    // Pixels and rectangles, cut to the clip

    /// 0 outside the clip.
    std::uint8_t GetPixel(int x, int y) const { return InClip(x, y) ? *PixelAddress(x, y) : std::uint8_t{0}; }
    void SetPixel(int x, int y, int color);
    void FillColor(const Rect& rect, int color);
    void FillClip(int color);
    void ChangeColor(const Rect& rect, int from, int to);
    void ChangeColorInClip(int from, int to);
    /// Over the whole port, whatever the clip: a pixel v becomes table[v - first] if the table has such an entry.
    void RemapColors(std::span<const std::uint8_t> table, int first);
    /// Each rectangle is cut to its own port's clip, and the copy runs from cut corner to cut corner: cutting one
    /// does not move the other. The two ports may be the same.
    void CopyToPort(GRPort& destination, const Rect& from, const Rect& to) const;
    /// Nearest-neighbour scaling; ignores both clips.
    void StretchToPort(GRPort& destination, const Rect& from, const Rect& to) const;

    // Direct access, whatever the clip

    /// The pixels of one row; empty when there is no such row.
    std::span<std::uint8_t> row(int y);
    std::span<const std::uint8_t> row(int y) const;
    /// Unchecked, for inner loops that have clipped already. Prefer row().
    std::uint8_t* PixelAddress(int x, int y) { return top_row_ + y * row_step_ + x; }
    const std::uint8_t* PixelAddress(int x, int y) const { return top_row_ + y * row_step_ + x; }
    std::uint8_t* NextRow(std::uint8_t* address) const { return address + row_step_; }
    std::uint8_t* PrevRow(std::uint8_t* address) const { return address - row_step_; }
    /// Null without a bitmap.
    QXGraf* graf() { return graf_.get(); }
    const QXGraf* graf() const { return graf_.get(); }

    // Showing

    /// Brings the bitmap's colour table up to the palette, if that was committed since the last time.
    void SyncPalette(const CTable& palette);
    /// Copies `from`, whatever the clip, to the point `to` of the window's client area.
    void CopyToScreen(Screen& screen, const Rect& from, Point to);
    void StretchToScreen(Screen& screen, const Rect& from, const Rect& to);

    // Text in the drawing colour (QXSetColor); `flags` and `align` are TextAlign values. The forms without a font
    // use qx_text_font.

    /// One line anchored at (x, y), cut to the clip.
    void DrawString(std::string_view text, int x, int y, int flags);
    void DrawStringWithFont(const Font& font, std::string_view text, int x, int y, int flags);
    /// TextAlign::Center centres one line in the rectangle; other flags start at its top and honour line breaks.
    /// Cut to the rectangle, not to the clip.
    void DrawStringInRect(std::string_view text, const Rect& rect, int flags);
    void DrawStringInRectWithFont(const Font& font, std::string_view text, const Rect& rect, int flags);
    /// Word-wrapped and never shadowed. Cut to the rectangle, not to the clip.
    void DrawText(std::string_view text, const Rect& rect, int align);
    void DrawTextWithFont(const Font& font, std::string_view text, const Rect& rect, int align);

    // Lines and frames in the drawing colour

    /// Leaves out the end point. Both ends are clamped into the clip (its right and bottom edges included), so a
    /// slanting line that leaves the clip changes its slope.
    void DrawLine(int x1, int y1, int x2, int y2);
    /// The outline through (left, top) and (right, bottom), both included.
    void OutlineRect(const Rect& rect);
    /// Bevelled outlines in fixed colours.
    void RaisedFrame(const Rect& rect);
    void SunkenFrame(const Rect& rect);
    /// Draws nested rings, raised for a positive count and sunken for a negative one, and shrinks `rect` to the area
    /// inside them. Leaves the drawing colour at that of the top and left sides.
    void DrawBevel(Rect& rect, int rings, int light, int dark);

    // Pictures. A loader resizes the port to the picture, adds `first` to every pixel (modulo 256) and, given a
    // palette, sets up to `count` of its entries from `first` on to the picture's colours. A missing file quietly
    // answers false; a missing resource or a malformed picture raises the fatal report first.

    bool LoadGIFFile(std::string_view file_name, int first, int count, CTable* palette);
    bool LoadGIFResource(int number, int first, int count, CTable* palette);
    bool LoadCvPcResource(int number, int first, int count, CTable* palette);

private:
    void take_bitmap(std::unique_ptr<QXGraf> graf);
    void draw_frame(const Rect& rect, int outline, int top_left, int bottom_right);

    std::unique_ptr<QXGraf> graf_;
    Size size_{};
    Rect clip_{};
    std::uint8_t* top_row_ = nullptr;
    std::ptrdiff_t row_step_ = 0; ///< Bytes from a pixel to the one below it.
    int palette_stamp_ = 0;       ///< Stamp of the palette last synced; 0 for none.
};

/// Gives a port another clip for the length of a scope.
class ScopedClip {
public:
    ScopedClip(GRPort& port, const Rect& clip) : port_(port), previous_(port.GetClip()) { port.SetClip(clip); }
    ScopedClip(const ScopedClip&) = delete;
    ScopedClip& operator=(const ScopedClip&) = delete;
    ~ScopedClip() { port_.SetClip(previous_); }

private:
    GRPort& port_;
    Rect previous_;
};

/// The palette index of text and lines, shared by all ports.
inline std::uint8_t qx_draw_color = 0;
inline constexpr std::uint8_t qx_shadow_color = 0;
/// Cleared when that port is destroyed.
inline GRPort* qx_current_port = nullptr;

/// Sets the drawing colour and answers the previous one.
int QXSetColor(int color);
/// Sets the current port and answers the previous one.
GRPort* QXSetPort(GRPort* port);
GRPort* QXGetPort();

} // namespace qor
