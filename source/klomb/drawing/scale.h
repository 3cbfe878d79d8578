// The zoom at which sprites are drawn, and the cached look-up tables behind it.
//
// There are two settings: one ratio for both directions (Sprite::Draw and its relatives) and a separate pair
// (Sprite::DrawScaled). Set the ratio right before drawing: the cache may reuse the table of an idle setting.
#pragma once

#include <array>
#include <cstdint>

namespace qor {

/// `num` destination pixels show `den` source pixels.
struct Ratio {
    int num = 1;
    int den = 1;

    bool operator==(const Ratio&) const = default;
};

struct ScaleTable {
    /// Nothing is drawn larger than this, in destination pixels.
    static constexpr int max_extent = 1024;

    Ratio ratio{0, 0};           ///< 0:0 until first built.
    std::uint64_t last_used = 0; ///< Higher is more recent.
    /// The source pixel shown at each destination pixel. The extra entry tells where a largest extent ends.
    std::array<int, max_extent + 1> source{};
};

/// Empties the cache and returns both settings to 1:1.
void QXResetScaleTables();

/// Values below 1 count as 1.
void QXSetScale(int num, int den);
void QXSetScaleXY(int x_num, int x_den, int y_num, int y_den);
Ratio QXGetScale();

const ScaleTable& scale_table();
const ScaleTable& scale_x_table();
const ScaleTable& scale_y_table();

/// How many destination pixels, from destination pixel `start` on, show `length` source pixels; negative for a
/// negative length. When shrinking, a partly covered last pixel counts only if `whole`.
int QXScaledLength(const ScaleTable& table, int length, int start, bool whole);
/// The same at the uniform ratio.
int QXScaledLength(int length, int start, bool whole);

/// Sets the uniform ratio for the length of a scope.
class ScopedScale {
public:
    ScopedScale(int num, int den) : previous_(QXGetScale()) { QXSetScale(num, den); }
    ScopedScale(const ScopedScale&) = delete;
    ScopedScale& operator=(const ScopedScale&) = delete;
    ~ScopedScale() { QXSetScale(previous_.num, previous_.den); }

private:
    Ratio previous_;
};

} // namespace qor
