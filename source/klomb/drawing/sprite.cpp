// Making and changing sprites: cutting, recolouring and merging.
#include "klomb/drawing/sprite.h"

#include "klomb/drawing/color_map.h"
#include "klomb/drawing/port.h"
#include "klomb/drawing/sprite_rows.h"

#include <algorithm>

namespace qor {
namespace {

/// The columns from a row's first opaque pixel to its last.
struct Run {
    int skip = 0;
    int count = 0;
};

// Transparent pixels inside the run are kept: with key 0, the row 0 0 5 0 7 0 gives skip 2 and
// count 3. An empty `key` equals no pixel, so the whole row is the run.
Run opaque_run(ByteSpan row, std::optional<std::uint8_t> key)
{
    const auto opaque = [key](std::uint8_t pixel) { return pixel != key; };
    const auto first = std::find_if(row.begin(), row.end(), opaque);
    if (first == row.end())
        return {};
    // `base()` of the reverse iterator is one past the last opaque pixel. This search can't fail,
    // since the one above found a pixel.
    const auto end = std::find_if(row.rbegin(), row.rend(), opaque).base();
    return {static_cast<int>(first - row.begin()), static_cast<int>(end - first)};
}

template <typename Change>
void change_pixels(Bytes& rows, Change change)
{
    // Steps from record to record by their counts, so that the skip and count bytes are not
    // mistaken for colours. Empty rows and the terminator have no pixels and pass unchanged.
    for (std::size_t record = 0; record < rows.size();) {
        const std::size_t end = record + sprite_row_head + SpriteRow::at(&rows[record]).count;
        for (std::size_t i = record + sprite_row_head; i < end; ++i)
            rows[i] = change(rows[i]);
        record = end;
    }
}

// The rows are views into the sprite's own bytes and go stale when those change. The sprite must
// not be blank: the first record is read at once, and the step after the last row reads the
// terminator.
std::vector<SpriteRow> list_rows(const Sprite& sprite)
{
    std::vector<SpriteRow> rows;
    for (SpriteRow row = SpriteRow::at(sprite.row_data().data()); std::ssize(rows) < sprite.trim().height();
         row = row.next())
        rows.push_back(row);
    return rows;
}

void append_merged_row(Bytes& rows, const SpriteRow& over, std::uint8_t over_key, const SpriteRow& under,
                       std::uint8_t under_key)
{
    // Columns that neither row supplies are filled with the lower sprite's key. With 9 9 at skip 3
    // over a 7 at skip 6, the record gets skip 3 and the pixels 9, 9, key, 7. An empty row has
    // skip 0 and so pulls the left edge to 0.
    const int left = std::min(over.skip, under.skip);
    const int right = std::min(std::max(over.end(), under.end()), left + INT16_MAX); // the most a record can hold
    Bytes pixels;
    for (int x = left; x < right; ++x) {
        if (over.covers(x) && over.pixels[x - over.skip] != over_key)
            pixels.push_back(over.pixels[x - over.skip]);
        else
            pixels.push_back(under.covers(x) ? under.pixels[x - under.skip] : under_key);
    }
    append_sprite_row(rows, left, pixels);
}

} // namespace

void Sprite::Clear()
{
    *this = {};
}

// The ratio is kept, whereas Clear resets that too.
void Sprite::MakeBlank(int width, int height, int transparent)
{
    const Size size{width, height};
    cell_ = size.empty() ? Rect{} : Rect::from_size(size);
    trim_ = {};
    offset_ = {};
    transparent_ = wrap_u8(transparent);
    rows_ = {};
}

void Sprite::SetRatio(int num, int den)
{
    ratio_ = {std::max(num, 1), std::max(den, 1)};
}

bool ExtractSprite(Sprite& sprite, const GRPort& port, int key, const Rect& rect)
{
    const Rect area = rect.intersected(port.GetClip());
    std::optional<std::uint8_t> transparent;
    // The special keys are negative and have to be told apart before wrapping, which would turn
    // them into ordinary palette indexes.
    if (key != SpriteKey::None)
        transparent = key == SpriteKey::TopLeftPixel ? port.GetPixel(area.left, area.top) : wrap_u8(key);
    const auto source_row = [&](int y) { return port.row(area.top + y).subspan(area.left, area.width()); };

    // Without a key the transparent index becomes 0. All pixels are then stored, but a plain Draw
    // still skips those of colour 0.
    sprite.MakeBlank(area.width(), area.height(), transparent.value_or(0));
    // The first pass measures each row and grows the trim; the second stores the rows from the
    // trim's top to its bottom. Rows are counted from the corner of the clipped area.
    std::vector<Run> runs(area.height());
    for (int y = 0; y < area.height(); ++y) {
        runs[y] = opaque_run(source_row(y), transparent);
        if (runs[y].count > 0)
            sprite.trim_ = sprite.trim_.united(Rect::from_size(runs[y].skip, y, runs[y].count, 1));
    }
    // The sprite stays blank here but keeps its cell size and transparent index.
    if (sprite.trim_.empty())
        return false;

    // A fully transparent row between opaque ones still gets a record, with skip 0 and count 0,
    // because a record is found by its row number within the trim.
    for (int y = sprite.trim_.top; y < sprite.trim_.bottom; ++y)
        append_sprite_row(sprite.rows_, runs[y].skip, source_row(y).subspan(runs[y].skip, runs[y].count));
    end_sprite_rows(sprite.rows_);
    sprite.rows_.shrink_to_fit();
    return true;
}

void Sprite::ExtractRect(const GRPort& port, const Rect& rect)
{
    ExtractSprite(*this, port, SpriteKey::TopLeftPixel, rect);
}

void Sprite::ExtractArea(const GRPort& port, int x, int y, int width, int height)
{
    ExtractRect(port, Rect::from_size(x, y, width, height));
}

void Sprite::ExtractRectKeyed(const GRPort& port, int key, const Rect& rect)
{
    // Wrapping first means that -1 and -2 act here as palette indexes and not as the special keys.
    ExtractSprite(*this, port, wrap_u8(key), rect);
}

void Sprite::ExtractAreaKeyed(const GRPort& port, int key, int x, int y, int width, int height)
{
    ExtractRectKeyed(port, key, Rect::from_size(x, y, width, height));
}

void Sprite::ExtractAround(const GRPort& port, int key, int boundary, int x, int y)
{
    // The port's edge closes a box that is open on one side.
    const auto find_boundary = [&](Point step) {
        Point at{x, y};
        // The bounds test has to come first, as the pixel is read straight from its address. The
        // port's bounds count here, not its clip, which ExtractSprite applies later.
        while (port.bounds().contains(at) && *port.PixelAddress(at.x, at.y) != wrap_u8(boundary))
            at += step;
        return at;
    };
    const Rect box{find_boundary({-1, 0}).x, find_boundary({0, -1}).y, find_boundary({1, 0}).x,
                   find_boundary({0, 1}).y};
    // With boundary columns at 10 and 20, the box runs from 10 up to 20 and shrinks to 11 up to
    // 19, so columns 11 to 18 are cut.
    ExtractRectKeyed(port, key, box.inflated(-1, -1));
}

void Sprite::ChangeColor(int from, int to)
{
    change_pixels(rows_, [=](std::uint8_t pixel) { return pixel == wrap_u8(from) ? wrap_u8(to) : pixel; });
}

void Sprite::RemapColors(std::span<const std::uint8_t> table, int first)
{
    const ColorMap map = make_color_map(table, first);
    // Each pixel is looked up once by its old value, so a table can swap colours: {5, 4} with
    // `first` 4 turns 4 into 5 and 5 into 4.
    change_pixels(rows_, [&](std::uint8_t pixel) { return map[pixel]; });
    transparent_ = map[transparent_];
}

void Sprite::OverlayOntoAt(Sprite& target, int dx, int dy) const
{
    if (is_blank())
        return;
    if (target.is_blank()) {
        target = *this;
        // The shift goes into the offset, so the copied rows need no change.
        target.offset_ += {dx, dy};
        return;
    }

    const std::vector<SpriteRow> over = list_rows(*this);
    const std::vector<SpriteRow> under = list_rows(target);
    // This sprite's first row, counted from the target's first row. A trim top of 2 moved by 3
    // onto a target top of 4 gives 1. When negative, that many rows of this sprite are passed
    // over.
    const int start = trim_.top + dy - target.trim_.top;
    const Size merged_size{std::max(trim_.right + dx, target.trim_.right),
                           std::max(start + trim_.height(), target.trim_.height())};
    // Built aside because `under` still points into the target's old rows.
    Bytes merged;
    for (int y = 0; y < merged_size.height; ++y) {
        const bool in_target = y < std::ssize(under);
        if (y < start || y >= start + std::ssize(over)) {
            // A row that neither sprite reaches becomes an empty record. With 4 target rows and
            // `start` 6, rows 4 and 5 are such gaps, and they keep the later records at their row
            // numbers.
            const SpriteRow row = in_target ? under[y] : SpriteRow{};
            append_sprite_row(merged, row.skip, row.run());
            continue;
        }
        SpriteRow row = over[y - start];
        row.skip += dx;
        if (in_target)
            append_merged_row(merged, row, transparent_, under[y], target.transparent_);
        else
            append_sprite_row(merged, row.skip, row.run());
    }
    end_sprite_rows(merged);

    target.rows_ = std::move(merged);
    target.cell_ = target.trim_ = Rect::from_size(target.trim_.top_left(), merged_size);
}

} // namespace qor
