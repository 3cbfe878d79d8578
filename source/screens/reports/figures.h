// The figures that the reports show, apart from how they are drawn.
#pragma once

#include "model/records/city.h"
#include "model/records/nation_set.h"
#include "model/text/label_ids.h"

#include <string>
#include <vector>

namespace qor {

/// A nation's income and running costs for one turn, from its cities as they were last computed.
struct TradeAccounts {
    struct Upkeep {
        int improvement = 0;
        int count = 0;
        int gold = 0; ///< For all of them together.
    };

    std::vector<Upkeep> buildings; ///< Only those that cost something.
    int upkeep = 0;
    int tax = 0; ///< Cities in disorder add nothing to these two.
    int science = 0;
    int turns_per_advance = 0;
};
TradeAccounts trade_accounts(int nation);

/// From the science of all its cities, in disorder or not; 0 when they make none.
int turns_per_advance(int nation);

/// What the colour of a city's name tells in the lists of cities, from its citizens as last computed.
enum class CityMood { Plain, WouldCelebrate, Disorder };
CityMood city_mood(const City& city);

/// "(12/60)": the shields gathered toward the city's production, and what it costs under these rules.
std::string production_progress(const City& city);

/// A row of the wonders report: a wonder that has been built, or the heading of the epoch of the one after it.
struct WonderItem {
    int wonder = 0;
    bool heading = false;
};
/// Each epoch that has a wonder built gets one heading, before its first wonder.
std::vector<WonderItem> wonder_report_items();

/// The five best cities of the world, the best first.
std::vector<int> top_cities();

/// One row of the demographics report.
struct Statistic {
    Label name{};
    PerNation<int> values{};
    std::string own_text;      ///< The value of the nation asked about, with its unit.
    std::string leader_suffix; ///< Follows the leading nation's value.
    bool lower_is_better = false;
};
/// Recomputes every city of the world.
std::vector<Statistic> compute_demographics(int nation);

struct Standing {
    int rank = 1; ///< Among the living nations.
    int leader = 0;
};
Standing standing_in(const Statistic& statistic, int nation);

/// In the order of the section "HISTORIES".
enum class HistoryMeasure { Wealth, Might, Learning, Happiness, Size };
/// The living nations, the first first. Those with a negative score are left out.
std::vector<int> rank_for_historians(HistoryMeasure measure);

/// Per cent.
int rating_of_score(int score, int difficulty);
int title_index_of_rating(int rating);

} // namespace qor
