// Feeds arbitrary bytes to every decoder of pictures, sprites, palettes, animations and packed blocks. Each decoder
// gets the whole input, so any file of these kinds serves as a seed.
#include "host/host.h"
#include "klomb/animation/flic.h"
#include "klomb/drawing/ctable.h"
#include "klomb/drawing/sprite.h"
#include "klomb/packing.h"
#include "klomb/pictures/pictures.h"
#include "support/files/temp_folder.h"

#include <algorithm>
#include <cstdlib>

namespace qor {
namespace {

constexpr int largest_extent = 256;

/// Refuses huge pictures, which would only cost time, and gives middling ones less room than they ask for.
template <typename Port>
struct Limited : Port {
    bool Resize(const Rect& rect) override
    {
        return rect.width() <= 2 * largest_extent && rect.height() <= 2 * largest_extent &&
               this->SetSize(std::min(rect.width(), largest_extent), std::min(rect.height(), largest_extent));
    }
};

void try_pictures(ByteSpan data, CTable& palette)
{
    for (const auto decode : {decode_gif, decode_cvpc, decode_iff, decode_pcx}) {
        Limited<GRPort> port;
        decode(port, data, {10, 236, data.size() % 2 == 0 ? &palette : nullptr});
    }
}

void try_sprite(ByteSpan data, CTable& palette)
{
    Sprite sprite;
    sprite.decode(data, &palette);
    if (!sprite.decode(data))
        return;
    GRPort port(40, 30);
    for (const int zoom : {3, 8, 13}) {
        QXSetScale(zoom, 8);
        sprite.Draw(port, -3, -2);
    }
    sprite.ChangeColor(1, 2);
    Sprite merged = sprite;
    sprite.OverlayOntoAt(merged, -2, 1);
    QXSetScale(1, 1);
    merged.Draw(port, 5, 5);
}

void try_animation(ByteSpan data, CTable& palette)
{
    static const test::TempFolder folder;
    Limited<Flic> flic;
    if (!flic.open({data.begin(), data.end()}, folder.path("a.flc")))
        return;
    flic.SeekFrame(20, &palette);
    // Working the rectangles out writes a file, so it is done for few inputs only.
    if (flic.frame_count() == 2) {
        folder.write("a.frr", text_of(data.last(data.size() / 2)));
        flic.ComputeRects();
    }
}

void try_packing(ByteSpan data)
{
    const Bytes plain(data.begin(), data.end());
    for (const auto unpack : {RLLDecode, QXExpandHandle}) {
        Bytes block = plain;
        unpack(block);
    }
    Bytes block = plain;
    if (QXRLLEncode(block) >= 0)
        RLLDecode(block);
    QXCompressHandle(block);
    QXExpandHandle(block);
    if (block != plain)
        std::abort();
}

} // namespace
} // namespace qor

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    using namespace qor;
    static const host::Session session;
    const ByteSpan data(bytes, size);
    CTable palette;
    palette.decode(data);
    try_pictures(data, palette);
    try_sprite(data, palette);
    try_animation(data, palette);
    try_packing(data);
    return 0;
}
