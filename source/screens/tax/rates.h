// The arithmetic behind the tax window: how a nation's trade is shared between tax, science and luxury. Every rate is
// in tenths, and the three add up to `whole_rate`.
#pragma once

namespace qor {

inline constexpr int whole_rate = 10;

/// The most that the nation's government lets it spend on any one of the three.
int max_rate_for_government(int nation);

/// Brings the nation's own rates within `max_rate`. True when they were not.
bool cut_rates_to_limit(int nation, int max_rate);

/// One of the two rates that make room for a third.
struct PartnerRate {
    int& rate;
    bool locked = false;
};

/// Makes the three add up again. `first` gives way first, and is the first to rise while it is below `first_start`.
/// When neither partner can change, `moved` itself is pushed back.
void balance_rates(int& moved, PartnerRate first, PartnerRate second, int first_start, int max_rate);

/// For one turn.
struct TaxTotals {
    int income = 0;
    int science_total = 0;
    int upkeep = 0;
};

/// What the nation's cities would yield at those rates. The nation keeps its own, but its cities keep the trial
/// figures.
TaxTotals compute_tax_totals(int nation, int tax, int science);

} // namespace qor
