/*
 * Turns one city's surroundings, size, buildings and learning into two arrays of scores, one for
 * supply and one for demand, indexed by commodity. A `Market` is built for the city, counts the
 * squares of its radius once in its constructor, and from then on is only read. Each good has its
 * own formula, which makes a raw number from those facts and passes it through a chain of `Score`
 * corrections. Some demand formulas call a supply formula, so a change to one side can move the
 * other. The arithmetic is in whole numbers, so the order of the corrections affects the rounding.
 */
#include "engine/trade/commodity_scores.h"

#include "model/cities/city_queries.h"
#include "model/map/bodies.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/nations/advances.h"
#include "model/nations/wonders.h"
#include "model/support/bits.h"

#include <algorithm>

namespace qor {
namespace {

/// A score with its corrections, which apply in the order written.
class Score {
public:
    // Converts both ways without a cast, so formulas mix `Score` and `int` freely. A product or
    // sum of scores is a plain `int` again and must be wrapped before another correction can
    // follow.
    Score(int value) : value_(value) {}
    operator int() const { return value_; }

    Score doubled_if(bool applies) const { return applies ? value_ * 2 : value_; }
    // The shift rounds down, also below zero: 5 becomes 2, but -5 becomes -3.
    Score halved_if(bool applies) const { return applies ? value_ >> 1 : value_; }
    Score raised_by_half_if(bool applies) const { return applies ? value_ + (value_ >> 1) : value_; }
    // Multiplies before dividing, so 5 scaled by 3 over 2 gives 7.
    Score scaled_if(bool applies, int times, int over) const { return applies ? value_ * times / over : value_; }
    // Callers pass negative counts for small cities and positive ones for large cities.
    Score shifted(int count) const { return shift_by(value_, count); }

private:
    int value_;
};

// Lies below zero so that the good sorts behind those that merely score 0.
constexpr int ruled_out = -1;
constexpr int special_resource_weight = 4;

/// The facts about one city that the scores are made from. Body numbers serve as an arbitrary local colour.
class Market {
public:
    // The terrain fields have no initialisers and get their values here, so no formula may run
    // before this body ends.
    explicit Market(int index) : city_(index)
    {
        std::array<int, terrain_count> count{};
        for (const NearSquare square : city_radius(x_, y_)) {
            const bool special = special_resource_at(square.x, square.y) != 0;
            // Three ordinary desert squares and one with a special resource count as 7 deserts.
            count[tile_terrain(square.x, square.y)] += special ? special_resource_weight : 1;
            // Rivers and roads are counted on top of the terrain, so a forest square with a river
            // adds to both `forest_` and `rivers_`.
            rivers_ += has_river(square.x, square.y);
            roads_ += tile_has(square.x, square.y, TileFlag::Road);
        }
        desert_ = count[Terrain::Desert];
        plains_ = count[Terrain::Plains];
        grassland_ = count[Terrain::Grassland];
        forest_ = count[Terrain::Forest];
        hills_ = count[Terrain::Hills];
        mountains_ = count[Terrain::Mountains];
        frozen_ = count[Terrain::Tundra] + count[Terrain::Arctic];
        swamp_ = count[Terrain::Swamp];
        jungle_ = count[Terrain::Jungle];
        ocean_ = count[Terrain::Ocean];
    }

    // The position in the list is the commodity's number, so the order here and in `demand` must
    // follow the numbering of `Commodity`.
    CommodityScores supply() const
    {
        return {furs_supply(),   fleece_supply(),  shells_supply(),    linen_supply(),
                salt_supply(),   coke_supply(),    tin_supply(),       indigo_supply(),
                brandy_supply(), brocade_supply(), ingots_supply(),    pepper_supply(),
                opals_supply(),  bullion_supply(), petroleum_supply(), isotopes_supply()};
    }

    CommodityScores demand() const
    {
        return {furs_demand(),
                fleece_demand(),
                shells_demand(),
                linen_demand(),
                salt_demand(),
                coke_demand(),
                tin_demand(),
                indigo_demand(),
                brandy_demand(),
                brocade_demand(),
                treasure_demand(Commodity::Ingots),
                pepper_demand(),
                treasure_demand(Commodity::Opals),
                treasure_demand(Commodity::Bullion),
                petroleum_demand(),
                isotopes_demand()};
    }

private:
    bool knows(int advance) const { return knows_advance(owner_, advance); }
    bool has(int improvement) const { return city_has_improvement(city_, improvement); }
    bool is_tribe(int tribe) const { return nations[owner_].tribe == tribe; }
    // Body 0 is excluded by hand, since 0 % step is 0 for any step.
    bool body_is_multiple_of(int step) const { return body_ != 0 && body_ % step == 0; }
    int body_tiles() const { return map_bodies[body_].land_tiles; }

    // The learning limits overlap: below 16 the score is multiplied by 4, from 16 to 23 by 2. With
    // learning 10 and size 2, a raw 20 becomes 160.
    int furs_supply() const
    {
        return Score(4 * forest_ + 3 * jungle_ + 6 * frozen_ + 3 * rivers_)
            .doubled_if(learning_ < 16)
            .doubled_if(learning_ < 24)
            .halved_if(learning_ > 48)
            .doubled_if(learning_ <= 48 && size_ < 3)
            .halved_if(size_ > 7);
    }

    int fleece_supply() const
    {
        // The second factor is at least 2, so the score is zero only when the land gives nothing.
        // Latitude runs to half the map's height, so the 3 applies to the outer third of that
        // range.
        return (rivers_ / 2 + grassland_ + 2 * hills_) * (frozen_ + (latitude_ > world_map.height / 3 ? 3 : 2));
    }

    // Without ocean the score is zero or less, since latitude is subtracted.
    int shells_supply() const { return Score(8 * ocean_ - latitude_).halved_if(size_ > 9).halved_if(learning_ > 32); }

    int linen_supply() const
    {
        // The leading factor is 1 below 20 advances and 2 from there on. Below 8 both halvings
        // apply, so a nation with 6 advances gets a quarter.
        return Score(clamp(learning_ / 10, 1, 2) * (3 * plains_ + desert_ - rivers_))
            .scaled_if(knows(AdvanceId::Industry), 3, 2)
            .halved_if(learning_ < 8)
            .halved_if(learning_ < 16);
    }

    int salt_supply() const
    {
        return Score(3 * ocean_ + 4 * desert_ + 2 * swamp_ - learning_ / 6)
            .scaled_if(!knows(AdvanceId::Earthenware), 1, 3)
            .raised_by_half_if(has(ImprovementId::Aqueduct))
            .raised_by_half_if(body_ % 2 == 1 && body_ <= 5);
    }

    int coke_supply() const
    {
        // Hills are a factor, so a city without them scores 0; the added 1 lets hills count where
        // the other terrains are missing. The shift is -1 below size 8, 0 from 8 to 17 and 1 from
        // 18.
        return Score((forest_ + plains_ + swamp_ + jungle_ + 1) * hills_ * 5)
            .shifted(std::min(size_class_ / 2, 2) - 1)
            .raised_by_half_if(body_ % 2 == 1 && body_ > 1)
            .halved_if(learning_ < 20);
    }

    int tin_supply() const { return Score(5 * hills_ + 5 * mountains_).doubled_if(body_is_multiple_of(2)); }
    // Plains are subtracted, so a city with many of them can fall below zero and lose the good.
    int indigo_supply() const { return (5 * grassland_ + rivers_ - plains_) * (body_is_multiple_of(4) ? 4 : 2); }

    int brandy_supply() const
    {
        // With 2 rivers, 3 grassland and 3 plains this is 10 - 3 = 7, within the limit of 12. As
        // it cannot exceed 4 * plains_, `vineyards` comes out equal to it and the watered land
        // counts twice in the sum.
        const int watered = clamp(5 * rivers_ - grassland_, 0, 4 * plains_);
        const int vineyards = clamp(4 * plains_, 0, watered);
        return Score((world_map.width / 2 - longitude_) / 2 + watered + vineyards)
            .halved_if(south_ > 0)
            .shifted(clamp(size_class_ - 1, -2, 1))
            .raised_by_half_if(body_ % 4 == 2)
            .doubled_if(is_tribe(TribeId::Georgians))
            .halved_if(size_ > 10);
    }

    int brocade_supply() const
    {
        // Only cities east of the middle gain from `east_`; for the others it is zero or negative
        // and is cut to 0.
        return Score((2 * forest_ + jungle_ + 1) * (hills_ + 1) + 2 * std::max(east_, 0))
            .doubled_if(body_is_multiple_of(5))
            .doubled_if(is_tribe(TribeId::Koreans) || is_tribe(TribeId::Khmers));
    }

    int ingots_supply() const
    {
        if (mountains_ == 0)
            return 0;
        return Score(longitude_ + hills_ + 8 * mountains_)
            .halved_if(!knows(AdvanceId::Iron))
            .raised_by_half_if(body_ > 8)
            .halved_if(size_ < 5);
    }

    int pepper_supply() const
    {
        // Needs both growing land and water, and a single ocean or river square halves to 0. Two
        // swamps, one jungle, three ocean and one river square give 7 * 2 = 14.
        const Score harvest = (2 * swamp_ + 3 * jungle_ + 2 * desert_) * ((ocean_ + rivers_) / 2);
        if (harvest == 0)
            return 0;
        // Latitude is subtracted after the doubling and may push the score below zero. At latitude
        // 5 a harvest of 14 becomes 28 - 5 = 23.
        return Score(harvest.doubled_if(latitude_ < 10) - latitude_)
            .raised_by_half_if(body_tiles() <= 25)
            .halved_if(body_tiles() > 300)
            .halved_if(body_ == 1);
    }

    int opals_supply() const
    {
        // The added ones keep a missing terrain from wiping out the product.
        const int seams = (desert_ + 1) * (swamp_ + 1) * (mountains_ + 1) + plains_;
        return Score(seams * clamp(size_class_, 1, 4) / 2).raised_by_half_if(body_ == 7);
    }

    int bullion_supply() const
    {
        // The size corrections add up: doubled from size 5, and doubled again from size 10.
        return Score((hills_ / 2 + mountains_ + 1) * (rivers_ + 2))
            .doubled_if(mountains_ > 2)
            .doubled_if(size_ > 4)
            .doubled_if(size_ > 9);
    }

    int petroleum_supply() const
    {
        // Until some nation knows PistonEngines only an eighth remains, and the division can leave
        // nothing: one swamp gives 6 / 8 = 0, which rules the good out below.
        const Score wells =
            Score(10 * desert_ + 6 * swamp_ + 8 * frozen_).scaled_if(!known_by_anyone(AdvanceId::PistonEngines), 1, 8);
        if (wells == 0)
            return ruled_out;
        // Body 17 is tested first because 17 % 8 is 1 and it would otherwise get only the smaller
        // bonus.
        const int local = body_ == 17 ? Score(wells * 3) : wells.raised_by_half_if(body_ > 1 && body_ % 8 == 1);
        // The factor reaches 2 at size class 8, which is size 38.
        return local * clamp(size_class_ / 2 - 2, 1, 2);
    }

    int isotopes_supply() const
    {
        if (!knows(AdvanceId::ChainReactions))
            return ruled_out;
        const Score ore = (desert_ + frozen_ + 1) * (mountains_ + 1) * (hills_ + rivers_ + 1);
        // Multiplied before the division: ore 6 at size class 2 gives 12 / 6 = 2. A city below
        // size 3 has class 0, gets 0 and is ruled out.
        const int mined = ore.raised_by_half_if(body_is_multiple_of(10)) * std::min(size_class_, 6) / 6;
        return mined == 0 ? ruled_out : mined;
    }

    int cold() const { return 5 * frozen_ + forest_ + 2 * mountains_ + 3 * latitude_ / 2; }

    int furs_demand() const
    {
        const Score wanted = Score(cold()).doubled_if(size_ < 3).scaled_if(knows(AdvanceId::Industry), 1, 3);
        // AssemblyLines replaces the whole climate score with 1, but the learning corrections
        // still apply, so above 47 advances it drops to 0.
        return (knows(AdvanceId::AssemblyLines) ? Score(1) : wanted)
            .doubled_if(learning_ < 10)
            .doubled_if(learning_ < 20)
            .halved_if(learning_ > 47);
    }

    int fleece_demand() const
    {
        // Lowest halfway between the middle of the map and its edge, rising in both directions.
        return Score(2 * std::abs(latitude_ - world_map.height / 4) + 2 * plains_ + forest_)
            .doubled_if(knows(AdvanceId::Industry));
    }

    int shells_demand() const
    {
        // Falls as ocean squares are added and can turn negative, since special squares weigh more
        // than one.
        return Score((63 - 3 * ocean_) / 2 + latitude_)
            .raised_by_half_if(size_ < 4)
            .halved_if(size_ > 11)
            .halved_if(learning_ > 47);
    }

    // Evaluated from left to right: learning 25 and cold 30 give 2 * 30 / 8 = 7. Below 10 advances
    // the cold does not count.
    int linen_demand() const { return learning_ / 10 * cold() / 8 + 4 * forest_ + 4 * hills_; }

    /// Each five citizens count half as much as the five before.
    int salt_demand() const
    {
        int demand = 0;
        // The weights run 8, 4, 2, 1, so citizens beyond twenty add nothing. Size 12 gives 40 + 20
        // + 4 = 64.
        for (int weight = 8, citizens = size_; weight > 0; weight /= 2, citizens -= 5)
            demand += weight * clamp(citizens, 0, 5);
        return demand - learning_ / 2;
    }

    int coke_demand() const
    {
        if (size_ < 5)
            return 0;
        const bool other_power =
            has(ImprovementId::RiverDam) || has(ImprovementId::AtomicStation) || has(ImprovementId::SunFarm);
        // Both advances and a CoalStation together multiply by 8, which the eighth for another
        // power source takes back, apart from rounding.
        return Score((latitude_ + 10) * size_class_ + learning_)
            .halved_if(size_ < 8)
            .doubled_if(knows(AdvanceId::Industry))
            .doubled_if(knows(AdvanceId::ElectricCurrent))
            .doubled_if(has(ImprovementId::CoalStation))
            .scaled_if(other_power, 1, 8);
    }

    int tin_demand() const
    {
        const Score wanted = (rivers_ + roads_ + 1) * size_class_;
        // A city whose own supply already meets the raw demand wants half as much. The comparison
        // uses the demand before its other corrections.
        return wanted.halved_if(tin_supply() >= wanted)
            .raised_by_half_if(has(ImprovementId::Market))
            .raised_by_half_if(has(ImprovementId::Bank))
            .raised_by_half_if(knows(AdvanceId::ElectricCurrent))
            .scaled_if(knows(AdvanceId::Computing), 1, 4)
            .halved_if(size_ < 5);
    }

    int indigo_demand() const
    {
        // Rests on the city's own linen supply, so corrections made there carry over to this
        // score.
        return Score(linen_supply() + roads_)
            .halved_if(knows(AdvanceId::Elements))
            .halved_if(knows(AdvanceId::AssemblyLines));
    }

    int brandy_demand() const { return std::abs(x_ - y_) + 4 * size_class_ + 4; }

    int brocade_demand() const
    {
        const int climate = 4 * desert_ + 4 * jungle_ + plains_ / 2 + 2 * swamp_;
        // Highest at the middle of the map, with the distance along y weighing twice that along x.
        return Score(climate + 2 * (world_map.height / 2 - latitude_) + world_map.width / 2 - longitude_)
            .shifted(clamp(size_class_ - 1, -1, 1))
            .raised_by_half_if(body_ == 1 && (city_ & 2) != 0)
            .halved_if(size_ < 7);
    }

    /// Every city wants ingots, but only the treasure that its position picks follows its wealth and faith.
    int treasure_demand(int commodity) const
    {
        constexpr std::array favourites{Commodity::Ingots, Commodity::Opals, Commodity::Bullion};
        const Score wanted = 8 * size_;
        // At x 10 and y 7 the remainder of 17 is 2, so Bullion is the favourite; Ingots still
        // score 8 per citizen and Opals 0.
        if (commodity != favourites[(x_ + y_) % 3])
            return commodity == Commodity::Ingots ? wanted : Score(0);
        // The building and the wonder give one raise between them, not two.
        return wanted.raised_by_half_if(has(ImprovementId::Minster) || nation_has_wonder(owner_, WonderId::Minsters))
            .raised_by_half_if(has(ImprovementId::Bank))
            .halved_if(knows(AdvanceId::PoliticalEconomy))
            .halved_if(knows(AdvanceId::Computing))
            .doubled_if(is_tribe(TribeId::Malians));
    }

    int pepper_demand() const
    {
        const bool vast_land = body_tiles() > 400;
        if (vast_land && (x_ + y_) % 4 == 0)
            return 0;
        // A body of 300 tiles and 20 advances gives 30 - 8 = 22. A small body with a learned owner
        // goes negative, which rules the good out.
        return Score(body_tiles() / 10 - std::max(learning_ - 12, 0))
            .halved_if(size_ < 4)
            .doubled_if(vast_land && size_ > 7)
            .halved_if(knows(AdvanceId::ColdStorage));
    }

    int petroleum_demand() const
    {
        if (!knows(AdvanceId::Industry))
            return ruled_out;
        Score wanted = learning_ / 3 * (size_class_ + 2);
        wanted = wanted.halved_if(petroleum_supply() >= wanted);
        // Without a Factory the halvings add up: an eighth below size 5, a quarter to size 9, a
        // half to size 19, and the full score from 20.
        wanted = has(ImprovementId::Factory) ? Score(wanted * 3 / 2)
                                             : wanted.halved_if(size_ < 5).halved_if(size_ < 10).halved_if(size_ < 20);
        return wanted.scaled_if(knows(AdvanceId::MotorCars), 3, 1)
            .doubled_if(has(ImprovementId::RingRoad))
            .halved_if(has(ImprovementId::Tramway))
            .halved_if(has(ImprovementId::ReclamationPlant));
    }

    int isotopes_demand() const
    {
        if (!knows(AdvanceId::ChainReactions))
            return ruled_out;
        // The square of learning is cut for small cities: the shift is -3 below size 3 and reaches
        // 0 at size 13.
        return Score(learning_ * learning_)
            .shifted(clamp(size_class_ - 3, -3, 0))
            .doubled_if(has(ImprovementId::AtomicStation) || has(ImprovementId::MissileShield));
    }

    // Must stay first: the fields below are initialised in the order of declaration and read
    // earlier ones, as `body_` reads `x_` and `y_`.
    int city_;
    int x_ = cities[city_].x;
    int y_ = cities[city_].y;
    int owner_ = cities[city_].owner;
    int size_ = cities[city_].size;
    // Class 0 is size 0 to 2, class 1 is 3 to 7, class 2 is 8 to 12, and so on in steps of five.
    int size_class_ = (size_ + 2) / 5;
    int learning_ = nations[owner_].advance_count;
    int body_ = tile_body(x_, y_);

    // From the middle of the map.
    int south_ = y_ - world_map.height / 2;
    int east_ = x_ - world_map.width / 2;
    int latitude_ = std::abs(south_);
    int longitude_ = std::abs(east_);

    // Squares of the city's radius.
    int desert_, plains_, grassland_, forest_, hills_, mountains_, frozen_, swamp_, jungle_, ocean_;
    int rivers_ = 0;
    int roads_ = 0;
};

} // namespace

// Reads the city afresh on each call and changes nothing. A good may score on both sides; the
// caller settles that.
MarketScores score_commodities(int city)
{
    const Market market(city);
    return {market.supply(), market.demand()};
}

} // namespace qor
