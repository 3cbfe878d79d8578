/*
 * Keeps sixteen tables that map destination pixels to source pixels, one ratio each, and measures
 * lengths with them. Setting a ratio clamps it, looks for its table and, if there is none,
 * rebuilds the least recently used one in place. The getters hand out references into this shared
 * cache, so a reference held while further ratios are set can come to show another ratio.
 */
#include "klomb/drawing/scale.h"

#include "base/resettable.h"

#include <algorithm>
#include <cstdlib>

namespace qor {
namespace {

/// Ratios are 16-bit quantities, which keeps every product below within 32 bits.
Ratio make_ratio(int num, int den)
{
    return {std::clamp(num, 1, INT16_MAX), std::clamp(den, 1, INT16_MAX)};
}

void build(ScaleTable& table, Ratio ratio)
{
    const auto [num, den] = ratio;
    table.ratio = ratio;
    // Enlarging repeats source pixels and shrinking steps over some: 2:1 gives 0, 0, 1, 1 and 1:2
    // gives 0, 2, 4. Entries never decrease, which the binary search in QXScaledLength needs.
    for (int i = 0; i < std::ssize(table.source); ++i)
        table.source[i] = num >= den ? ((i + 1) * den - 1) / num : (i * den + num - 1) / num;
}

class ScaleCache {
public:
    ScaleCache() { reset(); }

    void reset()
    {
        tables_.fill({});
        build(tables_.back(), {});
        ratio = {};
        uniform = across = down = &tables_.back();
    }

    /// The ratio's table. Without one, the least recently used table other than `keep` is rebuilt.
    const ScaleTable* choose(Ratio wanted, const ScaleTable* keep = nullptr)
    {
        ScaleTable* chosen = nullptr;
        for (ScaleTable& table : tables_) {
            if (table.ratio == wanted) {
                chosen = &table;
                break;
            }
            // `keep` is barred from being rebuilt but can still be the match, so equal ratios
            // share one table.
            if (&table != keep && (!chosen || table.last_used <= chosen->last_used))
                chosen = &table;
        }
        if (chosen->ratio != wanted)
            build(*chosen, wanted);
        chosen->last_used = ++uses_;
        return chosen;
    }

    Ratio ratio;
    const ScaleTable* uniform = nullptr;
    const ScaleTable* across = nullptr;
    const ScaleTable* down = nullptr;

private:
    std::array<ScaleTable, 16> tables_;
    /// Counted, not timed: a map sets the scale thousands of times, and the host takes that many clock readings for a
    /// wait.
    std::uint64_t uses_ = 0;
};

ScaleCache cache;
const OnReset reset_cache{[] { cache.reset(); }};

} // namespace

void QXResetScaleTables()
{
    cache.reset();
    // Finds the 1:1 table just built and stamps it as used; with a stamp of 0 in the last place it
    // would be the first to be rebuilt.
    QXSetScale(1, 1);
    QXSetScaleXY(1, 1, 1, 1);
}

void QXSetScale(int num, int den)
{
    cache.ratio = make_ratio(num, den);
    cache.uniform = cache.choose(cache.ratio);
}

void QXSetScaleXY(int x_num, int x_den, int y_num, int y_den)
{
    cache.across = cache.choose(make_ratio(x_num, x_den));
    cache.down = cache.choose(make_ratio(y_num, y_den), cache.across);
}

Ratio QXGetScale()
{
    return cache.ratio;
}

const ScaleTable& scale_table()
{
    return *cache.uniform;
}

const ScaleTable& scale_x_table()
{
    return *cache.across;
}

const ScaleTable& scale_y_table()
{
    return *cache.down;
}

int QXScaledLength(const ScaleTable& table, int length, int start, bool whole)
{
    if (length == 0 || start < 0 || start > ScaleTable::max_extent)
        return 0;
    const auto first = table.source.begin() + start;
    const int wanted = *first + std::abs(length);
    // At 1:2 the entries are 0, 2, 4, 6. Five source pixels from 0 stop at entry 3, because 6 is
    // the first value not below 5; that is 3 pixels if `whole`, else 2. The search may end on the
    // extra entry, which can still be read below.
    auto end = std::lower_bound(first, table.source.begin() + ScaleTable::max_extent, wanted);
    if (table.ratio.num < table.ratio.den && !whole && *end > wanted)
        --end;
    const int pixels = static_cast<int>(end - first);
    return length < 0 ? -pixels : pixels;
}

int QXScaledLength(int length, int start, bool whole)
{
    return QXScaledLength(scale_table(), length, start, whole);
}

} // namespace qor
