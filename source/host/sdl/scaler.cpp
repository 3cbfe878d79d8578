/*
 * Fits the screen into the window once, in the constructor, and tabulates there which screen
 * pixels each output column and row shows. Drawing then follows those tables, so a new window size
 * needs a new Scaler. The same rounding carries changed rectangles out to the window and pointer
 * positions back.
 */
#include "host/sdl/scaler.h"

#include <algorithm>
#include <utility>

namespace qor::host {
namespace {

constexpr unsigned whole_share = 256;

std::uint32_t blend(std::uint32_t first, std::uint32_t next, unsigned next_share)
{
    constexpr std::uint32_t red_and_blue = 0xFF00FF;
    constexpr std::uint32_t green = 0x00FF00;
    const auto mix = [&](std::uint32_t mask) {
        // Red and blue share one multiplication: the weights sum to 256, so blue cannot carry into
        // red, and the mask drops the fraction red leaves in green's bits. Equal shares of
        // 0xFF0000 and 0x0000FF sum to 0x7F807F80, which becomes 0x7F007F.
        return ((first & mask) * (whole_share - next_share) + (next & mask) * next_share) / whole_share & mask;
    };
    return mix(red_and_blue) | mix(green);
}

/// `value` * `numerator` / `denominator`, rounded down.
int rescaled(int value, int numerator, int denominator)
{
    const int product = value * numerator;
    // Plain division rounds towards zero and would put a point just left of the picture on column
    // 0. Here -1 * 640 / 1280 becomes -1919 / 1280 = -1.
    return (product >= 0 ? product : product - denominator + 1) / denominator;
}

} // namespace

Scaler::Scaler(Size screen, Size window) : screen_(screen)
{
    Size size{window.width, rescaled(window.width, screen.height, screen.width)};
    // A 640x480 screen in a 1280x720 window would need 960 rows at full width, so the height
    // decides: 960x720, starting at column 160.
    if (size.height > window.height)
        size = {rescaled(window.height, screen.width, screen.height), window.height};
    picture_ = Rect::from_size({(window.width - size.width) / 2, (window.height - size.height) / 2}, size);
    columns_ = samples(screen.width, size.width);
    rows_ = samples(screen.height, size.height);
}

std::vector<Scaler::Sample> Scaler::samples(int from, int to)
{
    std::vector<Sample> result;
    for (int i = 0; i < to; ++i) {
        // In units of which an output pixel is `from` long, and a screen pixel `to`.
        const int first = i * from / to;
        // With 2 screen pixels over 3 output pixels, the middle one spans 2 to 4 and the first
        // screen pixel ends at 3: an overhang of 1 in 2, or a share of 128. A positive overhang
        // also proves that a pixel follows `first`, so draw can read it.
        const int overhang = std::max((i + 1) * from - (first + 1) * to, 0);
        result.push_back({first, static_cast<unsigned>(overhang) * whole_share / static_cast<unsigned>(from)});
    }
    return result;
}

Point Scaler::to_screen(Point in_window) const
{
    if (picture_.empty())
        return in_window;
    return {rescaled(in_window.x - picture_.left, screen_.width, picture_.width()),
            rescaled(in_window.y - picture_.top, screen_.height, picture_.height())};
}

Rect Scaler::draw(ConstPixelView screen, const ColorTable& colors, Rect changed, TrueColorView window) const
{
    const Size size = picture_.size();
    // The extra column and row take in output pixels that the right and bottom edges cut through;
    // clipping removes them at the picture's own edge.
    const Rect reached{rescaled(changed.left, size.width, screen_.width),
                       rescaled(changed.top, size.height, screen_.height),
                       rescaled(changed.right, size.width, screen_.width) + 1,
                       rescaled(changed.bottom, size.height, screen_.height) + 1};
    const Rect area = reached.intersected(Rect::from_size(size));

    std::array<std::uint32_t, palette_size> packed;
    std::transform(colors.begin(), colors.end(), packed.begin(), [](Rgb c) { return c.r << 16 | c.g << 8 | c.b; });
    const auto scale_row = [&](int y, std::vector<std::uint32_t>& row) {
        const Pixel* in = screen.row(y);
        std::uint32_t* out = row.data();
        for (const Sample& column : std::span(columns_).subspan(area.left, area.width())) {
            const std::uint32_t first = packed[in[column.first]];
            *out++ = column.next_share == 0 ? first : blend(first, packed[in[column.first + 1]], column.next_share);
        }
    };

    std::vector<std::uint32_t> upper(area.width());
    std::vector<std::uint32_t> lower(area.width());
    int upper_y = -1;
    for (int y = area.top; y < area.bottom; ++y) {
        const Sample row = rows_[y];
        // `upper` holds screen row `upper_y`, scaled, and is refilled only when another row is
        // needed.
        if (std::exchange(upper_y, row.first) != row.first)
            scale_row(upper_y, upper);
        std::uint32_t* out = window.row(picture_.top + y) + picture_.left + area.left;
        if (row.next_share == 0) {
            std::copy(upper.begin(), upper.end(), out);
            continue;
        }
        scale_row(++upper_y, lower);
        std::transform(upper.begin(), upper.end(), lower.begin(), out,
                       [&](std::uint32_t first, std::uint32_t next) { return blend(first, next, row.next_share); });
        // The lower row becomes the upper one, matching the `upper_y` raised above, so enlarging
        // scales no screen row twice within a call.
        upper.swap(lower);
    }
    return area.moved(picture_.top_left());
}

} // namespace qor::host
