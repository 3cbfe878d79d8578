// What a caravan earns when it delivers, and the routes that it opens.
#include "base/random.h"
#include "engine/city/city_calc.h"
#include "engine/movement/path_finding.h"
#include "engine/outside/outside.h"
#include "engine/research/research.h"
#include "engine/trade/caravans.h"
#include "engine/trade/route_links.h"
#include "engine/trade/trade_routes.h"
#include "engine/units/unit_lifecycle.h"
#include "model/cities/city_queries.h"
#include "model/map/geometry.h"
#include "model/map/tiles.h"
#include "model/nations/advances.h"
#include "model/nations/nation_texts.h"
#include "model/nations/treaties.h"
#include "model/rules/rule_tables.h"

#include <algorithm>

namespace qor {
namespace {

constexpr int early_trade_turns = 200;
constexpr int least_revenue_cap = 200;
constexpr int goodwill = 10;

/// What a demand for each good adds to the revenue, in halves of it.
constexpr std::array<int, commodity_count> demand_bonus_halves{0, 0, 0, 1, 0, 1, 0, 0, 1, 2, 1, 2, 2, 2, 3, 4};

// Holds the caravan's details by value, so they outlive the unit. The cities are held by index, so
// from() and to() show their current state.
struct Delivery {
    int nation;
    int unit_type;
    int cargo;
    int home;
    int destination;

    const City& from() const { return cities[home]; }
    const City& to() const { return cities[destination]; }
    bool is_food() const { return cargo == Commodity::Food; }
    bool is_domestic() const { return to().owner == nation; }
    bool is_overseas() const { return tile_body(from().x, from().y) != tile_body(to().x, to().y); }
    Sound sound() const { return unit_type == UnitTypeId::Lorries ? Sound::Diesel : Sound::Marketplace; }
};

int home_of(const Unit& caravan)
{
    // A caravan without a home counts as coming from its owner's nearest city. If there is none,
    // city 0 stands in, so the result can be used as an index.
    return caravan.home() != none ? caravan.home() : std::max(nearest_city(caravan.x, caravan.y, caravan.owner), 0);
}

int journey_length(const Delivery& delivery)
{
    int distance = real_distance(delivery.to().x, delivery.to().y, delivery.from().x, delivery.from().y);
    // Evens out map sizes: a distance of 20 counts as 16 on a large map and 25 on a small one.
    if (game.game_flags.has(GameFlag::LargeMap))
        distance = distance * 4 / 5;
    if (game.game_flags.has(GameFlag::SmallMap))
        distance = distance * 5 / 4;
    return distance;
}

int base_revenue(const Delivery& delivery)
{
    // A distance of 20 with 12 trade at each end gives 30 * 24 / 24 = 30. Overseas that becomes
    // 60, and lorries raise it to 90 if the city is foreign; at home the halving comes first,
    // leaving 45.
    int revenue = (journey_length(delivery) + 10) * (delivery.to().base_trade + delivery.from().base_trade) / 24;
    if (delivery.is_overseas())
        revenue *= 2;
    if (delivery.is_domestic())
        revenue >>= 1;
    if (delivery.unit_type == UnitTypeId::Lorries)
        revenue += revenue >> 1;
    return revenue;
}

/// Each point adds half the revenue.
int transport_points(const Delivery& delivery)
{
    const City& to = delivery.to();
    int points = static_cast<int>(road_connection(delivery.nation, to.x, to.y, delivery.from().x, delivery.from().y));
    // An air link is worth two points across water and one on the same land.
    if (joined_by_air(delivery.home, delivery.destination))
        points += delivery.is_overseas() ? 2 : 1;
    for (const int city : {delivery.destination, delivery.home})
        points += city_has_improvement(city, ImprovementId::RingRoad);
    return points;
}

int apply_demand(int revenue, const Delivery& delivery)
{
    // Taken once from the incoming revenue, before any doubling. Food skips the table.
    const int bonus = delivery.is_food() ? 0 : revenue * demand_bonus_halves[delivery.cargo] / 2;
    for (const int demand : delivery.to().demands) {
        if (demand == delivery.cargo)
            revenue = delivery.is_domestic() ? 2 * revenue + bonus : 2 * (revenue + bonus);
    }
    return revenue;
}

/// Far goods fetch less as travel grows easier.
int apply_era(int revenue, int nation)
{
    // The doubling ends at turn 200 or with either advance, whichever comes first.
    if (game.turn < early_trade_turns && !knows_advance(nation, AdvanceId::Clockwork) &&
        !knows_advance(nation, AdvanceId::OceanSailing))
        revenue *= 2;
    for (const int advance : {AdvanceId::Railways, AdvanceId::PoweredFlight}) {
        if (knows_advance(nation, advance))
            revenue -= revenue / 3;
    }
    return revenue;
}

// The order matters, since each step works on the result of the one before. Three transport points
// turn 30 into 75 before demand and era apply.
int payment_for(const Delivery& delivery)
{
    int revenue = base_revenue(delivery);
    revenue += revenue * transport_points(delivery) / 2;
    revenue = apply_era(apply_demand(revenue, delivery), delivery.nation);
    // Two thirds of the current research cost, but at least 200 to 209. A cost of 900 allows 600,
    // while a cost of 150 would give 100 and is raised to the floor.
    const int cap = clamp(research_cost(delivery.nation) * 2 / 3, least_revenue_cap + rand() % 10, max_treasury);
    return clamp(revenue, 0, cap);
}

void set_commodity_slot(int slot, int commodity)
{
    if (commodity == Commodity::Food)
        set_string_slot_label(slot, Label::Food);
    else
        set_string_slot(slot, commodity_names[commodity]);
}

void tell_sender(const Delivery& delivery, int unit, int payment)
{
    set_commodity_slot(0, delivery.cargo);
    set_string_slot(1, delivery.from().name);
    set_string_slot(2, delivery.to().name);
    number_slots[0] = payment;
    sounds().play_sound(delivery.sound());
    // Shows the unit itself, so this has to run before caravan_arrives destroys it; tell_host runs
    // afterwards and uses the type.
    tell(delivery.is_food() ? "FOODCARAVAN" : "CARAVAN", Picture::unit(unit));
}

void tell_host(const Delivery& delivery, int return_good)
{
    sounds().play_sound(delivery.sound());
    set_string_slot(0, nation_adjective(delivery.nation));
    set_commodity_slot(1, delivery.cargo);
    set_string_slot(2, delivery.from().name);
    set_string_slot(3, delivery.to().name);
    set_commodity_slot(4, return_good);
    tell("CARAVANOTHER", Picture::unit_type(delivery.unit_type));
}

void fill_half_the_food_box(int index)
{
    select_city(index);
    // The food box factor read below belongs to the selected city's calculation, so selecting and
    // recalculating must come first. Size 5 with a factor of 10 adds 6 * 10 / 2 = 30 food.
    recalc_city(true);
    City& city = cities[index];
    city.food_box = saturate_i16(city.food_box + (city.size + 1) * city_calc.food_box_factor / 2);
}

void pay(int nation, int payment)
{
    // The same amount is paid twice over, once as gold and once as research.
    nations[nation].treasury += payment;
    nations[nation].research_progress = saturate_i16(nations[nation].research_progress + payment);
    if (nation == viewing_nation)
        map_display().refresh_status_window(true);
}

/// Best of all is a good still on offer that the caravan's home demands.
int choose_return_good(const Delivery& delivery)
{
    const auto& wanted = delivery.from().demands;
    int best = none;
    int best_score = 0;
    for (const int supply : delivery.to().supplies) {
        // The random part stays below 10, so the tiers cannot overlap: 0 to 7 for a good no longer
        // on offer, 10 to 17 for one on offer, and 20 or more if the home city wants it.
        int score = rand() % 8;
        if (supply >= 0)
            score += 10 + 10 * static_cast<int>(std::count(wanted.begin(), wanted.end(), supply));
        // The good just delivered is not carried back. A tie goes to the later supply, and a score
        // of 0 can still win; none is left only when every supply is that same good.
        if (std::abs(supply) != delivery.cargo && score >= best_score) {
            best_score = score;
            best = std::abs(supply);
        }
    }
    return best;
}

} // namespace

void caravan_arrives(int unit, int city)
{
    const Unit& caravan = units[unit];
    const int cargo = clamp(caravan.commodity(), Commodity::Food, commodity_count - 1);
    // Everything needed later is gathered here, because the caravan reference points at a record
    // that is destroyed below.
    const Delivery delivery{caravan.owner, caravan.type, cargo, home_of(caravan), city};
    const int host = delivery.to().owner;

    const int payment = payment_for(delivery);
    if (is_human(delivery.nation))
        tell_sender(delivery, unit, payment);
    // Lowering the value improves the attitude, and it is done in both directions.
    adjust_attitude(host, delivery.nation, -goodwill);
    adjust_attitude(delivery.nation, host, -goodwill);
    if (delivery.is_food())
        fill_half_the_food_box(city);
    else
        pay(delivery.nation, payment);

    destroy_unit(unit);
    add_trade_route(delivery.home, city, cargo);
    // Food opens a route one way only; other goods also get a return route with a good chosen from
    // the destination's supplies.
    if (delivery.is_food())
        return;

    const int return_good = choose_return_good(delivery);
    add_trade_route(city, delivery.home, return_good);
    if (is_human(host) && !delivery.is_domestic())
        tell_host(delivery, return_good);
}

} // namespace qor
