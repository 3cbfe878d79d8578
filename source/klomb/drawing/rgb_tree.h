// Finding the palette entry nearest to a colour, and the remap tables built from that.
#pragma once

#include "qx/pc/palette.h"

#include <array>
#include <span>
#include <vector>

namespace qor {

/// A search tree over a range of palette colours, whose levels split by green, red and blue in turn.
class RGBTree {
public:
    /// `colors` are the palette's entries from `first` on.
    void Build(std::span<const Rgb> colors, int first);
    /// How many nodes the last search looked at.
    int visits() const { return visits_; }

private:
    friend int QXNearestColor(RGBTree& tree, Rgb wanted, int tolerance);

    static constexpr int none = -1;

    struct Node {
        std::array<int, 3> components; ///< Green, red, blue.
        int index;                     ///< In the palette.
        int low = none;                ///< The child with smaller values on this node's axis.
        int high = none;
    };

    void insert(Rgb color, int index);

    std::vector<Node> nodes_; ///< The root comes first.
    bool built_ = false;
    int visits_ = 0;
};

/// How far from the wanted colour the remap routines look, in each component.
inline constexpr int remap_tolerance = 32;

/// The nearest palette index among those that a search within `tolerance` comes across: 0 when there is none, and -1
/// when the tree was never built.
int QXNearestColor(RGBTree& tree, Rgb wanted, int tolerance = remap_tolerance);
int QXNearestPaletteIndex(const LogPalette& palette, Rgb wanted);

/// For each entry in the range of `colors`, the nearest entry in the same range of `match_into`; ready for
/// GRPort::RemapColors.
std::vector<std::uint8_t> QXBuildRemapTable(const LogPalette& match_into, const LogPalette& colors, int first,
                                            int count);
std::vector<std::uint8_t> QXBuildRemapTableRange(const LogPalette& match_into, const LogPalette& colors,
                                                 int colors_first, int colors_count, int match_first, int match_count);

} // namespace qor
