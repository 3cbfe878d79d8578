// How many of a city's citizens are happy, and how many unhappy.
#include "engine/city/calc_steps.h"
#include "engine/city/city_economy.h"
#include "engine/city/current_city.h"
#include "model/units/stacks.h"
#include "model/units/unit_queries.h"

#include <algorithm>

namespace qor {
namespace {

// Used as an integer divisor, so an odd unit of luxury is lost: 5 luxury makes 2 happy citizens.
constexpr int luxury_per_happy_citizen = 2;
constexpr int max_martial_law_units = 3;

/// The city's number is part of the sum, so that the cities of a growing nation turn sour one at a time.
int empire_unhappiness()
{
    if (this_city::government() == Government::Collective)
        return 0;
    // The base shrinks by 2 for each difficulty level. The limit derived from it is held at 1 or
    // more because the next line divides by it and takes a remainder.
    const int base = cosmic.empire_size_base - 2 * game.difficulty + (game.game_flags.has(GameFlag::LargeMap) ? 2 : 0);
    const int limit = std::max((this_city::government() / 2 + 2) * base / 2, 1);
    // With a limit of 8 and 12 cities, a city numbered 3 gets (4 + 3) / 8 = 0 and one numbered 4
    // gets (4 + 4) / 8 = 1, so half the cities are hit. Division rounds toward zero, so a nation
    // with 1 to 8 cities gets 0.
    return (this_city::nation().city_count - limit + current_city % limit) / limit;
}

// May return less than 0 or more than the city's size; set_base_mood() and balance_citizens() deal
// with both. Difficulty and the number of cities count against human owners only.
int born_unhappy()
{
    if (!this_city::owner_is_human())
        return this_city::size() - cosmic.content_base + 4;
    int content = cosmic.content_base - game.difficulty;
    if (this_city::has(ImprovementId::Palace) && city_calc.aggressive_units == 0 && city_calc.units_at_home == 0)
        content = std::max(content, 2);
    return this_city::size() - content + 1 + empire_unhappiness();
}

void set_base_mood()
{
    const int unhappy = born_unhappy();
    city_calc.happy = 0;
    // What exceeds the size is kept as angry citizens: size 5 with 7 born unhappy gives 5 unhappy
    // and 2 angry. A negative count stays in `unhappy` until the next balance clamps it to 0.
    city_calc.angry = std::max(unhappy - this_city::size(), 0);
    city_calc.unhappy = unhappy - city_calc.angry;
}

void apply_buildings()
{
    city_calc.unhappy -= content_from_buildings();
    if (this_city::government() == Government::Democracy &&
        (this_city::has(ImprovementId::Court) || this_city::has(ImprovementId::Palace)))
        ++city_calc.happy;
}

int war_weariness()
{
    const bool democracy = this_city::government() == Government::Democracy;
    // Yields 0 for a republic with police, 1 for a republic without or a democracy with them, and
    // 2 for a democracy without. Outside democracy the first aggressive unit is free, so 3 units
    // cost a republic without police 2 citizens.
    const int per_unit = !this_city::has_police() + democracy;
    return per_unit * (democracy ? city_calc.aggressive_units : std::max(city_calc.aggressive_units - 1, 0));
}

int martial_law()
{
    int soldiers = 0;
    for (const int unit : units_at(this_city::record().x, this_city::record().y))
        soldiers += type_of(unit).attack > 0;
    // The cap applies before the doubling, so Collective can quiet up to 6 citizens and the others
    // up to 3.
    return std::min(soldiers, max_martial_law_units) * (this_city::government() == Government::Collective ? 2 : 1);
}

void apply_government_and_units()
{
    city_calc.martial_law_units = 0;
    if (this_city::government() == Government::Theocracy) {
        city_calc.unhappy = city_calc.angry = 0;
    } else if (this_city::government() >= Government::Republic) {
        city_calc.unhappy += war_weariness();
    } else {
        city_calc.martial_law_units = martial_law();
        // The preceding balance left `unhappy` at 0 or more, so the clamp has a valid range and
        // martial law cannot push the count below 0.
        city_calc.unhappy -= clamp(city_calc.martial_law_units, 0, city_calc.unhappy);
    }
}

void apply_wonders()
{
    if (this_city::owner_has_wonder(WonderId::Delight))
        city_calc.happy += this_city::holds_wonder(WonderId::Delight) ? 3 : 1;
    if (this_city::owner_has_wonder(WonderId::Cure))
        ++city_calc.happy;
    if (this_city::holds_wonder(WonderId::CityContent))
        city_calc.unhappy = 0;
    if (this_city::owner_has_wonder(WonderId::Contentment))
        city_calc.unhappy -= contentment_wonder_effect;
}

} // namespace

int content_from_buildings()
{
    int content = 0;
    if (this_city::has(ImprovementId::Shrine)) {
        // A shrine is worth nothing until one of the two advances is known. With both, and the
        // doubling wonder, it gives 4.
        content = this_city::owner_knows(AdvanceId::Divination) + this_city::owner_knows(AdvanceId::AncestorRites);
        if (this_city::owner_has_wonder(WonderId::DoubleShrines))
            content *= 2;
    }
    if (this_city::has(ImprovementId::Arena))
        content += 3 + this_city::owner_knows(AdvanceId::Transistors);
    if (this_city::owner_knows(AdvanceId::OneFaith) && this_city::has_minster())
        content += 3 - this_city::owner_knows(AdvanceId::Collectivism) + this_city::owner_knows(AdvanceId::Divinity);
    return content;
}

// Makes the counts fit the citizens who work the land, then records them under `step`. It must run
// after each change of mood, because the steps may leave counts negative or too large.
void balance_citizens(int step)
{
    int& happy = city_calc.happy;
    int& unhappy = city_calc.unhappy;
    int& angry = city_calc.angry;
    const int size = this_city::size();
    const int workers = clamp(size - city_calc.free_workers, 0, 99);

    happy = clamp(happy, 0, size);
    // Angry citizens beyond the unhappy count become plain unhappy ones: 3 angry and 0 unhappy end
    // as 1 angry and 2 unhappy.
    for (; angry > 0 && angry > unhappy; --angry)
        ++unhappy;

    unhappy = clamp(unhappy, 0, size);
    // Each pass removes an unhappy citizen together with an angry one or, failing that, a happy
    // one. With 4 workers, 3 happy and 3 unhappy become 2 and 2. The loop ends because `workers`
    // is at least 0 and both counts can fall to 0.
    while (happy + unhappy > workers) {
        if (angry > 0)
            --angry;
        else
            happy = std::max(happy - 1, 0);
        unhappy = std::max(unhappy - 1, 0);
    }
    for (; angry > 0 && happy + unhappy < workers; --angry)
        ++unhappy;

    if (step >= MoodStep::Base) {
        city_calc.step_happy[step] = happy;
        city_calc.step_unhappy[step] = unhappy;
        city_calc.step_angry[step] = angry;
    }
}

void compute_mood()
{
    set_base_mood();
    balance_citizens(MoodStep::Base);
    // Replaces the happy count instead of adding to it, so it has to come before the buildings and
    // wonders that add theirs. In a city of 4 without specialists, 4 unhappy and 4 luxury give 2
    // happy; balancing then leaves 1 happy and 3 unhappy.
    city_calc.happy = city_calc.luxury / luxury_per_happy_citizen;
    balance_citizens(MoodStep::Luxuries);
    apply_buildings();
    balance_citizens(MoodStep::Buildings);
    apply_government_and_units();
    balance_citizens(MoodStep::Units);
    apply_wonders();
    balance_citizens(MoodStep::Wonders);
}

} // namespace qor
