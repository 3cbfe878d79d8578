// Sprite files and "SPRT" resources: a header, the row records and optionally a range of colours.
#include "base/files.h"
#include "klomb/drawing/ctable.h"
#include "klomb/drawing/sprite.h"
#include "klomb/drawing/sprite_rows.h"
#include "klomb/drawing/stored_colors.h"
#include "klomb/pictures/resource_tags.h"
#include "klomb/pictures/stored_rect.h"
#include "qx/pc/resources.h"

namespace qor {
namespace {

struct SpriteHeader {
    std::int16_t offset_x;
    std::int16_t offset_y;
    StoredRect cell;
    StoredRect trim;
    std::uint8_t transparent;
    std::uint32_t data_size;

    // The order of this list is the order in the file, for reading and writing alike, so changing
    // it makes existing files unreadable.
    template <typename Archive>
    void describe(Archive& archive)
    {
        archive(offset_x, offset_y, cell, trim, transparent, data_size);
    }
};

/// The first `count` records and a terminator, without the spare bytes that may follow; none when some are missing.
std::optional<Bytes> checked_rows(ByteSpan data, int count)
{
    ByteReader reader(data);
    Bytes rows;
    for (int i = 0; i < count; ++i) {
        const int skip = reader.read<std::int16_t>();
        const int length = reader.read<std::int16_t>();
        // A negative length would turn into a huge size when the pixels are taken and stored.
        if (length < 0)
            return std::nullopt;
        append_sprite_row(rows, skip, reader.take(length));
        // Stops at the first record that runs past the data, so a large row count can't keep the
        // loop going over missing bytes.
        if (!reader.ok())
            return std::nullopt;
    }
    // Without rows the result must stay empty, terminator included, because is_blank tests for
    // that.
    if (count > 0)
        end_sprite_rows(rows);
    return rows;
}

bool is_sound(const Rect& cell, const Rect& trim)
{
    // An all-zero trim is what a blank sprite has, and it is accepted wherever the cell lies. Any
    // other trim must lie inside the cell, as drawing checks only the cell's size against the
    // tables.
    return trim.width() >= 0 && trim.height() >= 0 && (trim == Rect{} || cell.contains(trim));
}

bool is_sound(const StoredColors& stored)
{
    // The claimed count may not exceed the colours present, because decode takes that many from
    // the front of the list.
    return stored.count >= 0 && stored.count <= std::ssize(stored.colors) && stored.first >= 0 &&
           stored.first < palette_size;
}

} // namespace

Bytes Sprite::encode() const
{
    ByteWriter writer;
    writer(SpriteHeader{wrap_i16(offset_.x), wrap_i16(offset_.y), StoredRect::from(cell_), StoredRect::from(trim_),
                        transparent_, static_cast<std::uint32_t>(rows_.size())});
    writer.append(rows_);
    return writer.bytes();
}

// Rows and colours are checked before the palette or a member is changed, so a refusal leaves both
// as they were. The ratio is not part of the data and keeps its value.
bool Sprite::decode(ByteSpan data, CTable* palette, int first, int count)
{
    ByteReader reader(data);
    const auto header = reader.read<SpriteHeader>();
    const ByteSpan row_data = reader.take(header.data_size);
    if (!reader.ok() || !is_sound(header.cell.rect(), header.trim.rect()))
        return false;
    std::optional<Bytes> rows = checked_rows(row_data, header.trim.rect().height());
    if (!rows)
        return false;

    if (palette) {
        // The colours begin where the row data ends, as SaveWithColors writes them. Without a
        // palette these bytes are ignored, so Load also takes such a file.
        const auto stored = StoredColors::decode(reader.take(reader.remaining()));
        if (!stored || !is_sound(*stored))
            return false;
        // One stored_range is enough to use both stored values: a `first` of 10 with a `count` of
        // stored_range still loads at the stored first index.
        const bool as_stored = first == stored_range || count == stored_range;
        palette->SetRGB(as_stored ? stored->first : first, as_stored ? stored->count : count,
                        std::span(stored->colors).first(stored->count));
    }
    offset_ = {header.offset_x, header.offset_y};
    cell_ = header.cell.rect();
    trim_ = header.trim.rect();
    transparent_ = header.transparent;
    rows_ = std::move(*rows);
    return true;
}

bool Sprite::Save(std::string_view file_name) const
{
    return replace_file(file_name, encode());
}

bool Sprite::SaveWithColors(std::string_view file_name, int first, int count, const CTable& palette) const
{
    ByteWriter writer;
    writer.append(encode());
    writer.append(StoredColors::encode(palette, first, count));
    return replace_file(file_name, writer.bytes());
}

bool Sprite::Load(std::string_view file_name)
{
    const auto data = read_file(file_name);
    return data && decode(*data);
}

bool Sprite::LoadWithColors(std::string_view file_name, int first, int count, CTable& palette)
{
    const auto data = read_file(file_name);
    return data && decode(*data, &palette, first, count);
}

bool Sprite::LoadResource(int number)
{
    // The temporary resource lasts until the end of the statement, and decode copies the rows it
    // keeps.
    return decode(LoadedResource(ResourceTag::Sprite, number).Bytes());
}

bool Sprite::LoadResourceWithColors(int number, int first, int count, CTable& palette)
{
    return decode(LoadedResource(ResourceTag::Sprite, number).Bytes(), &palette, first, count);
}

} // namespace qor
