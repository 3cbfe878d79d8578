// Sprite: an image cut from a port, with one transparent palette index, to be drawn into ports at any zoom.
//
// A sprite is a plain value that owns its pixels; the port it came from may go away at once. Only the run from the
// first to the last opaque pixel of each row is stored.
#pragma once

#include "base/geometry.h"
#include "klomb/drawing/scale.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace qor {

class CTable;
class GRPort;

/// What ExtractSprite takes for a key in place of a palette index.
namespace SpriteKey {
inline constexpr int TopLeftPixel = -1;
inline constexpr int None = -2; ///< Every pixel counts as opaque.
} // namespace SpriteKey

class Sprite {
public:
    /// As a first index or count of the colour-loading routines: use the range stored with the sprite.
    static constexpr int stored_range = -1;

    void Clear();
    /// A placeholder of the given size that draws nothing.
    void MakeBlank(int width, int height, int transparent);

    /// The area that the image was cut from, transparent margins included.
    const Rect& cell() const { return cell_; }
    int width() const { return cell_.right - cell_.left; }
    int height() const { return cell_.bottom - cell_.top; }
    Size size() const { return {width(), height()}; }
    /// The part of the cell that holds opaque pixels.
    const Rect& trim() const { return trim_; }
    std::uint8_t transparent() const { return transparent_; }
    /// True when there is nothing to draw.
    bool is_blank() const { return rows_.empty(); }
    /// The row records, laid out as sprite_rows.h describes.
    std::span<const std::uint8_t> row_data() const { return rows_; }

    /// Added, scaled, to the position of every draw.
    void SetOffset(int x, int y) { offset_ = {x, y}; }
    Point GetOffset() const { return offset_; }
    /// Kept for the owner; drawing ignores it. Values below 1 count as 1.
    void SetRatio(int num, int den);
    Ratio GetRatio() const { return ratio_; }

    // Cutting. The area is first cut to the port's clip. Without a key, its top-left pixel is the transparent colour.

    void ExtractRect(const GRPort& port, const Rect& rect);
    void ExtractArea(const GRPort& port, int x, int y, int width, int height);
    void ExtractRectKeyed(const GRPort& port, int key, const Rect& rect);
    void ExtractAreaKeyed(const GRPort& port, int key, int x, int y, int width, int height);
    /// Cuts the inside of the box of `boundary` pixels around (x, y), less its last column and row.
    void ExtractAround(const GRPort& port, int key, int boundary, int x, int y);

    // Drawing, with the cell's top-left corner at (x, y). Each answers the rectangle drawn, cut to the port's clip.
    // A cell that would come out larger than ScaleTable::max_extent is not drawn. The keyed forms skip `key` in place
    // of the sprite's own transparent index.

    /// At the ratio of QXSetScale.
    Rect Draw(GRPort& port, int x, int y) const;
    Rect DrawKeyed(GRPort& port, int key, int x, int y) const;
    Rect DrawSkipping254(GRPort& port, int x, int y) const;
    /// The sprite's shape in one colour, at the ratio of QXSetScale.
    Rect DrawSilhouette(GRPort& port, int x, int y, int color) const;
    Rect DrawSilhouetteKeyed(GRPort& port, int key, int x, int y, int color) const;
    /// At the ratios of QXSetScaleXY.
    Rect DrawScaled(GRPort& port, int x, int y) const;
    Rect DrawScaledKeyed(GRPort& port, int key, int x, int y) const;

    // Recolouring and merging

    /// Changes stored pixels only: the trim and the transparent index stay.
    void ChangeColor(int from, int to);
    /// A pixel v, and the transparent index too, becomes table[v - first] if the table has such an entry.
    void RemapColors(std::span<const std::uint8_t> table, int first);
    /// Lays this sprite over `target`, which receives the result; a blank target becomes a copy.
    void OverlayOnto(Sprite& target) const { OverlayOntoAt(target, 0, 0); }
    /// Rows that would lie above the target's first are left out.
    void OverlayOntoAt(Sprite& target, int dx, int dy) const;
    void OverlayOntoFlagged(Sprite& target) const { OverlayOnto(target); }
    void OverlayOntoFlaggedAt(Sprite& target, int dx, int dy) const { OverlayOntoAt(target, dx, dy); }

    // Sprite files and "SPRT" resources. Missing or damaged data answers false and changes nothing.

    bool Save(std::string_view file_name) const;
    bool SaveWithColors(std::string_view file_name, int first, int count, const CTable& palette) const;
    bool Load(std::string_view file_name);
    bool LoadWithColors(std::string_view file_name, int first, int count, CTable& palette);
    bool LoadResource(int number);
    bool LoadResourceWithColors(int number, int first, int count, CTable& palette);
    /// Loads the bytes of a sprite file; given a palette, its colour part too.
    bool decode(std::span<const std::uint8_t> data, CTable* palette = nullptr, int first = stored_range,
                int count = stored_range);
    /// The bytes of a sprite file without a colour part.
    std::vector<std::uint8_t> encode() const;

private:
    friend bool ExtractSprite(Sprite& sprite, const GRPort& port, int key, const Rect& rect);

    Rect draw(GRPort& port, Point at, const ScaleTable& across, const ScaleTable& down, int key,
              std::optional<std::uint8_t> silhouette) const;

    Rect cell_{};
    Rect trim_{};
    Point offset_{};
    Ratio ratio_;
    std::uint8_t transparent_ = 0;
    std::vector<std::uint8_t> rows_; ///< Empty, or one record for each row of the trim and a terminator.
};

/// Cuts `rect` out of the port; `key` is a palette index or a SpriteKey. False when the sprite comes out blank.
bool ExtractSprite(Sprite& sprite, const GRPort& port, int key, const Rect& rect);

} // namespace qor
