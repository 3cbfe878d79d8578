#include "engine/trade/caravans.h"
#include "engine/trade/commodities.h"
#include "engine/trade/trade_routes.h"
#include "support/rules/rules_test.h"

namespace qor {
namespace {

/// On the fixture's bare grassland (21 squares of it), a nation with one advance and no buildings. The worked figures
/// below follow the scoring tables by hand.
class Trade : public test::RulesTest {
protected:
    using Goods = decltype(City::supplies);

    static void open_route(int city, int partner, int commodity)
    {
        City& record = cities[city];
        set_trade_route(city, record.route_count++, partner, commodity);
    }

    static int place_caravan(int home, int cargo)
    {
        const int caravan = place_unit(UnitTypeId::Caravan, cities[home].owner, 38, 20, home);
        units[caravan].aux = static_cast<std::uint8_t>(cargo);
        return caravan;
    }

    static void review(int city)
    {
        cities[city].flags.set(CityFlag::CommoditiesStale);
        compute_city_commodities(city);
    }
};

// Home, at (20, 20), size 1, city 0: supply scores 7: 210, 1: 42, 8: 10 >> 1 = 5, 13: 2; demand scores 2: 46, 9: 15,
// 12: 8 (ties with 4 and 10 go to the higher good), the others lose to their supply or score less. Its position goods
// are (60 + 100) mod 14 = 6, demanded in the second place, and (260 + 140) mod 14 = 8, already supplied.
TEST_F(Trade, GoodsFollowTheLandThenThePositionThenWhatIsInUse)
{
    const int home = place_city(human, 20, 20);
    const int partner = place_city(rival, 40, 20);
    review(home);
    EXPECT_EQ(cities[home].supplies, (Goods{Commodity::Indigo, Commodity::Fleece, Commodity::Brandy}));
    EXPECT_EQ(cities[home].demands, (Goods{Commodity::Shells, Commodity::Tin, Commodity::Opals}));

    // Kept for sixteen turns unless a route changes.
    cities[home].supplies = {};
    compute_city_commodities(home);
    EXPECT_EQ(cities[home].supplies, (Goods{}));
    game.turn = 16;
    compute_city_commodities(home);
    EXPECT_EQ(cities[home].supplies[0], Commodity::Indigo);

    open_route(home, partner, Commodity::Indigo);
    open_route(partner, home, Commodity::Opals);
    place_caravan(home, Commodity::Brandy);
    review(home);
    EXPECT_EQ(cities[home].supplies, (Goods{-Commodity::Indigo, Commodity::Fleece, -Commodity::Brandy}));
    EXPECT_EQ(cities[home].demands, (Goods{Commodity::Shells, Commodity::Tin, -Commodity::Opals}));
}

// The market, at (40, 20), supplies indigo, fleece and bullion. With fleece and bullion in use, indigo scores at least
// 10 and the other two at most 7, so it is the return good.
TEST_F(Trade, TheReturnGoodIsOneStillOnOfferAndACityWithoutTradeEarnsNothing)
{
    const int home = place_city(human, 20, 20);
    const int market = place_city(rival, 40, 20);
    const int third_city = place_city(third, 60, 20);
    open_route(market, third_city, Commodity::Fleece);
    open_route(market, third_city, Commodity::Bullion);
    caravan_arrives(place_caravan(home, Commodity::Brocade), market);

    EXPECT_EQ(nations[human].treasury, 0);
    EXPECT_EQ(cities[home].route_commodity[0], Commodity::Brocade);
    EXPECT_EQ(cities[market].route_count, 3);
    EXPECT_EQ(cities[market].route_partner[2], home);
    EXPECT_EQ(cities[market].route_commodity[2], Commodity::Indigo);
}

TEST_F(Trade, AFoodCaravanFillsHalfABoxAndOpensOneRoute)
{
    const int home = place_city(human, 20, 20);
    const int granary = place_city(human, 40, 20, 3);
    cities[granary].food_box = 5;
    caravan_arrives(place_caravan(home, Commodity::Food), granary);

    EXPECT_EQ(cities[granary].food_box, 5 + (3 + 1) * 10 / 2);
    EXPECT_EQ(nations[human].treasury, 0);
    EXPECT_EQ(cities[home].route_count, 1);
    EXPECT_EQ(cities[home].route_commodity[0], Commodity::Food);
    EXPECT_EQ(cities[granary].route_count, 0);
    EXPECT_TRUE(player.was_shown("FOODCARAVAN"));
}

TEST_F(Trade, ARichDeliveryIsCappedAndDoesNotWrap)
{
    const int home = place_city(human, 20, 20);
    const int market = place_city(rival, 40, 20);
    cities[home].base_trade = cities[market].base_trade = 30000;
    nations[human].research_progress = 32700;
    caravan_arrives(place_caravan(home, Commodity::Brocade), market);

    // The cap is 200 + rand() mod 10 while two thirds of the research cost is smaller.
    EXPECT_GE(nations[human].treasury, 200);
    EXPECT_LE(nations[human].treasury, 209);
    EXPECT_EQ(nations[human].research_progress, 32767);
}

} // namespace
} // namespace qor
