// The computation of one city: its squares, yields, support, trade and mood. It works on the current city and leaves
// its results in one shared record, which is not saved.
#pragma once

#include "base/flags.h"

#include <array>
#include <cstdint>

namespace qor {

enum class CityTileFlag : std::uint8_t {
    Unavailable = 0x01,
    ForeignUnit = 0x04,
    City = 0x08,
    UsedByNeighbour = 0x10,
    BlockedByHuman = 0x20,
};

enum class Yield { Food = 0, Shields = 1, Trade = 2 };
enum class Specialist { None = 0, Entertainer = 1, TaxCollector = 2, Scientist = 3 };
enum class RoadLink { None = 0, Road = 1, Railroad = 2 };
enum class ProductionCategory { Unit = 0, Improvement = 1, Project = 2 };

struct CityCalc {
    std::array<Flags<CityTileFlag>, 25> tile_flags{};
    int palace_city = 0;
    int palace_distance = 0;
    RoadLink capital_link = RoadLink::None;

    int settler_food = 0; ///< eaten by each settler
    int settlers = 0;
    int units_counted = 0;
    int shield_upkeep = 0;
    int units_at_home = 0;
    int aggressive_units = 0;
    int martial_law_units = 0;

    int food_box_factor = 0;   ///< the box holds (size + 1) times this
    int shield_box_factor = 0; ///< an item needs its cost times this
    int pollution_divisor = 0;
    int pollution = 0;
    int population_pollution = 0;

    int food = 0;
    int shields = 0;
    int trade = 0;
    int tile_food = 0; ///< of the square examined last
    int tile_shields = 0;
    int tile_trade = 0;

    int tax = 0;
    int luxury = 0;
    int science = 0;
    int corruption = 0;
    int waste = 0;
    int building_content = 0;
    int happy = 0;
    int unhappy = 0;
    int angry = 0;
    std::array<int, 3> route_income{};
    bool over_assigned = false;

    /// The mood after each of the five stages that the city window explains.
    std::array<int, 5> step_happy{};
    std::array<int, 5> step_unhappy{};
    std::array<int, 5> step_angry{};

    int free_workers = 0; ///< once the workers are placed, the number of specialists
    int specialists = 0;
    bool adding_tiles = false;

    /// Set during a city's turn and while the game shows a city by itself: statistics are gathered, commands refused.
    bool city_stats_on = false;
    bool specialist_review = false;
    bool open_window_after = false;
    bool viewer_city = false;

    ProductionCategory remembered_category = ProductionCategory::Unit;
    int production_shields = 0;
    bool shown_in_window = false;
    bool window_dirty = false;

    int food_routes_out = 0;
    int food_routes_in = 0;
    int food_route_partner = 0;
    int food_surplus = 0;
    int cached_city = -1; ///< the city that this record describes

    int work_wish = 0;
    int work_wish_x = 0;
    int work_wish_y = 0;
    int work_wish_count = 0;
};

extern CityCalc city_calc;

/// Returns happy minus unhappy. Without `force` nothing is recomputed when the record already describes the city.
int recalc_city(bool force);

/// Fills `settler_food` and `food_box_factor`.
void compute_food_rules(int nation);

/// `tile` numbers the squares of the city radius.
int tile_yield(int tile, Yield kind);
void add_tile_yield(int tile, bool add_to_totals);

bool is_tile_worked(int city, int tile);
void set_tile_worked(int city, int tile, bool on);

/// Specialists beyond the sixteen slots are entertainers.
Specialist specialist_slot(int slot);
void set_specialist_slot(int slot, Specialist kind);
int count_specialists(Specialist kind);
void adjust_specialist_count(int change);

ProductionCategory production_category(int item);
/// Notes the current city's item and shields, against which a change of production is judged.
void remember_production_category();
int shields_after_change(int item);

} // namespace qor
