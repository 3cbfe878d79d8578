/*
 * Turns the yields summed in `city_calc` into what the city gains. The shield stage multiplies
 * shields by factories and power, derives pollution from them and then takes off waste. The trade
 * stage adds route income, removes corruption and divides the rest into luxury, science and tax
 * before the mood is computed. It also copies the food and shield totals into the city record, so
 * `compute_shields` and `count_food_routes` have to run before it. Along the way,
 * `score_government` is told how other governments would have fared.
 */
#include "engine/city/city_economy.h"

#include "engine/city/calc_steps.h"
#include "engine/city/current_city.h"
#include "engine/trade/commodities.h"
#include "engine/trade/route_links.h"

#include <algorithm>

namespace qor {
namespace {

constexpr int max_waste_distance = 16;
constexpr int pollution_free_shields = 20;

constexpr int entertainer_luxury = 2;
constexpr int collector_tax = 3;
constexpr int scientist_science = 3;

bool is_incorruptible()
{
    return this_city::government() == Government::Theocracy || this_city::government() == Government::Democracy;
}

int standing_under(int government)
{
    return government + this_city::celebrating();
}

int loss_over_distance(int amount, int distance, int standing)
{
    // With a divisor of 8, an amount of 20 at distance 16 loses 20 * 16 * 3 / (8 * 20) = 6.
    return amount * distance * 3 / (corruption_divisor(standing) * 20);
}

/// Under the primitive governments a human's cities count as further from the palace, the harder the game.
int loss_by_palace_distance(int amount, bool capped, int standing)
{
    int distance = capped ? std::min(city_calc.palace_distance, max_waste_distance) : city_calc.palace_distance;
    // Celebration raises the standing, so a celebrating city under `Starting` escapes this. A
    // distance of 0 stays 0 and loses nothing. The difficulty is added after the cap, so a capped
    // distance can still end above 16.
    if (this_city::owner_is_human() && standing <= Government::Starting && distance != 0)
        distance = clamp(distance + game.difficulty, 0, max_palace_distance);
    return loss_over_distance(amount, distance, standing);
}

int trade_corruption(bool statistics)
{
    // Computed even for a government without corruption, because the call also notes the scores of
    // the other governments.
    const int corruption = compute_corruption(city_calc.trade, false, statistics);
    return is_incorruptible() ? 0 : corruption;
}

void apply_factories()
{
    const bool clean_power = this_city::has(ImprovementId::RiverDam) || this_city::has(ImprovementId::AtomicStation) ||
                             this_city::owner_has_wonder(WonderId::Power);
    const bool sun_farm = this_city::has(ImprovementId::SunFarm);
    const bool powered = clean_power || sun_farm || this_city::has(ImprovementId::CoalStation);
    // `compute_pollution` divides by this, so it must be set first. It is 1, 2 or 3, never 0.
    city_calc.pollution_divisor = sun_farm || this_city::has(ImprovementId::ReclamationPlant) ? 3 : clean_power ? 2 : 1;

    // Both in quarters.
    const int factories = 2 * (this_city::has(ImprovementId::Factory) + this_city::has(ImprovementId::RobotWorks));
    // Power adds nothing without a factory. With one powered factory 10 shields become 10 + 5 + 5
    // = 20, with both factories 10 + 10 + 5 = 25. The two parts are rounded down separately, so 7
    // shields with one powered factory give 7 + 3 + 3 = 13.
    const int power = std::min(powered ? 2 : 0, factories);
    city_calc.shields += (city_calc.shields * factories >> 2) + (city_calc.shields * power >> 2);
}

/// In quarters for each citizen.
int citizen_pollution()
{
    if (this_city::has(ImprovementId::Tramway))
        return 0;
    int pollution = 0;
    for (const int advance : {AdvanceId::Industry, AdvanceId::MotorCars, AdvanceId::AssemblyLines, AdvanceId::Polymers})
        pollution += this_city::owner_knows(advance);
    // Leaves before `PublicHealth` is looked at, whose absence would otherwise make the citizens
    // of an early nation pollute.
    if (pollution == 0)
        return 0;
    pollution += !this_city::owner_knows(AdvanceId::PublicHealth);
    pollution -= this_city::owner_knows(AdvanceId::Ecology) + this_city::has(ImprovementId::SunFarm);
    return std::max(pollution, 0);
}

// Reads the shields after the factories and before waste is taken.
void compute_pollution()
{
    // Not raised to 0: 12 shields with divisor 1 give -8, which offsets the pollution of the
    // citizens. The total can therefore be negative.
    const int from_shields = city_calc.shields / city_calc.pollution_divisor - pollution_free_shields;
    city_calc.population_pollution = citizen_pollution();
    city_calc.pollution = (this_city::has(ImprovementId::SunFarm) ? 0 : from_shields) +
                          (this_city::size() * city_calc.population_pollution >> 2);
}

// Returns the spare shields lost to distance. The link to the capital leaves three, two or one
// third of the loss, so 9 becomes 6 by road and 3 by railroad, and the government divides it
// further.
int compute_waste()
{
    const int spare = this_city::spare_shields();
    // Comes before the exemptions below, so that the statistics are noted for exempt cities too.
    const int waste = compute_corruption(spare, true, true) * (3 - static_cast<int>(city_calc.capital_link)) / 3 /
                      (this_city::government() / 2 + 1);
    const bool building_first_palace = this_city::is_building(ImprovementId::Palace) && city_calc.palace_city == none;
    if (this_city::owner() == barbarians || is_incorruptible() || building_first_palace)
        return 0;
    // At least one spare shield survives. With none to spare the limit is negative and the waste
    // becomes 0.
    return std::max(std::min(waste, spare - 1), 0);
}

int route_income(int slot)
{
    const City& city = this_city::record();
    // A negative commodity marks a food route, which `count_food_routes` handles.
    if (city.route_commodity[slot] < 0)
        return 0;
    const int partner = city.route_partner[slot];
    const int link = route_link(current_city, partner) + this_city::has(ImprovementId::RingRoad);
    // Rounded to the nearest eighth: base trades of 20 and 17 give 41 / 8 = 5. Each point of
    // `link` then adds half, so 2 points make 10, and a partner of the same owner halves that to
    // 5.
    int income = (cities[partner].base_trade + city.base_trade + 4) / 8;
    income += income * link / 2;
    return cities[partner].owner == city.owner ? income >> 1 : income;
}

// Luxury is served first and science is limited to what remains. Tax takes the rest, so the three
// always add up to `amount`, and science cut by the theocracy's maximum turns into tax.
void split_by_rates(int amount)
{
    const Nation& nation = this_city::nation();
    const bool theocracy = nation.government == Government::Theocracy;
    const int science_rate = theocracy ? std::min(nation.science_rate, cosmic.max_science_rate) : nation.science_rate;
    city_calc.luxury = clamp((amount * nation.luxury_rate() + 4) / full_rate, 0, amount);
    city_calc.science = clamp((amount * science_rate + 4) / full_rate, 0, amount - city_calc.luxury);
    city_calc.tax = amount - city_calc.luxury - city_calc.science;

    const int science_worth = (this_city::owner_trait(Trait::Civility) + 3) * city_calc.science / 4;
    // Noted before the luxury of a computer theocracy is moved into science below.
    this_city::score_government(Government::Theocracy, city_calc.luxury / 2 - science_worth);
    if (theocracy && !this_city::owner_is_human()) {
        city_calc.science += city_calc.luxury;
        city_calc.luxury = 0;
    }
}

void add_specialists()
{
    city_calc.luxury += entertainer_luxury * count_specialists(Specialist::Entertainer);
    city_calc.tax += collector_tax * count_specialists(Specialist::TaxCollector);
    city_calc.science += scientist_science * count_specialists(Specialist::Scientist);
}

/// A theocracy loses science, and takes as offerings what its buildings would have given in contentment.
void apply_theocracy()
{
    city_calc.building_content = content_from_buildings();
    if (this_city::owner_has_wonder(WonderId::Contentment))
        city_calc.building_content += contentment_wonder_effect;
    // The offerings join the tax before `apply_markets`, so markets multiply them as well.
    if (this_city::government() == Government::Theocracy) {
        city_calc.science -= cosmic.science_penalty * city_calc.science / 100;
        city_calc.tax += city_calc.building_content;
    }
}

void apply_markets()
{
    const int markets = this_city::has(ImprovementId::Market) + this_city::has(ImprovementId::Bank) +
                        this_city::has(ImprovementId::Bourse);
    // Each building adds half: 10 with all three becomes 10 + 15 = 25.
    city_calc.luxury += city_calc.luxury * markets >> 1;
    city_calc.tax += city_calc.tax * markets >> 1;
    this_city::score_government(Government::Theocracy, city_calc.building_content * (markets + 2) / 2);
}

void apply_schools()
{
    const bool laboratory =
        this_city::has(ImprovementId::Laboratory) || this_city::owner_has_wonder(WonderId::Laboratories);
    const int schools = this_city::has(ImprovementId::Archive) + this_city::has(ImprovementId::College) + laboratory;
    // Each school adds half, or the whole with `ScienceBuildings`. With two schools 10 science
    // becomes 20 or 30, and `CityScience` doubles the result.
    const int bonus = city_calc.science * schools;
    city_calc.science += this_city::holds_wonder(WonderId::ScienceBuildings) ? bonus : bonus / 2;
    if (this_city::holds_wonder(WonderId::CityScience))
        city_calc.science *= 2;
}

// The order matters: specialists and offerings must be in before markets and schools multiply. The
// first step overwrites all three shares, so the division can be repeated.
void divide_trade(int amount)
{
    split_by_rates(amount);
    add_specialists();
    apply_theocracy();
    apply_markets();
    apply_schools();
}

} // namespace

int corruption_divisor(int standing)
{
    if (standing >= Government::Republic)
        return 8;
    // Below `Republic` each step of standing adds 1 to the divisor and so lowers the loss, up to
    // the step of `Collective`.
    return 4 + std::min(standing, Government::Collective);
}

int compute_corruption(int amount, bool capped, bool statistics)
{
    if (amount <= 0)
        return 0;
    const int standing = standing_under(this_city::government());
    const int fixed_loss = loss_over_distance(amount, cosmic.corruption_distance, standing);
    if (statistics) {
        for (const int government : {Government::Starting, Government::Monarchy, Government::Republic})
            this_city::score_government(government,
                                        -loss_by_palace_distance(amount, capped, standing_under(government)));
        this_city::score_government(Government::Collective, -fixed_loss);
    }
    // Tests the government itself and not the standing, so a celebrating `Collective` keeps its
    // fixed distance.
    const bool fixed = this_city::government() == Government::Collective;
    const int loss = clamp(fixed ? fixed_loss : loss_by_palace_distance(amount, capped, standing), 0, amount);
    // A court or a palace halves the actual loss. The scores noted above leave this out.
    return this_city::has(ImprovementId::Court) || this_city::has(ImprovementId::Palace) ? loss >> 1 : loss;
}

void compute_shields()
{
    apply_factories();
    compute_pollution();
    city_calc.waste = compute_waste();
    city_calc.shields -= city_calc.waste;
}

void count_food_routes()
{
    city_calc.food_routes_out = city_calc.food_routes_in = 0;
    city_calc.food_route_partner = none;
    for (int index = 0; index < game.city_count; ++index) {
        // Every city is searched because a route is stored with its sender alone.
        const City& city = cities[index];
        for (int slot = 0; slot < city.route_count; ++slot) {
            if (city.route_commodity[slot] >= 0)
                continue;
            if (index == current_city) {
                ++city_calc.food_routes_out;
                // With several outgoing food routes the partner of the last slot remains.
                city_calc.food_route_partner = city.route_partner[slot];
            }
            city_calc.food_routes_in += city.route_partner[slot] == current_city;
        }
    }
    // Each route moves one food, so two coming in and one going out add 1.
    city_calc.food += city_calc.food_routes_in - city_calc.food_routes_out;
}

void split_trade(int amount, SplitMode mode, int extra_tax)
{
    City& city = this_city::record();
    const bool sells_shields = this_city::is_building(ImprovementId::ShieldsToGold);
    if (sells_shields && mode == SplitMode::NewRates) {
        // The shields are not known here, so whatever the stored tax holds beyond the trade's share stands for them.
        divide_trade(city.net_trade);
        // A stored tax of 14 against a trade share of 9 passes on 5. The changed mode keeps the
        // second call out of this branch.
        split_trade(amount, SplitMode::WithExtraTax, city.tax - city_calc.tax);
        return;
    }
    divide_trade(amount);
    // Added after the markets, so gold made from shields is not multiplied.
    if (sells_shields)
        city_calc.tax += mode == SplitMode::Computation ? std::max(this_city::spare_shields(), 0) : extra_tax;
    city.science = saturate_i16(city_calc.science);
    city.tax = saturate_i16(city_calc.tax);
    city.net_trade = saturate_i16(amount);
}

int compute_trade_and_mood()
{
    City& city = this_city::record();
    // Stored before any route is valued, since `route_income` reads it. It holds no route income,
    // so routes cannot feed one another. Statistics are off here and noted once for the full trade
    // below.
    city.base_trade = saturate_i16(city_calc.trade - trade_corruption(false));
    compute_city_commodities(current_city);

    city_calc.route_income = {};
    for (int slot = 0; slot < city.route_count; ++slot) {
        city_calc.route_income[slot] = route_income(slot);
        city_calc.trade += city_calc.route_income[slot];
    }
    // Taken afresh from the trade with its routes. `city_calc.trade` itself stays gross.
    city_calc.corruption = trade_corruption(true);
    split_trade(city_calc.trade - city_calc.corruption, SplitMode::Computation);
    compute_mood();

    city.food_total = wrap_u8(city_calc.food);
    city.shield_total = wrap_u8(city_calc.shields);
    city.happy = wrap_u8(city_calc.happy);
    city.unhappy = wrap_u8(city_calc.unhappy);
    // Uses the full numbers and not the bytes just stored.
    return city_calc.happy - city_calc.unhappy;
}

} // namespace qor
