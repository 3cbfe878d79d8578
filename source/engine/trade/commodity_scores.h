// How strongly a city's land, size, buildings and learning incline it to supply or demand each trade good.
#pragma once

#include "model/rules/rule_ids.h"

#include <array>

namespace qor {

/// By commodity. A negative score rules the good out.
using CommodityScores = std::array<int, commodity_count>;

struct MarketScores {
    CommodityScores supply;
    CommodityScores demand;
};

MarketScores score_commodities(int city);

} // namespace qor
