/*
 * Looks up a painter in a table by the first word of a command and hands it the remaining words.
 * The minimum in each row lets a painter index its required arguments without checking them.
 */
#include "painters/painters.h"

namespace qor::assetgen {
namespace {

/// "index N": the whole cell in one exact palette index.
void paint_index(Canvas& cell, Arguments arguments)
{
    cell = Canvas(cell.width(), cell.height(), Paint::exact(parse_number(arguments[0])));
}

struct Painter {
    std::string_view name;
    std::size_t least_arguments;
    void (*paint)(Canvas&, Arguments);
};

constexpr Painter painters[] = {
    {"index", 1, paint_index},       {"ground", 2, paint_ground},
    {"square", 1, paint_square},     {"sea", 0, paint_sea},
    {"coast", 2, paint_coast},       {"blend-mask", 0, paint_blend_mask},
    {"hit-mask", 0, paint_hit_mask}, {"direction-mask", 0, paint_direction_mask},
};

} // namespace

void run_painter(Canvas& cell, Arguments words)
{
    // The name counts as a word, hence `>`: "coast" with 2 arguments needs 3 words. Testing the
    // size first keeps words[0] from being read when there are none.
    for (const Painter& painter : painters)
        if (words.size() > painter.least_arguments && words[0] == painter.name)
            return painter.paint(cell, words.subspan(1));
    fail("there is no painter \"{}\", or it needs more arguments", words.empty() ? "" : words[0]);
}

} // namespace qor::assetgen
