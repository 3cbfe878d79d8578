// A port's bitmap and clip, and the operations on its pixels.
#include "klomb/drawing/port.h"

#include "base/numbers.h"
#include "base/resettable.h"
#include "klomb/drawing/color_map.h"
#include "klomb/drawing/ctable.h"
#include "klomb/drawing/port_report.h"
#include "qx/pc/graf.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace qor {
namespace {

constexpr int no_bitmap_site = 83;

// The reset clears the two globals that ports share, so no drawing colour and no port pointer
// carries over from before it.
const OnReset reset_drawing_state{[] {
    qx_draw_color = 0;
    qx_current_port = nullptr;
}};

} // namespace

int QXSetColor(int color)
{
    // Only the low 8 bits are kept, so 300 is stored as 44. The old colour comes back so that a
    // caller can restore it.
    return std::exchange(qx_draw_color, wrap_u8(color));
}

GRPort* QXSetPort(GRPort* port)
{
    return std::exchange(qx_current_port, port);
}

GRPort* QXGetPort()
{
    return qx_current_port;
}

GRPort::GRPort() = default;

GRPort::GRPort(int width, int height)
{
    SetSize(width, height);
}

GRPort::GRPort(GRPort&& other) noexcept
{
    *this = std::move(other);
}

GRPort& GRPort::operator=(GRPort&& other) noexcept
{
    // Without this test a self-move would end in take_bitmap(nullptr) and lose the bitmap.
    if (this != &other) {
        take_bitmap(std::move(other.graf_));
        // take_bitmap has just reset the clip and the stamp, so both must be copied after it.
        clip_ = other.clip_;
        palette_stamp_ = other.palette_stamp_;
        other.take_bitmap(nullptr);
    }
    return *this;
}

GRPort::~GRPort()
{
    if (qx_current_port == this)
        qx_current_port = nullptr;
}

// Each change of bitmap goes through here, which keeps the cached size, top row and stride in
// agreement with graf_.
void GRPort::take_bitmap(std::unique_ptr<QXGraf> graf)
{
    graf_ = std::move(graf);
    const host::PixelView view = graf_ ? graf_->view() : host::PixelView{};
    size_ = {view.width, view.height};
    top_row_ = view.top_row;
    row_step_ = view.stride;
    // Committed palettes have stamps from 1 up, so 0 makes the next SyncPalette fill the new
    // bitmap's colour table.
    palette_stamp_ = 0;
    ResetClip();
}

bool GRPort::SetSize(int width, int height)
{
    // The old bitmap goes first, so the two never exist side by side and a failure leaves an empty
    // port.
    take_bitmap(nullptr);
    if (width == 0 || height == 0)
        return true;
    take_bitmap(QXInitGraf({0, 0, width, height}));
    if (graf_)
        return true;
    qx_error_daemon.Fatal(Severity::PortAllocFailed, ERR_PORTALLOCFAILED, port_module, no_bitmap_site);
    return false;
}

bool GRPort::Resize(const Rect& rect)
{
    return SetSize(rect.width(), rect.height());
}

void GRPort::ResetClip()
{
    clip_ = bounds();
}

void GRPort::SetClip(const Rect& rect)
{
    // The clip never reaches outside the bitmap. SetPixel, FillColor, ChangeColor and CopyToPort
    // rely on this when they use the unchecked PixelAddress.
    clip_ = rect.intersected(bounds());
}

std::span<std::uint8_t> GRPort::row(int y)
{
    if (y < 0 || y >= height())
        return {};
    return {PixelAddress(0, y), static_cast<std::size_t>(width())};
}

std::span<const std::uint8_t> GRPort::row(int y) const
{
    if (y < 0 || y >= height())
        return {};
    return {PixelAddress(0, y), static_cast<std::size_t>(width())};
}

void GRPort::SetPixel(int x, int y, int color)
{
    if (InClip(x, y))
        *PixelAddress(x, y) = wrap_u8(color);
}

void GRPort::FillColor(const Rect& rect, int color)
{
    const Rect area = rect.intersected(clip_);
    for (int y = area.top; y < area.bottom; ++y)
        std::memset(PixelAddress(area.left, y), wrap_u8(color), area.width());
}

void GRPort::FillClip(int color)
{
    FillColor(clip_, color);
}

void GRPort::ChangeColor(const Rect& rect, int from, int to)
{
    const Rect area = rect.intersected(clip_);
    for (int y = area.top; y < area.bottom; ++y)
        std::replace(PixelAddress(area.left, y), PixelAddress(area.right, y), wrap_u8(from), wrap_u8(to));
}

void GRPort::ChangeColorInClip(int from, int to)
{
    ChangeColor(clip_, from, to);
}

void GRPort::RemapColors(std::span<const std::uint8_t> table, int first)
{
    // Each pixel is looked up once, so a table can swap two colours. Two ChangeColor calls, 3 to 5
    // and then 5 to 3, would leave only 3.
    const ColorMap map = make_color_map(table, first);
    for (int y = 0; y < height(); ++y) {
        for (std::uint8_t& pixel : row(y))
            pixel = map[pixel];
    }
}

void GRPort::CopyToPort(GRPort& destination, const Rect& from, const Rect& to) const
{
    // With a clip starting at 0, a source from -4 to 6 shrinks to the 6 columns 0 to 5. They land
    // at the target's own left edge, not 4 columns further right.
    const Rect source = from.intersected(clip_);
    const Rect target = to.intersected(destination.clip_);
    const int columns = std::min(source.width(), target.width());
    const int rows = std::min(source.height(), target.height());
    // A copy downwards within one port starts at the bottom, so that no row is overwritten before it is read.
    const bool from_bottom = &destination == this && target.top > source.top;
    for (int i = 0; i < rows; ++i) {
        // For 3 rows from the bottom, i = 0, 1, 2 gives y = 2, 1, 0.
        const int y = from_bottom ? rows - 1 - i : i;
        // Source and target may overlap within a row when a port is copied sideways onto itself,
        // which memcpy would not allow.
        std::memmove(destination.PixelAddress(target.left, target.top + y), PixelAddress(source.left, source.top + y),
                     columns);
    }
}

void GRPort::SyncPalette(const CTable& palette)
{
    // The stamp alone tells whether anything changed. Colours altered without a commit, as by
    // CTable::CopyColors, go unnoticed until the palette is committed.
    if (!graf_ || palette_stamp_ == palette.stamp())
        return;
    QXSyncGrafColors(graf(), palette);
    palette_stamp_ = palette.stamp();
}

} // namespace qor
