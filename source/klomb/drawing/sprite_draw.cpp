// Drawing sprites. Every tile, unit and city of every map view passes through here.
#include "klomb/drawing/port.h"
#include "klomb/drawing/sprite.h"
#include "klomb/drawing/sprite_rows.h"

#include <algorithm>
#include <cstring>

namespace qor {
namespace {

/// Where a sprite's opaque part lands along one axis.
struct Placement {
    int start = 0;  ///< Its first pixel in the port.
    int length = 0; ///< In port pixels.
    int origin = 0; ///< The port pixel that entry 0 of the scale table stands for.
};

// The margin is rounded up so that the first pixel drawn does not show a source pixel before the
// trim. At 1:2, a margin of 3 becomes 2 pixels, and entry 2 shows source pixel 4. The extent is
// measured from that entry because rounding depends on the place in the table: 5 source pixels
// from there give 2 pixels, showing 4 and 6.
Placement place(const ScaleTable& table, int position, int offset, int margin, int extent)
{
    const int origin = position + QXScaledLength(table, offset, 0, false);
    const int scaled_margin = QXScaledLength(table, margin, 0, true);
    return {origin + scaled_margin, QXScaledLength(table, extent, scaled_margin, false), origin};
}

// Tests the whole cell and not just the trim, since table entries are counted from the cell's
// edge. At 2:1 a cell of 512 comes to 1024 and passes; 513 comes to 1026 and does not. This bounds
// the look-ups made while drawing.
bool fits(const ScaleTable& table, int extent)
{
    return std::int64_t{extent} * table.ratio.num / table.ratio.den <= ScaleTable::max_extent;
}

using Block16 = std::uint8_t __attribute__((vector_size(16)));
using Block8 = std::uint8_t __attribute__((vector_size(8)));
using Block4 = std::uint8_t __attribute__((vector_size(4)));

template <typename Block>
Block blend_block(const std::uint8_t* to, const std::uint8_t* from, std::uint8_t key)
{
    Block over;
    Block under;
    std::memcpy(&over, from, sizeof(Block));
    std::memcpy(&under, to, sizeof(Block));
    // The comparison works byte by byte, and so does the choice: a byte equal to the key keeps
    // what the port already shows. The copies through memcpy allow addresses that are not aligned
    // to the block.
    return over == key ? under : over;
}

/// For at least one block of pixels. The last block may overlap the one before it, which does no harm; it is read
/// first because reading bytes that were only just written stalls the processor.
template <typename Block>
void blend_blocks(std::uint8_t* to, const std::uint8_t* from, int count, std::uint8_t key)
{
    // For 20 pixels in blocks of 16, `last` is 4: the loop writes pixels 0 to 15 and the tail 4 to
    // 19. For exactly 16, `last` is 0 and the tail does all the work.
    const int last = count - static_cast<int>(sizeof(Block));
    const Block tail = blend_block<Block>(to + last, from + last, key);
    for (int x = 0; x < last; x += sizeof(Block)) {
        const Block block = blend_block<Block>(to + x, from + x, key);
        std::memcpy(to + x, &block, sizeof(Block));
    }
    std::memcpy(to + last, &tail, sizeof(Block));
}

// Takes the largest block that fits into `count`, so that nothing past the run is read or written.
// Runs of one to three pixels go one at a time.
void copy_opaque(std::uint8_t* to, const std::uint8_t* from, int count, std::uint8_t key)
{
    if (count >= int{sizeof(Block16)})
        return blend_blocks<Block16>(to, from, count, key);
    if (count >= int{sizeof(Block8)})
        return blend_blocks<Block8>(to, from, count, key);
    if (count >= int{sizeof(Block4)})
        return blend_blocks<Block4>(to, from, count, key);
    for (int x = 0; x < count; ++x) {
        if (from[x] != key)
            to[x] = from[x];
    }
}

/// Calls `draw_row` with each port row of `area` and the record that it shows.
template <typename DrawRow>
void for_each_row(const Sprite& sprite, GRPort& port, const Rect area, const ScaleTable& down, int origin,
                  DrawRow draw_row)
{
    // Rows are counted from the cell's top, as in the table, while the first record belongs to the
    // trim's top row.
    const int top = sprite.trim().top - sprite.cell().top;
    const int bottom = top + sprite.trim().height();
    SpriteRow row = SpriteRow::at(sprite.row_data().data());
    int row_number = top;
    for (int y = area.top; y < area.bottom; ++y) {
        const int wanted = down.source[y - origin];
        // This test must stay ahead of the walk below, which would otherwise step past the
        // terminator.
        if (wanted >= bottom) // shrinking can step over the last row
            return;
        // Records differ in length, so they can be reached only by walking forward. That suffices
        // because table entries never decrease: enlarging uses a record again, and shrinking steps
        // over some.
        for (; row_number < wanted; ++row_number)
            row = row.next();
        draw_row(port.PixelAddress(0, y), row);
    }
}

} // namespace

Rect Sprite::draw(GRPort& port, Point at, const ScaleTable& across, const ScaleTable& down, int key,
                  std::optional<std::uint8_t> silhouette) const
{
    if (is_blank() || !fits(across, width()) || !fits(down, height()))
        return {};
    const Placement x = place(across, at.x, offset_.x, trim_.left - cell_.left, trim_.width());
    const Placement y = place(down, at.y, offset_.y, trim_.top - cell_.top, trim_.height());
    const Rect area = Rect::from_size(x.start, y.start, x.length, y.length).intersected(port.GetClip());
    const std::uint8_t skipped = wrap_u8(key);

    // With equal terms the table maps each column to itself, so a run lies in the port just as it
    // is stored and can be copied in blocks. The vertical ratio doesn't matter here. A silhouette
    // needs the other path, as block copying can't replace the colour.
    if (across.ratio.num == across.ratio.den && !silhouette) {
        for_each_row(*this, port, area, down, y.origin, [=](std::uint8_t* line, const SpriteRow row) {
            const int start = x.origin + row.skip;
            // A run of 10 that starts at 95, with the area's left edge at 100, is drawn from 100
            // up to 105, beginning with its sixth pixel.
            const int left = std::max(start, area.left);
            const int right = std::min(start + row.count, area.right);
            if (left < right)
                copy_opaque(line + left, row.pixels + (left - start), right - left, skipped);
        });
    } else {
        const int* const source = across.source.data();
        for_each_row(*this, port, area, down, y.origin, [=](std::uint8_t* line, const SpriteRow row) {
            for (int column = area.left; column < area.right; ++column) {
                // Position within the stored run, negative while still left of it. At 2:1 with
                // origin 10 and skip 3, column 17 reads entry 7, which is 3, and so shows the
                // run's first pixel.
                const int index = source[column - x.origin] - row.skip;
                if (index >= row.count)
                    break;
                if (index >= 0 && row.pixels[index] != skipped)
                    line[column] = silhouette.value_or(row.pixels[index]);
            }
        });
    }
    // The clipped rectangle of the trim, including pixels that were skipped as transparent.
    return area;
}

Rect Sprite::Draw(GRPort& port, int x, int y) const
{
    return DrawKeyed(port, transparent_, x, y);
}

Rect Sprite::DrawKeyed(GRPort& port, int key, int x, int y) const
{
    const ScaleTable& table = scale_table();
    return draw(port, {x, y}, table, table, key, std::nullopt);
}

Rect Sprite::DrawSkipping254(GRPort& port, int x, int y) const
{
    return DrawKeyed(port, 254, x, y);
}

Rect Sprite::DrawSilhouette(GRPort& port, int x, int y, int color) const
{
    return DrawSilhouetteKeyed(port, transparent_, x, y, color);
}

Rect Sprite::DrawSilhouetteKeyed(GRPort& port, int key, int x, int y, int color) const
{
    const ScaleTable& table = scale_table();
    return draw(port, {x, y}, table, table, key, wrap_u8(color));
}

Rect Sprite::DrawScaled(GRPort& port, int x, int y) const
{
    return DrawScaledKeyed(port, transparent_, x, y);
}

Rect Sprite::DrawScaledKeyed(GRPort& port, int key, int x, int y) const
{
    return draw(port, {x, y}, scale_x_table(), scale_y_table(), key, std::nullopt);
}

} // namespace qor
