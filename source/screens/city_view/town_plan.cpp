/*
 * Decides which improvement, wonder, house or green stands at each position of a city's panorama.
 * The shared generator is seeded from the city's square and the map seed; then two surveyors write
 * into one plan, first the small lots, then the large. Each goes through its items in turn, built
 * or not, and afterwards fills the positions left in its list. The result repeats only as long as
 * the number and order of the random draws stay the same.
 */
#include "screens/city_view/town_plan.h"

#include "base/numbers.h"
#include "base/random.h"
#include "model/cities/city_queries.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/records/tables.h"
#include "model/rules/rule_ids.h"

#include <optional>
#include <span>
#include <vector>

namespace qor {
namespace {

constexpr int nowhere = -1;
constexpr int filler_count = 4;
constexpr int extra_houses = 2;

struct FixedPosition {
    int item;
    // Indexed by SiteKind, so the order of that enum matters: the sea fort gets 35 on a coast and
    // nowhere by a river or inland.
    std::array<int, 3> by_site;
    bool takes_filler = false;
};

constexpr FixedPosition fixed_improvements[] = {
    {ImprovementId::Walls, {53, 53, 52}},
    {ImprovementId::SeaFort, {35, nowhere, nowhere}, true},
    {ImprovementId::FishingWharf, {54, nowhere, nowhere}},
    {ImprovementId::DrillingRig, {57, nowhere, nowhere}},
    {ImprovementId::Dockyard, {55, nowhere, nowhere}},
};
constexpr FixedPosition fixed_wonders[] = {
    {WonderId::CityTrade, {58, 54, 54}},
    {WonderId::SafeSeas, {59, 4, 3}},
    {WonderId::Walls, {1, 1, 0}},
    {WonderId::AnyGovernment, {56, 55, 57}},
};

// The order matters: places are drawn from the end of the list, so those at the front are used
// last.
std::vector<int> small_positions(SiteKind site)
{
    if (site == SiteKind::Coastal)
        return {17, 11, 28, 2, 37, 18, 27, 26, 12, 33, 19, 25, 13, 20,
                52, 24, 14, 6, 5,  16, 15, 50, 23, 22, 21, 30, 29};
    if (site == SiteKind::River)
        return {27, 11, 26, 2, 32, 28, 25, 24, 12, 43, 29, 23, 13, 30,
                22, 52, 14, 6, 5,  17, 15, 50, 19, 18, 16, 21, 20};
    return {59, 58, 57, 34, 24, 10, 23, 1,  36, 25, 22, 21, 11, 32, 26, 20,
            12, 27, 15, 49, 13, 5,  4,  16, 14, 47, 18, 17, 19, 29, 28};
}

std::vector<int> large_positions(SiteKind site)
{
    if (site == SiteKind::Coastal)
        return {43, 0, 40, 10, 36, 34, 44, 3, 41, 38, 9, 45, 8, 49, 48, 51, 42, 7, 4, 39, 32, 47, 46, 31};
    if (site == SiteKind::River)
        return {56, 38, 0, 35, 31, 10, 39, 44, 36, 3, 33, 40, 37, 9, 8, 49, 48, 34, 51, 7, 47, 46, 42, 41};
    return {9, 56, 42, 39, 35, 55, 2, 8, 7, 43, 33, 44, 40, 37, 41, 6, 51, 50, 48, 38, 46, 45, 31, 30};
}

/// Shares out the positions of one size.
struct Surveyor {
    TownPlan& plan;
    SiteKind site;
    std::span<const FixedPosition> fixed;
    std::vector<int> free;
    Lot::Use houses;
    Lot::Use green;
    int house_budget;

    /// From the last quarter of the list, so that the early items get the best places.
    int take_free_position()
    {
        if (free.empty())
            return nowhere;
        const int last = static_cast<int>(free.size()) - 1;
        // With 27 places left, last is 26 and the index falls between 19 and 26. The back entry
        // then fills the gap, so the front of the list keeps its order.
        int& entry = free[random_range(3 * last / 4, last)];
        const int position = entry;
        entry = free.back();
        free.pop_back();
        return position;
    }

    // The first lots filled become houses until the budget is used up, the rest green. A built
    // item takes nothing from the budget, so a building on a house lot can hand that house to a
    // later filler.
    void fill(int position, int filler)
    {
        plan[position] = {house_budget > 0 ? houses : green, filler};
        --house_budget;
    }

    const FixedPosition* fixed_position(int item) const
    {
        for (const FixedPosition& row : fixed) {
            if (row.item == item)
                return &row;
        }
        return nullptr;
    }

    void place(Lot item, bool built)
    {
        const FixedPosition* row = fixed_position(item.number);
        const int position = row ? row->by_site[static_cast<int>(site)] : take_free_position();
        // Without a place no filler is drawn either. That depends on the site and the length of
        // the list, not on what is built, so the sequence of draws holds.
        if (position == nowhere)
            return;
        // Drawn for a built item too: that keeps all later items in their places.
        const int filler = random_range(0, filler_count - 1);
        if (built)
            plan[position] = item;
        else if (!row || row->takes_filler)
            fill(position, filler);
    }

    void fill_the_rest()
    {
        while (!free.empty()) {
            const int position = take_free_position();
            fill(position, random_range(0, filler_count - 1));
        }
    }
};

} // namespace

// Coast wins over river; a river counts on the city's own square or a neighbouring one.
SiteKind site_kind(int city)
{
    if (cities[city].flags.has(CityFlag::Coastal))
        return SiteKind::Coastal;
    for (const NearSquare square : neighbours_and_centre(cities[city].x, cities[city].y)) {
        if (has_river(square.x, square.y))
            return SiteKind::River;
    }
    return SiteKind::Inland;
}

TownPlan plan_town(int city)
{
    using Use = Lot::Use;
    const SiteKind site = site_kind(city);
    const int houses = cities[city].size + extra_houses;
    set_random_seed(static_cast<std::uint32_t>(wrap_i16(cities[city].x * 256 + cities[city].y + world_map.seed)));

    TownPlan plan;
    // Each surveyor gets its own budget: a city of size 8 allows 10 small houses and 10 large
    // ones.
    Surveyor small{plan, site, fixed_improvements, small_positions(site), Use::SmallHouses, Use::SmallGreen, houses};
    for (int building = ImprovementId::FirstBuilding; building <= ImprovementId::LastBuilding; ++building)
        small.place({Use::Improvement, building}, city_has_improvement(city, building));
    small.fill_the_rest();

    Surveyor large{plan, site, fixed_wonders, large_positions(site), Use::LargeHouses, Use::LargeGreen, houses};
    for (int wonder = 0; wonder < std::ssize(game.wonder_city); ++wonder)
        large.place({Use::Wonder, wonder}, game.wonder_city[wonder] == city);
    large.fill_the_rest();
    return plan;
}

} // namespace qor
