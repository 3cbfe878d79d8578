// The areas that each frame of an animation changes, and the list that keeps them beside it: the animation's creation
// stamp, a count, that many frame numbers and that many rectangles.
#include "base/files.h"
#include "klomb/animation/flic.h"
#include "klomb/pictures/resource_tags.h"
#include "klomb/pictures/stored_rect.h"
#include "qx/pc/resources.h"

#include <algorithm>

namespace qor {
namespace {

/// Marked pixels with at most this many unmarked ones between them share a rectangle.
constexpr int largest_gap = 8;

constexpr std::string_view rects_extension = ".frr";

// Colour chunks and unknown types touch no pixels, so they mark nothing and still count as a
// success. A black or copy chunk replaces the whole picture, so it needs no decoding here.
bool mark_chunk(GRPort& marks, const FlicChunk& chunk)
{
    switch (chunk.type) {
    case FlicChunkType::DeltaFlc: return QXFlicMarkDeltaFLC(marks, chunk.data);
    case FlicChunkType::DeltaFli: return QXFlicMarkDeltaFLI(marks, chunk.data);
    case FlicChunkType::ByteRun: return QXFlicMarkByteRun(marks, chunk.data);
    case FlicChunkType::Black:
    case FlicChunkType::Copy: marks.FillClip(flic_mark); return true;
    default: return true;
    }
}

std::optional<std::vector<FrameRect>> decode_rects(ByteSpan data, std::uint32_t created)
{
    ByteReader reader(data);
    const auto stamp = reader.read<std::uint32_t>();
    std::vector<FrameRect> rects(reader.read<std::uint16_t>());
    // A list made for another creation stamp is refused, which makes `ComputeRects` work the areas
    // out anew.
    if (stamp != created || rects.size() > Flic::max_rects)
        return std::nullopt;
    for (FrameRect& entry : rects)
        entry.frame = reader.read<std::uint16_t>();
    for (FrameRect& entry : rects)
        entry.rect = reader.read<StoredRect>().rect();
    // One check at the end covers all the reads above, so a list that is cut short is refused
    // whole.
    return reader.ok() ? std::optional{std::move(rects)} : std::nullopt;
}

} // namespace

// Makes one pass downwards from the seed, widening the rectangle as it meets marks. A mark that
// was passed before the rectangle grew near it stays set and can seed a rectangle of its own, so
// rectangles may overlap.
Rect QXGrowRect(GRPort& marks, Point seed)
{
    Rect rect = Rect::from_size(seed, {1, 1});
    // If row 20 was the last to add a pixel, the search goes on through row 29, which leaves 8
    // rows between.
    for (int y = seed.y, last_joined = y; y < marks.height() && y - last_joined <= largest_gap + 1; ++y) {
        for (int x = y == seed.y ? seed.x : 0; x < marks.width(); ++x) {
            if (marks.GetPixel(x, y) != flic_mark ||
                !rect.inflated(largest_gap + 1, largest_gap + 1).contains(Point{x, y}))
                continue;
            rect = rect.united(Rect::from_size(x, y, 1, 1));
            // Clearing the pixel keeps the caller's scan from starting another rectangle on it.
            marks.SetPixel(x, y, 0);
            last_joined = y;
        }
    }
    return rect;
}

void Flic::MarkFrameRects(GRPort& marks, const FlicFrame& frame, int frame_number)
{
    marks.FillClip(0);
    for (const FlicChunk& chunk : frame.chunks) {
        // Marks made before a damaged chunk stay and still give rectangles.
        if (!mark_chunk(marks, chunk))
            break;
    }
    for (int y = 0; y < marks.height(); ++y) {
        // The limit counts the rectangles of all frames together, and keeps the total within the
        // 16-bit count of the stored list.
        for (int x = 0; x < marks.width() && rects_.size() < max_rects; ++x) {
            if (marks.GetPixel(x, y) == flic_mark)
                rects_.push_back({frame_number, QXGrowRect(marks, {x, y})});
        }
    }
}

void Flic::ComputeRects()
{
    if (data_.empty() || LoadRects())
        return;
    rects_.clear();
    GRPort marks(width(), height()); // not this port, whose picture the next frame builds on
    ByteReader reader(data_);
    reader.seek(header_.first_frame);
    for (int number = 0; number < header_.frames; ++number) {
        const auto frame = read_flic_frame(reader);
        // Leaves without saving, so an incomplete list is not stored; `rects_` keeps the frames
        // done so far.
        if (!frame || frame->magic != FlicFrame::picture_magic)
            return;
        MarkFrameRects(marks, *frame, number);
    }
    SaveRects();
}

std::string Flic::rects_file_name() const
{
    // Swaps the last four characters without looking for a dot: "ab.flc" gives "ab.frr", and a
    // name of four characters or fewer gives just ".frr".
    return name_.substr(0, name_.size() - std::min(name_.size(), rects_extension.size())).append(rects_extension);
}

bool Flic::LoadRects()
{
    auto rects = resource_id_
                     ? decode_rects(LoadedResource(ResourceTag::FrameRects, *resource_id_).Bytes(), header_.created)
                     : decode_rects(read_file(rects_file_name()).value_or(Bytes{}), header_.created);
    // A list that is refused leaves `rects_` as it was.
    if (rects)
        rects_ = std::move(*rects);
    return rects.has_value();
}

bool Flic::SaveRects() const
{
    ByteWriter writer;
    // The layout must match `decode_rects`: all frame numbers come before the first rectangle,
    // hence two loops.
    writer(header_.created, static_cast<std::uint16_t>(rects_.size()));
    for (const FrameRect& entry : rects_)
        writer(wrap_u16(entry.frame));
    for (const FrameRect& entry : rects_)
        writer(StoredRect::from(entry.rect));
    return replace_file(rects_file_name(), writer.bytes());
}

} // namespace qor
