// The second half of a city's computation: what its squares' yields become. Everything here works on the current city
// and on `city_calc`.
#pragma once

namespace qor {

/// `standing` is the government, plus 1 while the city celebrates.
int corruption_divisor(int standing);

/// The part of `amount` that is lost. `capped` limits the distance to the palace, as for waste; `statistics` also
/// notes what the other governments would lose.
int compute_corruption(int amount, bool capped, bool statistics);

/// Factories, power, pollution and waste.
void compute_shields();
void count_food_routes();

enum class SplitMode {
    Computation = 0,
    NewRates = 1,     ///< a stored `City::net_trade` is split again, as the tax window and the advisors do
    WithExtraTax = 2, ///< only `NewRates` uses this, to keep the gold made from shields
};

/// Divides trade into luxury, science and tax, and stores the last two in the city.
void split_trade(int amount, SplitMode mode, int extra_tax = 0);

/// The stages that index `CityCalc::step_happy` and its two companions.
namespace MoodStep {
inline constexpr int Unrecorded = -1;
inline constexpr int Base = 0;
inline constexpr int Luxuries = 1;
inline constexpr int Buildings = 2;
inline constexpr int Units = 3;
inline constexpr int Wonders = 4;
} // namespace MoodStep

/// Makes the happy, unhappy and angry fit the citizens who work, and records them as that `MoodStep`.
void balance_citizens(int step);

/// Returns happy minus unhappy.
int compute_trade_and_mood();

} // namespace qor
