// Putting a city's citizens to work on its squares. Those left over are its specialists.
#include "engine/city/calc_steps.h"
#include "engine/city/current_city.h"
#include "model/map/geometry.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <utility>

namespace qor {
namespace {

/// A computer city deals its workers out afresh once in this many turns.
constexpr int reassignment_interval = 4;
/// A smaller city always works for food.
constexpr int balanced_size = 3;

constexpr std::uint32_t radius_bits = (1U << city_radius_size) - 1;

/// How many specialists the city means to keep. A computer city tries each turn to put one back to work.
int review_specialists()
{
    City& city = this_city::record();
    int specialists = static_cast<int>(city.worked_tiles >> specialist_count_shift);
    if (this_city::owner_is_human())
        return specialists;

    if (this_city::in_disorder()) {
        city.worked_tiles = 0;
    } else if (city_calc.specialist_review && specialists > 0) {
        if (city.flags.has(CityFlag::MoodOnEdge))
            city.flags.set(CityFlag::KeepsSpecialists);
        else
            --specialists;
    }
    if (specialists == 0)
        city.flags.clear(CityFlag::KeepsSpecialists);
    return specialists;
}

class Assignment {
public:
    explicit Assignment(int specialists) : specialists_(specialists) {}

    /// True when that leaves nobody to place.
    bool keep_current_tiles()
    {
        const std::uint32_t current = this_city::record().worked_tiles & radius_bits;
        city_calc.over_assigned = std::popcount(current) > city_calc.free_workers;
        if (!city_calc.over_assigned) {
            if (is_tile_worked(current_city, city_centre_index))
                work(city_centre_index);
            for (int tile = 0; tile < city_centre_index; ++tile) {
                if (is_tile_worked(current_city, tile))
                    work(tile);
            }
        }
        return city_calc.free_workers == specialists_ || city_calc.free_workers == 0;
    }

    void place_the_rest()
    {
        if (city_calc.free_workers > 0 && !is_worked(city_centre_index))
            work(city_centre_index);
        while (has_hands() && food_comes_first() && work(best_food_tile())) {
        }
        if (!this_city::owner_is_human() && this_city::in_disorder() && city_calc.specialist_review) {
            this_city::record().flags.set(CityFlag::KeepsSpecialists);
            ++specialists_;
        }
        while (has_hands() && work(best_balanced_tile())) {
        }
    }

    void store() const
    {
        this_city::record().worked_tiles = worked_;
        adjust_specialist_count(city_calc.free_workers);
    }

private:
    bool has_hands() const { return city_calc.free_workers > specialists_; }
    bool is_worked(int tile) const { return (worked_ >> tile & 1) != 0; }
    bool is_free(int tile) const { return !is_worked(tile) && city_calc.tile_flags[tile].empty(); }

    /// False for `none`.
    bool work(int tile)
    {
        if (tile == none)
            return false;
        add_tile_yield(tile, true);
        worked_ |= 1U << tile;
        --city_calc.free_workers;
        return true;
    }

    static bool food_comes_first()
    {
        const int food_to_come = city_calc.free_workers / std::max<int>(cosmic.food_per_citizen, 1);
        return city_calc.food + food_to_come < this_city::food_needed() || this_city::size() < balanced_size;
    }

    /// The free tile that `rate` rates highest, above `least`; `none` when none is. A tie keeps the earlier tile.
    /// `rate` reads the tile's yield, and answers nothing for a tile that must not be chosen.
    template <typename Rating, typename Rate>
    int best_free_tile(Rating least, Rate rate) const
    {
        int best = none;
        for (int tile = 0; tile < city_centre_index; ++tile) {
            if (!is_free(tile))
                continue;
            add_tile_yield(tile, false);
            if (const std::optional<Rating> rating = rate(); rating && *rating > least) {
                least = *rating;
                best = tile;
            }
        }
        return best;
    }

    int best_food_tile() const
    {
        const bool needs_a_shield = city_calc.free_workers == 1 && city_calc.shields == 0;
        return best_free_tile(std::pair{0, 0}, [&]() -> std::optional<std::pair<int, int>> {
            if (needs_a_shield && city_calc.tile_shields == 0)
                return std::nullopt;
            return std::pair{city_calc.tile_food, city_calc.tile_trade + 2 * city_calc.tile_shields};
        });
    }

    /// The less the city has to spare of a yield, the more it counts.
    int best_balanced_tile() const
    {
        const int food_weight = 16 / clamp(city_calc.food - this_city::food_needed(), 1, 99);
        const int shield_weight = 3 * this_city::size() / clamp(this_city::spare_shields(), 1, 99);
        const int trade_weight = 2 * this_city::size() / clamp(city_calc.trade, 1, 99);
        return best_free_tile(0, [&]() -> std::optional<int> {
            return food_weight * city_calc.tile_food + shield_weight * city_calc.tile_shields +
                   trade_weight * city_calc.tile_trade;
        });
    }

    int specialists_;
    std::uint32_t worked_ = 0;
};

/// A negative food box means famine at the city's next turn.
void mark_famine()
{
    std::int16_t& box = this_city::record().food_box;
    const bool hungry = city_calc.food < this_city::food_needed();
    if (hungry && box == 0)
        box = -1;
    else if (!hungry && box < 0)
        box = 0;
}

} // namespace

bool drop_unavailable_tiles()
{
    bool blocked_by_human = false;
    for (int tile = 0; tile < city_centre_index; ++tile) {
        if (!city_calc.tile_flags[tile].empty())
            set_tile_worked(current_city, tile, false);
        blocked_by_human |= city_calc.tile_flags[tile].has(CityTileFlag::BlockedByHuman);
    }
    return blocked_by_human;
}

void assign_workers()
{
    city_calc.over_assigned = false;
    city_calc.free_workers = this_city::size() + 1; // the city's own square needs no citizen
    city_calc.food = city_calc.shields = city_calc.trade = 0;

    Assignment assignment(review_specialists());
    const bool besieged = drop_unavailable_tiles();
    const bool afresh = !this_city::owner_is_human() && (game.turn + current_city) % reassignment_interval == 0 &&
                        !this_city::in_disorder() && !besieged;
    if (afresh || !assignment.keep_current_tiles())
        assignment.place_the_rest();
    assignment.store();
    mark_famine();
}

} // namespace qor
