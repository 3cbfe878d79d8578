/*
 * Draws pseudo-random numbers from one working state, which each effective draw advances and the
 * seed functions replace. Four saved states lie beside it. Selecting a stream stores the working
 * state in the stream being left and loads that of the new one, so the saved copy of the selected
 * stream is out of date while it is in use.
 */
#include "klomb/random_streams.h"

#include "base/resettable.h"
#include "qx/pc/pctimer.h"

#include <array>
#include <cstddef>

namespace qor {
namespace {

constexpr int stream_count = 4;
constexpr std::uint32_t multiplier = 1103515245;
constexpr std::uint32_t increment = 12345;

struct RandomStream {
    std::uint32_t state = 0;
    bool in_use = false;
};

std::uint32_t qx_random_state = 1;
std::array<RandomStream, stream_count> qx_random_streams;
int qx_random_stream = no_random_stream;

const OnReset reset_generator{[] {
    qx_random_state = 1;
    qx_random_streams = {};
    qx_random_stream = no_random_stream;
}};

RandomStream& stream_at(int index)
{
    return qx_random_streams[static_cast<std::size_t>(index)];
}

} // namespace

int QXRandom(std::uint16_t n)
{
    if (n == 0)
        return 0;
    // The product wraps modulo 2^32. The upper half is used because the low bits of such a
    // generator repeat after short periods. From state 1 the next is 1103527590, whose upper half
    // is 16838, so n = 6 gives 2.
    qx_random_state = qx_random_state * multiplier + increment;
    return static_cast<int>((qx_random_state >> 16) % n);
}

int QXRandomRange(int low, int high)
{
    // The count is cut to 16 bits, so a range should hold at most 65535 values.
    return high < low ? low : low + QXRandom(static_cast<std::uint16_t>(high - low + 1));
}

void QXSetRandomSeed(std::uint32_t seed)
{
    qx_random_state = seed;
}

std::uint32_t QXGetRandomSeed()
{
    return qx_random_state;
}

void QXSeedRandomFromClock()
{
    qx_random_state = QXTicks();
}

int QXNewRandomStream()
{
    // Saves the stream in use before another takes over, and leaves none selected if the search
    // fails.
    QXSelectRandomStream(no_random_stream);
    for (int index = 0; index < stream_count; ++index) {
        if (stream_at(index).in_use)
            continue;
        stream_at(index) = {.state = 0, .in_use = true};
        QXSelectRandomStream(index);
        return index;
    }
    return no_random_stream;
}

void QXSelectRandomStream(int stream)
{
    if (stream == qx_random_stream || stream < no_random_stream || stream >= stream_count)
        return;
    if (qx_random_stream != no_random_stream)
        stream_at(qx_random_stream).state = qx_random_state;
    qx_random_stream = stream;
    // Without a new stream the working state simply runs on from where the old one stopped.
    if (stream != no_random_stream)
        qx_random_state = stream_at(stream).state;
}

void QXSetStreamSeed(std::uint32_t seed)
{
    if (qx_random_stream == no_random_stream)
        return;
    stream_at(qx_random_stream).state = seed;
    qx_random_state = seed;
}

} // namespace qor
