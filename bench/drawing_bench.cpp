// The cost of drawing. Covering a screen with unscaled tiles should take at most 1.5 times as long as converting it
// to 32-bit colour, which every presented frame costs anyway; a 640 x 480 GIF should decode in under 3 ms.
#include "base/files.h"
#include "base/random.h"
#include "host/host.h"
#include "klomb/drawing/port.h"
#include "klomb/drawing/sprite.h"
#include "klomb/pictures/pictures.h"
#include "support/files/temp_folder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <numeric>

namespace qor {
namespace {

constexpr Size screen{1280, 800};
constexpr Size tile{64, 32};

// A 64 x 32 diamond of random pixels on an untouched sheet. Row 0 has a reach of 2 and fills x 30
// to 33; rows 15 and 16 have a reach of 32 and fill the whole width. No pixel drawn here is 0, the
// key that the extraction is given.
Sprite diamond()
{
    GRPort sheet(tile.width, tile.height);
    for (int y = 0; y < tile.height; ++y) {
        const int reach = 2 * std::min(y + 1, tile.height - y);
        for (int x = tile.width / 2 - reach; x < tile.width / 2 + reach; ++x)
            sheet.SetPixel(x, y, random_range(10, 245));
    }
    Sprite sprite;
    sprite.ExtractRectKeyed(sheet, 0, sheet.bounds());
    return sprite;
}

// Lays the diamonds in interlocking rows, half a tile apart. At zoom 8 the steps are 64 across and
// 16 down, which makes 1046 draws. The zoom must be at least 1, since at 0 the rows would never
// advance.
void cover(GRPort& port, const Sprite& sprite, int zoom)
{
    const ScopedScale scale(zoom, 8);
    const int width = tile.width * zoom / 8;
    const int half_height = tile.height * zoom / 16;
    for (int row = -1; row * half_height < port.height(); ++row) {
        // Odd rows start half a tile to the left to fill the gaps between even ones. Row -1 counts
        // as odd, because -1 % 2 is -1 in C++.
        for (int x = row % 2 == 0 ? 0 : -width / 2; x < port.width(); x += width)
            sprite.Draw(port, x, row * half_height);
    }
}

/// The argument is the zoom in eighths.
void cover_screen_with_tiles(benchmark::State& state)
{
    const host::Session session;
    const Sprite sprite = diamond();
    GRPort port(screen.width, screen.height);
    for ([[maybe_unused]] auto pass : state)
        cover(port, sprite, static_cast<int>(state.range(0)));
}
BENCHMARK(cover_screen_with_tiles)->Arg(8)->Arg(4)->Arg(12)->Unit(benchmark::kMicrosecond);

void convert_screen_to_32_bits(benchmark::State& state)
{
    const host::Session session;
    GRPort port(screen.width, screen.height);
    cover(port, diamond(), 8);
    std::vector<std::uint32_t> colors(256);
    // Entry i becomes 0xFF000000 + i, so the top byte stays 0xFF through all 256 entries.
    std::iota(colors.begin(), colors.end(), 0xFF000000);
    std::vector<std::uint32_t> converted(std::size_t{screen.width} * screen.height);
    for ([[maybe_unused]] auto pass : state) {
        std::uint32_t* out = converted.data();
        for (int y = 0; y < screen.height; ++y) {
            for (const std::uint8_t pixel : port.row(y))
                *out++ = colors[pixel];
        }
        // Together with the clobber below, this keeps the compiler from dropping the writes, whose
        // results are never read.
        benchmark::DoNotOptimize(out);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(convert_screen_to_32_bits)->Unit(benchmark::kMicrosecond);

/// A dithered picture, whose short strings are the decoder's hard case.
void decode_640_by_480_gif(benchmark::State& state)
{
    const host::Session session;
    const test::TempFolder folder;
    const std::string name = folder.path("plasma.gif");
    // The fixed seed asks for the same picture on each run, so that timings can be compared.
    if (std::system(("convert -seed 1 -size 640x480 plasma: -colors 236 '" + name + "'").c_str()) != 0)
        return state.SkipWithError("ImageMagick is needed to make the picture");
    const Bytes gif = read_file(name).value_or(Bytes{});
    GRPort port;
    for ([[maybe_unused]] auto pass : state)
        benchmark::DoNotOptimize(decode_gif(port, gif, {10, 236, nullptr}));
}
BENCHMARK(decode_640_by_480_gif)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qor
