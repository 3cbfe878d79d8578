// What an advance is worth to a nation.
#include "engine/research/research_choice.h"
#include "model/map/bodies.h"
#include "model/nations/advances.h"
#include "model/nations/character.h"
#include "model/nations/wonders.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"

#include <algorithm>

namespace qor {
namespace {

// One tribe's liking for one advance. The bonus goes straight into the advance's value, and a
// negative one makes the tribe put it off.
struct Favourite {
    int tribe;
    int advance;
    int bonus;
};

// clang-format off
constexpr Favourite favourites[] = {
    {TribeId::Hittites, AdvanceId::Iron, 2},            {TribeId::Hittites, AdvanceId::Bronze, 2},
    {TribeId::Hittites, AdvanceId::MartialCustom, 2},   {TribeId::Hittites, AdvanceId::OneFaith, -1},
    {TribeId::Sumerians, AdvanceId::WrittenLaw, 1},
    {TribeId::Venetians, AdvanceId::Credit, 1},         {TribeId::Venetians, AdvanceId::Divinity, 1},
    {TribeId::Venetians, AdvanceId::Reason, 1},
    {TribeId::Nubians, AdvanceId::Stonecutting, 2},
    {TribeId::Dutch, AdvanceId::Suffrage, 2},           {TribeId::Dutch, AdvanceId::Collectivism, -1},
    {TribeId::Dutch, AdvanceId::Rockets, 1},            {TribeId::Dutch, AdvanceId::Computing, 1},
    {TribeId::Dutch, AdvanceId::OfficerCorps, 1},
    {TribeId::Tamils, AdvanceId::Pantheons, 1},         {TribeId::Tamils, AdvanceId::Bronze, 1},
    {TribeId::Tamils, AdvanceId::Letters, 1},           {TribeId::Tamils, AdvanceId::Cartography, 1},
    {TribeId::Tamils, AdvanceId::OneFaith, -1},         {TribeId::Tamils, AdvanceId::Reason, 2},
    {TribeId::Scythians, AdvanceId::Pantheons, 2},      {TribeId::Scythians, AdvanceId::Horsemanship, 1},
    {TribeId::Scythians, AdvanceId::Divination, 1},     {TribeId::Scythians, AdvanceId::AncestorRites, 1},
    {TribeId::Scythians, AdvanceId::OneFaith, -1},
    {TribeId::Incas, AdvanceId::Collectivism, 2},       {TribeId::Incas, AdvanceId::Reason, 1},
    {TribeId::Incas, AdvanceId::IrregularWarfare, 1},
    {TribeId::Magyars, AdvanceId::Pantheons, 2},        {TribeId::Magyars, AdvanceId::Horsemanship, 1},
    {TribeId::Magyars, AdvanceId::Divination, 1},       {TribeId::Magyars, AdvanceId::AncestorRites, 1},
    {TribeId::Magyars, AdvanceId::Bronze, -1},          {TribeId::Magyars, AdvanceId::Iron, -1},
    {TribeId::Georgians, AdvanceId::OfficerCorps, 1},   {TribeId::Georgians, AdvanceId::FieldManoeuvres, 1},
    {TribeId::Georgians, AdvanceId::NationalService, 1},
    {TribeId::Khmers, AdvanceId::BlackPowder, -2},      {TribeId::Khmers, AdvanceId::OneFaith, -1},
    {TribeId::Koreans, AdvanceId::BlackPowder, 1},
    {TribeId::Portuguese, AdvanceId::OneFaith, 1},
    {TribeId::Swedes, AdvanceId::Steel, 1},             {TribeId::Swedes, AdvanceId::Microchips, 1},
    {TribeId::Hawaiians, AdvanceId::Cartography, 1},
    {TribeId::Malians, AdvanceId::OneFaith, 1},
    {TribeId::Hausa, AdvanceId::Horsemanship, 2},
};
// clang-format on

/// The tribe's taste for learning over arms, which turns to arms while a better-schooled human wages war next door.
int leaning(int nation)
{
    // `rate_advance` multiplies an advance's `modifier` by this result, so a negative leaning
    // turns the modifier's effect around. Humans, and tribes that are already negative, keep their
    // plain trait.
    const Nation& record = nations[nation];
    int leaning = trait_of(record, Trait::Civility);
    if (is_human(nation) || leaning < 0)
        return leaning;
    for (int enemy = first_nation; enemy < nation_slots; ++enemy) {
        if (!is_human(enemy) || !at_war(nation, enemy) || nations[enemy].advance_count <= record.advance_count)
            continue;
        // Body 0 and `overflow_body` are left out, so cities there do not make two nations
        // neighbours.
        for (int body = 1; body < overflow_body; ++body) {
            if (record.body_cities[body] != 0 && nations[enemy].body_cities[body] != 0)
                leaning = nations[enemy].reputation > 6 ? -1 : std::max(leaning - 1, -1);
        }
    }
    return leaning;
}

/// How much the advance does for getting across the sea.
int seafaring_weight(int advance)
{
    // The wanted advance comes first and the candidate second: the question is whether `advance`
    // lies on the way to the ship's prerequisite.
    const auto leads_to = [advance](int type) { return advance_requires(unit_types[type].prereq, advance); };
    int weight = 0;
    // The tests run from the highest weight down, so an advance that leads to both Galley and
    // Troopship counts 3, not 1 or 4. A large map doubles that to 6.
    if (leads_to(UnitTypeId::Galley))
        weight = 3;
    else if (leads_to(UnitTypeId::Carrack) || leads_to(UnitTypeId::Merchantman))
        weight = 2;
    else if (leads_to(UnitTypeId::Troopship))
        weight = 1;
    return game.game_flags.has(GameFlag::LargeMap) ? 2 * weight : weight;
}

// A single foreign unit is enough, even without a city. The loop starts at slot 0, unlike the
// loops that start at `first_nation`, so that slot's cities and units count as company too.
bool shares_body(int nation, int body)
{
    for (int other = 0; other < nation_slots; ++other) {
        if (other != nation && (nations[other].body_cities[body] != 0 || nations[other].body_units[body] != 0))
            return true;
    }
    return false;
}

// `NoCities` also covers a nation whose cities all lie on body 0 or `overflow_body`, since
// `company_of` does not look there.
enum class Company { NoCities, Neighbours, Alone };

/// One land mass of its own is enough to make a nation feel alone.
Company company_of(int nation)
{
    Company company = Company::NoCities;
    for (int body = 1; body < overflow_body; ++body) {
        if (nations[nation].body_cities[body] == 0)
            continue;
        if (!shares_body(nation, body))
            return Company::Alone;
        company = Company::Neighbours;
    }
    return company;
}

// A nation alone on some body gets the full weight, any other a flat 1 at most. On a large map, an
// advance towards the Galley gives the Portuguese 1 + 6 = 7 if they are alone, but 1 + 1 = 2 if
// they share all their land.
int seafaring_bonus(int nation, int advance)
{
    const int weight = seafaring_weight(advance);
    if (weight == 0)
        return 0;
    const int tribe = nations[nation].tribe;
    // For the Malians the map size can decide: an advance that leads just to the Troopship weighs
    // 1 on a normal map and earns no tradition, but 2 on a large one, which does.
    const int tradition = tribe == TribeId::Portuguese || (tribe == TribeId::Malians && weight > 1) ? 1 : 0;

    const Company company = company_of(nation);
    if (company == Company::Alone)
        return tradition + (tribe == TribeId::Koreans ? 0 : weight);
    // A human with neighbours on a normal map gets nothing beyond tradition. A nation without
    // cities still gets the 1.
    const bool busy_at_home =
        is_human(nation) && company == Company::Neighbours && !game.game_flags.has(GameFlag::LargeMap);
    return tradition + (busy_at_home ? 0 : 1);
}

/// A computer nation answers the humans' spaceships, bombers and wonders, and spares its own wonders.
int rivalry_bonus(int nation, int advance)
{
    int bonus = 0;
    // These bonuses wait until a human knows `OrbitalFlight`. They add up: an advance on the way
    // to Fusion that also allows one ship part gets 2 + 3 = 5. The loop needs the ship parts to
    // have consecutive numbers.
    if (known_by_a_human(AdvanceId::OrbitalFlight)) {
        bonus += advance_requires(AdvanceId::Fusion, advance) ? 2 : 0;
        for (int part = ImprovementId::ShipStructure; part <= ImprovementId::ShipModule; ++part)
            bonus += improvements[part].prereq == advance ? 3 : 0;
    }

    const int bombing = unit_types[UnitTypeId::Bomber].prereq;
    // The bomber's own prerequisite earns 5, a step on the way to it 2.
    if (known_by_a_human(bombing) && advance_requires(bombing, advance))
        bonus += bombing == advance ? 5 : 2;

    for (int wonder = 0; wonder < wonder_count; ++wonder) {
        if (wonder_expiry[wonder] != advance)
            continue;
        // Making its own wonder expire costs the nation 2, except through Industry, which is
        // exempt. Ending a human's wonder earns 2 for each wonder concerned.
        if (nation_has_wonder(nation, wonder) && advance != AdvanceId::Industry)
            bonus -= 2;
        if (is_human(wonder_owner(wonder)))
            bonus += 2;
    }
    return bonus;
}

/// The pull of the next age.
int progress_bonus(int nation, int advance)
{
    int bonus = 0;
    // This is the tribe's plain trait, not `leaning`, so a war does not weaken the pull. With a
    // civility of 1, a step towards Computing earns 2 and Computing itself 4.
    const int civility = trait_of(nation, Trait::Civility);
    if (civility >= 0 && knows_advance(nation, AdvanceId::Academies) && advance_requires(AdvanceId::Computing, advance))
        bonus += civility + 1 + (advance == AdvanceId::Computing ? 2 : 0);
    if (knows_advance(nation, AdvanceId::Clockwork) && advance_requires(AdvanceId::Industry, advance))
        bonus += knows_advance(nation, AdvanceId::OceanSailing) ? 2 : 1;
    return bonus;
}

// Just the first `city_count` records are searched, as the table may be larger than the number of
// cities in play.
bool has_city_of_size(int nation, int size)
{
    return std::any_of(cities.begin(), cities.begin() + game.city_count,
                       [&](const City& city) { return city.owner == nation && city.size >= size; });
}

/// For the buildings that the nation's fleet, or a city at its size limit, is waiting for.
int building_bonus(int nation, int advance)
{
    int bonus = 0;
    // The division drops the remainder: three ships add nothing, seven add 1.
    if (improvements[ImprovementId::Dockyard].prereq == advance)
        bonus += nations[nation].ship_count / 4;
    if (improvements[ImprovementId::Aqueduct].prereq == advance && has_city_of_size(nation, cosmic.aqueduct_size))
        bonus += 2;
    if (improvements[ImprovementId::Sewers].prereq == advance && has_city_of_size(nation, cosmic.sewer_size))
        bonus += 2;
    return bonus;
}

int favourite_bonus(int tribe, int advance)
{
    // These two tribes have no rows of their own and borrow the Scythians' tastes. Rows added for
    // them would be ignored while this stands.
    if (tribe == TribeId::Gaels || tribe == TribeId::Ottomans)
        tribe = TribeId::Scythians;
    for (const Favourite& favourite : favourites) {
        // The first matching row wins, so a second row for the same pair would have no effect.
        if (favourite.tribe == tribe && favourite.advance == advance)
            return favourite.bonus;
    }
    return 0;
}

// Counts the known advances that name this one as a direct prerequisite. Each takes one point off
// in `rate_advance`, as the nation already holds what this one leads to. A successor that names it
// twice counts once.
int count_known_successors(int nation, int advance)
{
    int count = 0;
    for (int later = 0; later < advance_slots; ++later) {
        if ((advances[later].prereq1 == advance || advances[later].prereq2 == advance) && knows_advance(nation, later))
            ++count;
    }
    return count;
}

} // namespace

// Adds the bonuses to the table value and takes off the known successors. With a table value of 4,
// a modifier of 1 and a leaning of -1, the start is 3; if nobody knows the advance it becomes 4,
// and one known successor brings it back to 3. The result is at least 1, however many deductions
// apply. The number must be a table row, so larger ones have to pass through `advance_row` first.
int rate_advance(int nation, int advance)
{
    assert(advance >= 0 && advance < advance_slots);
    int value = advances[advance].ai_value + advances[advance].modifier * leaning(nation);
    value += seafaring_bonus(nation, advance) + building_bonus(nation, advance) + progress_bonus(nation, advance);
    value += favourite_bonus(nations[nation].tribe, advance);
    // Rivalry is measured against humans, so a human's own rating leaves it out.
    if (!is_human(nation))
        value += rivalry_bonus(nation, advance);
    if (!known_by_anyone(advance))
        ++value;
    return std::max(value - count_known_successors(nation, advance), 1);
}

} // namespace qor
