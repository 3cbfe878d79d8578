// A plan: the source of a premade world or a scenario. Each line reads "keyword: field, field, ...", and ";" starts a
// comment. docs/art-and-texts.md lists the keywords.
#pragma once

#include "base/geometry.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qor::worldgen {

struct PlanError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Hands out its fields from left to right, and throws `PlanError` at one that is missing or makes no sense.
class PlanLine {
public:
    PlanLine(int line_number, std::string_view text);

    bool has_more() const { return next_ < fields_.size(); }
    const std::string& text();
    int number(int lowest, int highest);
    /// Two fields, which must name a square of the map.
    Point square();

    /// The row of a rule table that the field names. `name_of` gives a row's string handle.
    template <typename Table, typename Name>
    int row_of(const Table& table, Name name_of)
    {
        const std::string& name = text();
        for (int row = 0; row < std::ssize(table); ++row) {
            if (is_called(name_of(table[row]), name))
                return row;
        }
        fail("the rules have nothing of that kind called " + name);
    }

    template <typename Table>
    int row_of(const Table& table)
    {
        return row_of(table, [](const auto& row) { return row.name; });
    }

    [[noreturn]] void fail(std::string_view why) const;

private:
    static bool is_called(int handle, std::string_view name);

    int line_number_;
    std::vector<std::string> fields_;
    std::size_t next_ = 0;
};

class Plan {
public:
    explicit Plan(std::string_view text);

    std::vector<PlanLine> take_all(std::string_view keyword);
    PlanLine take_one(std::string_view keyword);
    /// Throws at a line that nobody took.
    void check_all_taken() const;

private:
    std::vector<std::pair<std::string, PlanLine>> lines_;
};

} // namespace qor::worldgen
