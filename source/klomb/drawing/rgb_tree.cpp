/*
 * Finds near palette colours with a k-d tree and builds remap tables from the answers. Build puts
 * the colours into one vector whose nodes link to each other by position, and QXNearestColor walks
 * it with a stack of postponed branches. The tolerance prunes that walk, so a colour further off
 * may be missed. The remap routines build a tree over one palette and query it with each colour of
 * another.
 */
#include "klomb/drawing/rgb_tree.h"

#include "base/numbers.h"

#include <climits>

namespace qor {
namespace {

using Components = std::array<int, 3>;

constexpr Rgb mid_grey{128, 128, 128};

Components components_of(Rgb color)
{
    // Green comes first, so the root splits by green. Nodes and search targets must share this
    // order.
    return {color.g, color.r, color.b};
}

int next_axis(int axis)
{
    return (axis + 1) % 3;
}

int squared_distance(const Components& a, const Components& b)
{
    int sum = 0;
    for (std::size_t axis = 0; axis < a.size(); ++axis)
        sum += (a[axis] - b[axis]) * (a[axis] - b[axis]);
    return sum;
}

} // namespace

void RGBTree::Build(std::span<const Rgb> colors, int first)
{
    nodes_.clear();
    // Set even for an empty range, which is why a search there answers 0 and not -1.
    built_ = true;
    if (colors.empty())
        return;
    // A central root keeps the tree shallow.
    const int central = host::nearest_color(colors, mid_grey);
    // The tree is not rebalanced, so insertion order sets its shape: from the central colour down
    // to the start, then from the one after it up to the end.
    for (int position = central; position >= 0; --position)
        insert(colors[position], first + position);
    for (int position = central + 1; position < std::ssize(colors); ++position)
        insert(colors[position], first + position);
}

void RGBTree::insert(Rgb color, int index)
{
    const int added = static_cast<int>(nodes_.size());
    nodes_.push_back({components_of(color), index});
    // The new node is stored first and then linked in by walking down from the root. The very
    // first node is the root itself, so the loop does not run.
    for (int at = 0, axis = 0; at != added; axis = next_axis(axis)) {
        Node& node = nodes_[at];
        // Equal values go to the high side, so duplicates are kept as separate nodes.
        int& child = node.components[axis] > nodes_[added].components[axis] ? node.low : node.high;
        if (child == none)
            child = added;
        at = child;
    }
}

int QXNearestColor(RGBTree& tree, Rgb wanted, int tolerance)
{
    if (!tree.built_)
        return -1;
    struct Branch {
        int node;
        int axis;
    };
    std::vector<Branch> pending;
    if (!tree.nodes_.empty())
        pending.push_back({0, 0});

    const Components target = components_of(wanted);
    int best = 0;
    int least = INT_MAX;
    tree.visits_ = 0;
    // An exact match cannot be beaten, so a distance of 0 ends both loops.
    while (!pending.empty() && least != 0) {
        Branch at = pending.back();
        pending.pop_back();
        for (; at.node != RGBTree::none && least != 0; at.axis = next_axis(at.axis)) {
            ++tree.visits_;
            const RGBTree::Node& node = tree.nodes_[at.node];
            const int excess = node.components[at.axis] - target[at.axis];
            // With tolerance 32 and a target green of 100, a node at 60 gives -40. Its low side is
            // no closer on this axis, so only the high side is followed and the node is not
            // measured.
            if (excess <= -tolerance) {
                at.node = node.high;
                continue;
            }
            if (excess <= tolerance) {
                // A node at 90 is near enough for both sides to matter: the high side waits on the
                // stack, the node is measured and the low side comes next. A node at 200 leads
                // only to the low side.
                pending.push_back({node.high, next_axis(at.axis)});
                if (const int distance = squared_distance(node.components, target); distance < least) {
                    least = distance;
                    best = node.index;
                }
            }
            at.node = node.low;
        }
    }
    return best;
}

int QXNearestPaletteIndex(const LogPalette& palette, Rgb wanted)
{
    RGBTree tree;
    // The tree serves this one query; for many colours, a remap table shares one tree.
    tree.Build(QXGetPaletteRGB(palette, 0, palette_size), 0);
    return QXNearestColor(tree, wanted);
}

std::vector<std::uint8_t> QXBuildRemapTable(const LogPalette& match_into, const LogPalette& colors, int first,
                                            int count)
{
    return QXBuildRemapTableRange(match_into, colors, first, count, first, count);
}

std::vector<std::uint8_t> QXBuildRemapTableRange(const LogPalette& match_into, const LogPalette& colors,
                                                 int colors_first, int colors_count, int match_first, int match_count)
{
    RGBTree tree;
    // Passing match_first makes the answers indices into the whole palette, not positions in the
    // range.
    tree.Build(QXGetPaletteRGB(match_into, match_first, match_count), match_first);
    std::vector<std::uint8_t> table;
    // Entry i belongs to colour colors_first + i, so RemapColors needs colors_first as its
    // `first`.
    for (const Rgb color : QXGetPaletteRGB(colors, colors_first, colors_count))
        table.push_back(wrap_u8(QXNearestColor(tree, color)));
    return table;
}

} // namespace qor
