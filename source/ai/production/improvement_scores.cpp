/*
 * Rates the ordinary buildings and spaceship parts a city could build and offers each to the
 * shared ranking. A lower score means a stronger wish, negative ones included, and unwanted takes
 * an item out of the running. The loop at the end asks rate_improvement for a base score and a
 * season, then weights the score, adjusts it for barracks and for one wonder, and hands it in as a
 * domestic item. A spaceship part may first wipe out the lead of whatever was ranked before it, so
 * the order of ranking matters.
 */
#include "ai/production/candidates.h"
#include "base/numbers.h"
#include "engine/nation/spaceship.h"
#include "model/nations/buildable.h"
#include "model/nations/character.h"
#include "model/nations/spaceship_state.h"

namespace qor {
namespace {

/// The body that is the open sea on a generated map.
constexpr int main_ocean = 1;

// Government and order.

Rating rate_palace(const CitySituation& s)
{
    // A computer nation may move its seat: with a single palace in a city of size 5, a city of
    // size 11 qualifies, since 10 < 11. A second palace already being built makes the count 2 and
    // stops this.
    const bool outgrown = !s.human && s.others.palaces == 1 && 2 * s.others.largest_capital < s.size;
    const bool wasteful = s.calc.waste > 3;
    if ((s.others.palaces != 0 && !outgrown) || (s.posture == ContinentPolicy::Defend && !wasteful))
        return {};
    return {s.size >= 15 ? 0 : s.size >= 10 ? 1 : 2, wasteful ? Season::Always : Season::Peace};
}

int rate_court(const CitySituation& s)
{
    // Waste counts double: 3 waste and 2 corruption give 14 - 8 = 6. Under Democracy disorder
    // overrides this with -1, and a computer city elsewhere also subtracts half the top human's
    // spy pressure.
    const int score = 14 - (2 * s.calc.waste + s.calc.corruption);
    if (s.nation.government == Government::Democracy)
        return s.unrest == Unrest::Disorder ? -1 : score;
    return s.human ? score : score - s.top_human.spy_pressure / 2;
}

// Callers pass negative numbers for disorder so that the cure beats items with ordinary positive
// scores.
int by_unrest(const CitySituation& s, int calm, int on_edge, int in_disorder)
{
    return s.unrest == Unrest::Calm ? calm : s.unrest == Unrest::OnEdge ? on_edge : in_disorder;
}

/// Buildings that multiply luxuries help to keep order too.
int rate_money_building(const CitySituation& s, int score, int in_disorder)
{
    return by_unrest(s, score, score - 1, in_disorder);
}

int rate_police(const CitySituation& s)
{
    if (s.has_wonder(WonderId::Police))
        return unwanted;
    // Three aggressive units count as 6 under Democracy, giving a score of 4. If a senate applies
    // and the happy lead by less than 2, it drops to 2.
    int unrest = s.calc.aggressive_units * (s.nation.government == Government::Democracy ? 2 : 1);
    if (has_senate(s.nation) && unrest != 0 && s.calc.happy - s.calc.unhappy < 2)
        unrest += 2;
    return 10 - unrest;
}

// Growth and industry.

int rate_storehouse(const CitySituation& s)
{
    if (s.has_wonder(WonderId::Storehouses))
        return unwanted;
    int score = s.calc.shields < 3 ? 8 : 4;
    if (s.calc.happy <= s.calc.unhappy)
        score += 2;
    // Small human cities are held back: with the difficulty at 2 and size 3, 3 is added. From size
    // 6 on nothing is.
    return s.human ? score + std::max(game.difficulty + 4 - s.size, 0) : score;
}

/// Rounded down, also for a shortfall.
int half_food_surplus(const CitySituation& s)
{
    // A shift and not a division, because -3 / 2 would give -1 while the shift gives -2.
    return s.food_surplus >> 1;
}

int rate_size_limit(const CitySituation& s, int limit)
{
    // Half the surplus is treated as growth soon to come. With a limit of 8, size 7 and a surplus
    // of 4, room is -1 and the score 3. At a room of 0 it is 4, and it sinks to 1 as the city
    // presses harder on the limit. A shortfall of food makes the room larger.
    const int room = limit - s.size - half_food_surplus(s);
    return room <= 0 ? clamp(room + 4, 1, 20) : unwanted;
}

int rate_higher_learning(const CitySituation& s, int base)
{
    // Once the advance for the race is known, learning gives way to the spaceship. Otherwise a net
    // trade of 24 takes 6 off the base.
    const bool racing = s.space_interest != 0 && s.knows(AdvanceId::OrbitalFlight);
    return s.nation.science_rate == 0 || racing ? unwanted : clamp(base - s.net_trade / 4, 2, 10);
}

int rate_bourse(const CitySituation& s)
{
    if (s.unrest == Unrest::Calm && s.space_interest >= 2)
        return unwanted;
    return rate_money_building(s, clamp(11 - s.net_trade / 4, 2, 11), 0);
}

int rate_fishing_wharf(const CitySituation& s)
{
    if (s.unrest == Unrest::Disorder)
        return unwanted;
    const int score = clamp(16 - s.ocean, 2, 16);
    // A city that is not growing wants the wharf twice as much: an ocean count of 10 gives 6,
    // halved to 3.
    return s.food_surplus <= 0 ? score / 2 : score;
}

int rate_drilling_rig(const CitySituation& s)
{
    if (s.unrest == Unrest::Disorder)
        return unwanted;
    int score = clamp(16 - s.ocean, 2, 16);
    // Each plant that multiplies shields halves the score: an ocean count of 4 gives 12, then 6
    // with a factory and 3 with robot works too.
    if (s.has(ImprovementId::Factory))
        score /= 2;
    if (s.has(ImprovementId::RobotWorks))
        score /= 2;
    const int shields = s.calc.shields;
    const bool short_of_shields = shields - s.calc.shield_upkeep <= shields / 3 || shields < s.size / 2;
    // Since a worked square counts four, ocean / 4 roughly stands for the ocean squares in use. A
    // city of size 8 short of shields needs an ocean count of 16 for the bonus.
    return short_of_shields && s.size / 2 <= s.ocean / 4 ? score - 2 : score;
}

// War.

int rate_barracks(const CitySituation& s)
{
    int score = s.civility + s.others.barracks + 4 - s.aggression;
    // Existing barracks weigh twice for a peaceable nation. Aggression -1, civility 0 and two
    // barracks give 7, then 9. A human city on Hard turns that into 13, and above Hard into 18.
    if ((s.aggression < 0 || s.civility > 0) && s.aggression + s.civility != 0)
        score += s.others.barracks;
    if (!s.human || game.difficulty < Difficulty::Hard)
        return score;
    return game.difficulty == Difficulty::Hard ? score * 3 / 2 : score * 2;
}

int rate_walls(const CitySituation& s)
{
    if (s.has_wonder(WonderId::Walls))
        return unwanted;
    // Size 8 starts at 6. A human at war with this nation and with a city on the land mass takes
    // off 3 in all.
    int score = 10 - s.size / 2;
    for (int other = first_nation; other < nation_slots; ++other) {
        if (!is_human(other))
            continue;
        if (treaty(s.owner, other).has_any({TreatyFlag::War, TreatyFlag::Grievance}))
            score -= 2;
        if (nations[other].body_cities[s.body] != 0)
            --score;
    }
    for (const int makes_walls_useless : {AdvanceId::Automation, AdvanceId::Aerodynamics, AdvanceId::Rockets}) {
        // It is enough that any nation knows the advance, since walls then lose worth for
        // everyone.
        if (!game.known_by[makes_walls_useless].empty())
            score += 2;
    }
    // The capital's 4 come off after the clamp, so its score can fall to -3.
    return clamp(score, 1, 10) - (s.has(ImprovementId::Palace) ? 4 : 0);
}

int rate_missile_shield(const CitySituation& s)
{
    if (s.unrest == Unrest::Disorder)
        return unwanted;
    if (s.has(ImprovementId::Palace))
        return 0;
    // Size 7 gives 4. It doubles while the wonder is unbuilt and again while the top human has no
    // nuclear missile, so 16 at most for that size until the danger is real.
    int score = (clamp(15 - s.size, 1, 15) + 1) / 2;
    if (game.wonder_city[WonderId::NuclearWeapons] == wonder_not_built)
        score *= 2;
    if (s.top_human.units_alive[UnitTypeId::NuclearMissile] == 0)
        score *= 2;
    return s.size >= 10 ? score - 1 : score;
}

/// A human nation fears all the others: its enemies in full, the rest by half.
template <typename Measure>
int menace_of_all_rivals(const CitySituation& s, Measure measure)
{
    int menace = 0;
    for (int other = first_nation; other < nation_slots; ++other) {
        if (other == s.owner)
            continue;
        // The grievance is read from the rival's side of the treaty, as it is the rival's anger
        // that threatens. Halving is done for each rival apart and rounds down, so a lone missile
        // of a nation at peace counts 0.
        const bool enemy = at_war(s.owner, other) || treaty(other, s.owner).has(TreatyFlag::Grievance);
        menace += measure(nations[other].units_alive) / (enemy ? 1 : 2);
    }
    return menace;
}

int air_menace(const CitySituation& s)
{
    using namespace UnitTypeId;
    if (s.human) {
        return menace_of_all_rivals(s, [](const UnitTypeTally& alive) {
            return alive[Bomber] + alive[JetBomber] + alive[Helicopter] + alive[Missile];
        });
    }
    // A computer nation watches the top human alone but weighs those units more heavily: two
    // bombers and a helicopter make 10, which brings a flak battery to 12 - 10 = 2.
    const UnitTypeTally& alive = s.top_human.units_alive;
    return 2 * (2 * alive[Bomber] + 2 * alive[JetBomber] + alive[Helicopter] + alive[Missile]);
}

int sea_menace(const CitySituation& s)
{
    using namespace UnitTypeId;
    if (s.human) {
        return menace_of_all_rivals(s, [](const UnitTypeTally& alive) {
            return 2 * alive[Dreadnought] + alive[Cruiser] + alive[MissileShip] + alive[Corvette] / 2 +
                   alive[SteamRam] / 2;
        });
    }
    // One dreadnought and two cruisers make 11, enough to bring a sea fort to its best score of 1.
    const UnitTypeTally& alive = s.top_human.units_alive;
    return 5 * alive[Dreadnought] + 3 * alive[Cruiser] + 3 * alive[MissileShip] + alive[Corvette] + alive[SteamRam];
}

Season season_for_batteries(const CitySituation& s)
{
    const bool distrustful =
        any_human([&](int human) { return nations[human].reputation > 4 || at_war(s.owner, human); });
    return distrustful ? Season::Always : Season::War;
}

Rating rate_flak_battery(const CitySituation& s)
{
    const int score = clamp(12 - air_menace(s), 1, 12);
    // The 3 come off after the clamp, so a city marked for air defence can reach -2.
    return {s.city.flags.has(CityFlag::WantsAirDefence) ? score - 3 : score, season_for_batteries(s)};
}

Rating rate_sea_fort(const CitySituation& s)
{
    if (!city_touches_body(s.index, main_ocean))
        return {};
    return {clamp(12 - sea_menace(s), 1, 12), season_for_batteries(s)};
}

int rate_airport(const CitySituation& s)
{
    // With aggression 0 and one airport on the land mass this is 8, halved to 4 when the land mass
    // is full and doubled before Aerodynamics is known.
    int score = 4 * s.others.airports + 4 - s.aggression;
    if (s.body_is_full())
        score /= 2;
    if (!s.knows(AdvanceId::Aerodynamics))
        score *= 2;
    // A nation's only city here, or a threatened land mass without an airport, caps the score at
    // the number of cities.
    if (s.cities_on_body() == 1 || (s.body_is_threatened() && s.others.airports == 0))
        score = std::min(score, s.cities_on_body());
    return s.has(ImprovementId::Palace) ? std::min(score, 0) : score;
}

int rate_dockyard(const CitySituation& s)
{
    if (!city_touches_body(s.index, main_ocean))
        return unwanted;
    // Distance helps up to 40, worth 10 points. At a distance of 12 with one warship in port and
    // neutral traits, the score is 11 - 3 - 5 = 3, and each dockyard on the land mass adds 2.
    const int remoteness = std::min(s.dockyard_distance, 40) / 4;
    const int score = clamp(11 - remoteness - 5 * s.navy + 2 * s.others.dockyards - s.aggression + s.civility, 2, 15);
    // Added after the clamp, so for a peaceable nation the score can pass 15.
    return s.aggression < 0 ? score + s.others.dockyards : score;
}

// The spaceship. Its structure stands for all parts: which is built is settled on completion.

bool wants_ship_parts(const CitySituation& s)
{
    return !spaceship_launched(s.owner) && !game.game_flags.has(GameFlag::Ended) &&
           choose_spaceship_part(s.owner, ShipGroup::Structure) >= 0 &&
           (!s.human || s.nation.spaceship_parts[ShipPart::Structure] < 38);
}

Rating rate_ship_part(const CitySituation& s)
{
    if (!wants_ship_parts(s))
        return {};
    // The wish doubles once a human has started a ship. If one is also launched and space interest
    // is full, 2 - 2 = 0.
    Rating rating{any_human(spaceship_started) ? 2 : 4};
    if (s.posture != ContinentPolicy::Attack && !s.body_is_threatened())
        rating.season = Season::Always;
    if (s.space_interest > 1 && game.difficulty != Difficulty::Easiest) {
        rating.score -= any_human(spaceship_launched) ? 2 : 1;
        if (!s.urgent)
            rating.season = Season::Always;
    }
    return rating;
}

int spaceship_investment(const Nation& nation)
{
    int total = 0;
    for (int kind = 0; kind < ship_part_count; ++kind) {
        // Relies on the three ship improvements having consecutive ids in the order of the part
        // groups.
        const int improvement = ImprovementId::ShipStructure + ship_part_types[kind].group;
        total += nation.spaceship_parts[kind] * improvements[improvement].cost;
    }
    return total;
}

/// A strong city drops every other building while its nation is not ahead in the race.
bool ship_parts_come_first(const CitySituation& s)
{
    // Both tests must hold: no more sister cities on ship parts than the humans have, and no more
    // cost sunk into the ship than the top human.
    const bool lagging = s.others.own_ship_parts <= s.others.human_ship_parts &&
                         spaceship_investment(s.nation) <= spaceship_investment(s.top_human);
    const bool pressed = s.others.own_ship_parts == 0 || lagging || any_human(spaceship_launched);
    // Strength is on the doubled scale of production_strength, so 12 shields with 4 in upkeep give
    // 20 and pass on their own.
    const bool strong = s.nation.best_city_production / 2 <= s.production_strength || s.production_strength > 19;
    return pressed && strong && !s.in_disorder() && game.difficulty != Difficulty::Easiest;
}

Rating rate_improvement(const CitySituation& s, int improvement)
{
    using namespace ImprovementId;
    const int trade = s.net_trade;
    const int shields = s.calc.shields;
    const int space = s.space_interest;
    // clang-format off
    switch (improvement) {
    case Palace:           return rate_palace(s);
    case Barracks:         return {rate_barracks(s), Season::War};
    case Storehouse:       return {rate_storehouse(s)};
    case Shrine:           return {by_unrest(s, unwanted, 9, -5)};
    case Market:           return {rate_money_building(s, clamp(10 - trade / 2, 1, 10), -4)};
    case Archive:          return {clamp(10 - trade / 3, 1, 10)};
    case Court:            return {rate_court(s)};
    case Walls:            return {rate_walls(s), Season::War};
    case Aqueduct:         return {rate_size_limit(s, cosmic.aqueduct_size)};
    case Bank:             return {rate_money_building(s, clamp(10 - trade / 3, 1, 10), 0)};
    case Minster:          return {s.has_wonder(WonderId::Minsters) ? unwanted : by_unrest(s, unwanted, 8, -3)};
    case College:          return {rate_higher_learning(s, 10)};
    case Arena:            return {by_unrest(s, unwanted, unwanted, -2)};
    case Factory:
    case RiverDam:         return {clamp(14 - shields, 1, 14)};
    case RobotWorks:
    case ReclamationPlant:
    case AtomicStation:    return {clamp(12 - shields / 4, 2, 12)};
    case MissileShield:    return {rate_missile_shield(s), Season::War};
    case CoalStation:      return {clamp(12 - shields / 5, 2, 14)};
    case Bourse:           return {rate_bourse(s)};
    case Sewers:           return {space < 2 ? rate_size_limit(s, cosmic.sewer_size) : unwanted};
    // Size 10 with 3 farmland squares, a surplus of 4 and no space interest gives 14 - 5 - 6 + 2 =
    // 5.
    case ColdStore:        return {clamp(14 - s.size / 2 - 2 * s.farmland + half_food_surplus(s) + 2 * space, 2, 14)};
    // Full space interest adds 12, which all but rules the road out for cities of modest size.
    case RingRoad:         return {clamp(15 - s.size / 2 + 6 * space, 2, 15)};
    case Laboratory:       return {rate_higher_learning(s, 11)};
    case FlakBattery:      return rate_flak_battery(s);
    case SeaFort:          return rate_sea_fort(s);
    case FishingWharf:     return {rate_fishing_wharf(s)};
    case DrillingRig:      return {rate_drilling_rig(s)};
    case Airport:          return {rate_airport(s), Season::Always};
    case Police:           return {rate_police(s)};
    case Dockyard:         return {rate_dockyard(s)};
    case ShipStructure:    return rate_ship_part(s);
    default:               return {};
    }
    // clang-format on
}

} // namespace

void rank_improvements(const CitySituation& s, Ranking& best)
{
    for (int improvement = ImprovementId::FirstBuilding; improvement < ImprovementId::FirstWonder; ++improvement) {
        if (!can_build_improvement(s.owner, s.index, improvement))
            continue;
        const Rating rating = rate_improvement(s, improvement);
        // Dropping the best overall score lets the ship part offered below take the lead. A part
        // that is itself unwanted must not do this, or the earlier choice would be lost for
        // nothing.
        if (improvement == ImprovementId::ShipStructure && rating.score != unwanted && ship_parts_come_first(s))
            best.overall.score = unwanted;

        Score score = with_barracks_bias(s, weighted_if_wanted(s, rating));
        // The city that holds this wonder has less need of other buildings: a score of 9 becomes
        // 12.
        if (wonder_city(WonderId::CityContent) == s.index)
            score += score / 3;
        best.offer_domestic({improvement_item(improvement), finished(score)});
    }
}

} // namespace qor
