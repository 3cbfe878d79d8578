// The six best finished games, as HALLFAME.DAT in the game folder keeps them.
#pragma once

#include "base/fixed_string.h"
#include "model/records/nation_set.h"

#include <array>
#include <cstdint>

namespace qor {

/// Its fields, their order and their widths are the file's format. Nothing read from the file has been checked.
struct FameEntry {
    static constexpr std::uint16_t level_bits = 0x0F;
    static constexpr std::uint16_t cheated_bit = 0x80;
    static constexpr std::uint16_t scenario_mark = 0x80;

    std::int16_t score = -1;      ///< Negative in an empty place.
    std::uint16_t difficulty = 0; ///< The level, and `cheated_bit`.
    std::int16_t turn = 0;
    std::int16_t year = 0;
    std::uint16_t population = 0;      ///< In ten-thousands.
    std::int16_t objective_points = 0; ///< -1 in a game without objectives.
    std::int16_t year_increment = 0;   ///< This and the next are the scenario's.
    std::int16_t start_year = 0;
    std::uint16_t scenario = 0; ///< `scenario_mark` or 0.
    std::int16_t rating = -1;   ///< Per cent; it decides the order.
    std::uint16_t female = 0;
    std::int16_t title_rank = 0;
    FixedString<24> leader;
    FixedString<24> plural;

    bool empty() const { return score < 0; }
    void vacate() { score = rating = -1; }

    template <typename Archive>
    void describe(Archive& archive)
    {
        archive(score, difficulty, turn, year, population, objective_points, year_increment, start_year, scenario,
                rating, female, title_rank, leader, plural);
    }
};

inline constexpr int fame_places = 6;

/// The best first.
using FameTable = std::array<FameEntry, fame_places>;

void reset_hall_of_fame(FameTable& table);
/// A missing or short file is an empty table.
FameTable read_hall_of_fame();
/// A file that cannot be written stays as it was.
void write_hall_of_fame(const FameTable& table);

/// Puts the entry above the first that is rated lower. Answers its place, or `none`.
int insert_fame_entry(FameTable& table, const FameEntry& entry);

} // namespace qor
