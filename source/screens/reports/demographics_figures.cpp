// The thirteen statistics of the demographics report.
#include "engine/city/current_city.h"
#include "model/map/tiles.h"
#include "screens/reports/figures.h"
#include "screens/reports/report_drawing.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace qor {
namespace {

/// One nation's sums over its cities, and the rates that follow from them.
struct Census {
    int nation = 0;
    int citizens = 1; ///< One too many, so that it can always divide.
    // Each citizen adds 1, a happy one 2 and an unhappy one 0.
    int mood = 0;
    int wealth = 0;
    int spare_food = 0;
    int output = 0;
    int shields = 0;
    int pollution = 0;
    int cared_for = 0; ///< Each citizen counts once for every building that serves him.
    int schooled = 0;
    // Counts map tiles held by the nation.
    int area = 0;

    // A mood of 2 for each citizen would be 100 percent. One city of 9 content citizens has mood 9
    // and 10 to divide by, which gives 45.
    int approval() const { return mood * 50 / citizens; }
    int population() const { return nation_population(nation); }
    // Two children are the base, and spare food adds to them: 5 spare food among 10 citizens give
    // 40 tenths, or 4.0.
    int family_size_in_tenths() const { return spare_food * 40 / citizens + 20; }
    int family_size() const { return family_size_in_tenths() / 10; }
    int military_service() const { return nations[nation].military_count * 10 / citizens; }
    int productivity() const { return output * 10 / citizens; }

    int literacy() const
    {
        // Starts at 4 without schools, and each of the four advances doubles it. With all four
        // that makes 64; an archive in a single city of 9 raises the start to 5 and the result to
        // 80.
        int literacy = (2 * citizens + schooled) * 2 / citizens;
        for (const int advance :
             {AdvanceId::Letters, AdvanceId::RecordKeeping, AdvanceId::Scholarship, AdvanceId::Academies}) {
            if (knows_advance(nation, advance))
                literacy *= 2;
        }
        return clamp(wrap_i16(literacy), 0, 100);
    }

    int disease() const
    {
        // Starts at 50 when no building cares for anyone. A city of 9 with all three kinds of care
        // has 500 / 37 = 13; the advance halves that to 6 and the wonder to 3.
        int disease = citizens * 50 / (citizens + cared_for);
        if (knows_advance(nation, AdvanceId::HealingArts))
            disease /= 2;
        return nation_has_wonder(nation, WonderId::Cure) ? disease / 2 : disease;
    }

    // Disease of 50 without pollution gives 1800 / 70 = 25 years, and no disease gives 90.
    // Pollution per citizen is then taken off.
    int lifespan() const { return clamp(wrap_i16(1800 / (disease() + 20) - pollution * 10 / citizens), 20, 99); }

    int income() const
    {
        const int known = nations[nation].advance_count;
        // Multiplying first is more exact, but is done only while the product stays under 30000.
        // With 20 advances and 10 citizens, wealth 1000 gives 20000 / 10 = 2000, while wealth 2005
        // is divided first and gives 200 * 20 = 4000.
        return 30000 / (known + 1) > wealth ? known * wealth / citizens : wealth / citizens * known;
    }
};

// Adds the selected city to its owner's sums. It reads city_calc, so the city must have been
// selected and recalculated just before.
void count_current_city(Census& census)
{
    using this_city::has;
    const int size = this_city::size();
    census.citizens += size;
    census.mood += size + city_calc.happy - city_calc.unhappy;
    census.wealth += 2 * city_calc.luxury + city_calc.tax;
    // Two food for each citizen are eaten; a city that runs short lowers the nation's sum.
    census.spare_food += city_calc.food - 2 * size;
    census.output += city_calc.food + city_calc.shields + city_calc.trade;
    census.shields += city_calc.shields;

    // The divisor is raised to at least 1 to rule out a division by zero.
    const int from_industry = city_calc.shields / std::max(city_calc.pollution_divisor, 1);
    // The first 20 are forgiven, and no city goes below 0 to offset another. With 30 from
    // industry, size 8 and a population factor of 1, it is 30 - 20 + 2 = 12.
    census.pollution += std::max(from_industry - 20 + size * city_calc.population_pollution / 4, 0);

    const bool stores_food = has(ImprovementId::Storehouse) || this_city::owner_has_wonder(WonderId::Storehouses);
    // The conditions add up as 0 or 1, so a citizen counts up to three times.
    census.cared_for += size * (stores_food + has(ImprovementId::Aqueduct) + has(ImprovementId::Sewers));
    census.schooled += size * (has(ImprovementId::Archive) + has(ImprovementId::College));
}

PerNation<Census> take_census()
{
    PerNation<Census> world;
    for (int nation = 0; nation < nation_slots; ++nation)
        world[nation].nation = nation;
    for (int city = 0; city < game.city_count; ++city) {
        // city_calc holds one city at a time, so each is selected, recalculated and counted before
        // the next.
        select_city(city);
        recalc_city(true);
        count_current_city(world[cities[city].owner]);
    }
    for (int y = 0; y < world_map.height; ++y) {
        // Only squares whose x and y are both even or both odd exist: row 3 visits x = 1, 3, 5.
        for (int x = y % 2; x < world_map.width; x += 2) {
            // The occupant is checked before it serves as an index, since a tile may have none.
            if (const int occupant = tile_occupant(x, y); is_nation_slot(occupant))
                ++world[occupant].area;
        }
    }
    return world;
}

std::string tenths_text(int tenths)
{
    // The sign is written separately because -5 / 10 is 0 and would lose it: -5 becomes -0.5.
    return fmt::format("{}{}.{}", tenths < 0 ? "-" : "", std::abs(tenths) / 10, std::abs(tenths) % 10);
}

} // namespace

std::vector<Statistic> compute_demographics(int nation)
{
    const PerNation<Census> world = take_census();
    std::vector<Statistic> rows;
    // Measures every nation, not just the one shown, so that standing_in can compare them. The
    // returned reference lets a caller adjust the row, but holds only until the next row is added,
    // which may move the vector's contents.
    const auto add = [&](Label name, auto measure, const std::string& unit,
                         const std::string& leader_suffix) -> Statistic& {
        Statistic& row = rows.emplace_back();
        row.name = name;
        for (const Census& census : world)
            row.values[census.nation] = std::invoke(measure, census);
        row.own_text = std::to_string(row.values[nation]) + unit;
        row.leader_suffix = leader_suffix;
        return row;
    };
    const auto word = [](Label label) { return " " + label_text(label); };

    std::string population;
    append_nation_population(population, nation, none);
    const std::string family = tenths_text(world[nation].family_size_in_tenths()) + word(Label::Children);
    // The leading zero joins the number, so a pollution of 5 reads as 50.
    const std::string tonnes = "0" + word(Label::Tonnes);

    add(Label::StatisticApproval, &Census::approval, "%", "%");
    add(Label::StatisticPopulation, &Census::population, "", "0000").own_text = population;
    add(Label::StatisticWealth, &Census::wealth, word(Label::Million) + " $", "M$");
    add(Label::StatisticGoods, &Census::shields, word(Label::Megatonnes), label_text(Label::Megatonnes));
    add(Label::StatisticArea, &Census::area, ",000" + word(Label::AreaUnit), ",000");
    add(Label::StatisticLiteracy, &Census::literacy, "%", "%");
    add(Label::StatisticDisease, &Census::disease, "%", "%").lower_is_better = true;
    add(Label::StatisticPollution, &Census::pollution, tonnes, tonnes).lower_is_better = true;
    add(Label::StatisticLifespan, &Census::lifespan, word(Label::Years), label_text(Label::YearsShort));
    // Nations are compared by whole children, while the nation's own text shows tenths.
    add(Label::StatisticFamilySize, &Census::family_size, "", "").own_text = family;
    add(Label::StatisticMilitaryService, &Census::military_service, word(Label::Years), label_text(Label::YearsShort));
    add(Label::StatisticIncome, &Census::income, "$" + word(Label::PerHead), "$");
    add(Label::StatisticProductivity, &Census::productivity, "", "");
    return rows;
}

Standing standing_in(const Statistic& statistic, int nation)
{
    // The sign is turned where less is better, so that a higher merit wins in every statistic.
    const auto merit = [&](int whose) { return statistic.values[whose] * (statistic.lower_is_better ? -1 : 1); };
    Standing standing{.leader = nation};
    int best = -9999;
    for (int other = first_nation; other < nation_slots; ++other) {
        if (!is_alive(other))
            continue;
        // Only a strictly better nation pushes the rank down, so equals share a rank.
        if (merit(other) > merit(nation))
            ++standing.rank;
        // On a tie the nation with the lowest number leads. If no nation is alive, the leader
        // remains the one asked about.
        if (merit(other) > best) {
            best = merit(other);
            standing.leader = other;
        }
    }
    return standing;
}

} // namespace qor
