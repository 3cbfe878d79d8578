/*
 * Splits a plan into keyword lines and hands them out on request. Taking a line removes it from
 * the plan, so whatever is left at the end is a keyword nobody knew. Each line keeps its number
 * and a cursor over its fields, and every complaint about a field goes through `fail`, which adds
 * that number.
 */
#include "worldgen/plan.h"

#include "base/strings.h"
#include "model/map/world_map.h"
#include "model/text/string_heap.h"

#include <fmt/core.h>

#include <algorithm>

namespace qor::worldgen {
namespace {

/// Removes and returns the text up to the separator.
std::string_view cut_at(std::string_view& text, char separator)
{
    const std::string_view head = text.substr(0, text.find(separator));
    // Without a separator the head is the whole text, and one more would run past its end, hence
    // the minimum. "a,b" leaves "b", and "b" leaves nothing.
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return trimmed(head);
}

} // namespace

PlanLine::PlanLine(int line_number, std::string_view text) : line_number_(line_number)
{
    // An empty field between two commas is kept, but nothing follows a final comma: "a,,b" gives
    // three fields, "a," only one.
    while (!text.empty())
        fields_.emplace_back(cut_at(text, ','));
}

const std::string& PlanLine::text()
{
    if (!has_more())
        fail("a field is missing");
    return fields_[next_++];
}

int PlanLine::number(int lowest, int highest)
{
    const std::string& field = text();
    const int value = leading_number(field);
    // Writing the value back and comparing refuses whatever is not a plain number: "12x" and "07"
    // both fail, as they would come back as "12" and "7".
    if (field != std::to_string(value) || value < lowest || value > highest)
        fail(fmt::format("{} is not a number from {} to {}", field, lowest, highest));
    return value;
}

Point PlanLine::square()
{
    const int x = number(0, world_map.width - 1);
    const int y = number(0, world_map.height - 1);
    // Only every second x exists in a row: (3, 5) is a square, (3, 4) is not. The map must have
    // its size before this is called.
    if ((x + y) % 2 != 0)
        fail("x + y must be even");
    return {x, y};
}

void PlanLine::fail(std::string_view why) const
{
    throw PlanError(fmt::format("line {}: {}", line_number_, why));
}

bool PlanLine::is_called(int handle, std::string_view name)
{
    return equals_ignoring_case(heap_string(handle), name);
}

Plan::Plan(std::string_view text)
{
    for (int number = 1; !text.empty(); ++number) {
        std::string_view whole = cut_at(text, '\n');
        // The comment goes before the keyword is sought, so a colon inside a comment means
        // nothing. Blank lines are dropped but still counted, which keeps the reported numbers
        // true to the file.
        std::string_view line = cut_at(whole, ';');
        if (const std::string_view keyword = cut_at(line, ':'); !keyword.empty())
            lines_.emplace_back(keyword, PlanLine(number, line));
    }
}

std::vector<PlanLine> Plan::take_all(std::string_view keyword)
{
    std::vector<PlanLine> taken;
    for (const auto& [key, line] : lines_) {
        if (key == keyword)
            taken.push_back(line);
    }
    std::erase_if(lines_, [&](const auto& line) { return line.first == keyword; });
    return taken;
}

PlanLine Plan::take_one(std::string_view keyword)
{
    const std::vector<PlanLine> taken = take_all(keyword);
    if (taken.size() != 1)
        throw PlanError(fmt::format("there must be exactly one \"{}\" line", keyword));
    return taken.front();
}

void Plan::check_all_taken() const
{
    if (!lines_.empty())
        lines_.front().second.fail("unknown keyword " + lines_.front().first);
}

} // namespace qor::worldgen
