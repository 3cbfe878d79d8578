// One reign, from the first settlers to every ending, played by scripted orders through the real turn loop.
#include "engine/city/production_change.h"
#include "engine/files/game_file.h"
#include "engine/movement/move_step.h"
#include "engine/nation/government.h"
#include "engine/nation/spaceship.h"
#include "engine/orders/commands.h"
#include "engine/research/research.h"
#include "engine/spies/spycraft.h"
#include "engine/turn/game_loop.h"
#include "engine/turn/loop_state.h"
#include "engine/units/unit_lifecycle.h"
#include "harness/invariants.h"
#include "model/cities/city_queries.h"
#include "model/cities/production_item.h"
#include "model/map/geometry.h"
#include "model/nations/advances.h"
#include "model/nations/buildable.h"
#include "model/nations/spaceship_state.h"
#include "model/records/tracked_index.h"
#include "model/units/stacks.h"
#include "support/rules/rules_test.h"

#include <gmock/gmock.h>

#include <functional>
#include <utility>

namespace qor {
namespace {

using testing::ElementsAre;

/// Rivals who never act. Only the census is taken, since the rules leave that to planning.
class IdleRivals : public ComputerPlayer {
    void plan_nation_strategy(int nation) override
    {
        Nation& record = nations[nation];
        // Both totals restart from zero, so a city that has changed hands since the last census
        // counts for its present owner alone.
        record.city_count = record.total_city_size = 0;
        for (int city = 0; city < game.city_count; ++city) {
            if (cities[city].owner == nation) {
                ++record.city_count;
                record.total_city_size += cities[city].size;
            }
        }
    }
};

// Notes each closing screen as a short word, in the order in which it is raised. The test compares
// the whole list with ElementsAre, so a missing screen, an extra one or a wrong order fails alike.
// The list belongs to the fixture, not to the saved game, which is why reload() has to empty it.
class FinalScreens : public Screens {
public:
    std::vector<std::string> shown;

private:
    // The sign of the argument tells the two cases apart: a positive number is our arrival, zero
    // or less a rival's.
    void show_spaceship_arrival(int nation) override { shown.emplace_back(nation > 0 ? "our ship" : "their ship"); }
    void show_slam_screen(int) override { shown.emplace_back("conquest"); }
    void show_loser_screen(int) override { shown.emplace_back("defeat"); }
    void enter_hall_of_fame(int) override { shown.emplace_back("hall of fame"); }
};

/// The script hands out advances, shields and armies to spare itself centuries of waiting; all else is played.
class WholeGame : public test::RulesTest, public MessageLoop {
protected:
    static constexpr Point home{10, 20};
    static constexpr Point rival_capital{30, 20};
    static constexpr Point market_town{16, 20};
    // The reply to KEEPPLAYING that lets the reign go on after our ship has arrived.
    static constexpr int keep_playing = 1;

    WholeGame()
    {
        // The fixture is its own message loop, so the turn loop comes back to pump_once(), where
        // the scripted orders are given.
        outside.message_loop = this;
        outside.computer_player = &rivals_;
        outside.screens = &endings;
        game_running = true;
        game.turn = 0;
        nations[human].science_rate = 6;
        nations[human].tax_rate = 4;
        nations[human].treasury = 500;

        // The rival needs a capital and several more cities, because start_a_civil_war() takes the
        // Palace city and then expects the rest to be split between two owners.
        set_city_improvement(idle_city(rival, rival_capital), ImprovementId::Palace, true);
        for (const Point site : {Point{38, 20}, {46, 20}, {54, 20}, {38, 30}, {46, 30}})
            idle_city(rival, site);
        idle_city(third, market_town);
        // The sole defender of the rival capital; start_a_civil_war() counts exactly one Militia
        // lost.
        create_unit(UnitTypeId::Militia, rival, rival_capital.x, rival_capital.y);
        create_unit(UnitTypeId::Settlers, human, home.x, home.y);
    }

    // Leaves the city on ShieldsToGold, so that it has no unit or building to complete while the
    // script plays on.
    static int idle_city(int owner, Point site)
    {
        const int city = place_city(owner, site.x, site.y, 3);
        change_production(city, improvement_item(ImprovementId::ShieldsToGold));
        return city;
    }
    // Looked up by its square on every call, so no index has to be kept up to date across a
    // reload. It gives none until the first city is founded.
    static int capital() { return city_at(home.x, home.y); }
    // There must be a city on the site, since the index is used unchecked. storm() therefore tests
    // for none before it calls this.
    static int owner_of(Point site) { return cities[city_at(site.x, site.y)].owner; }

    /// One whole turn, in which the player gives these orders and then ends the turn. True when the game ended.
    bool play(std::function<void()> orders = {})
    {
        // The orders are only stored here. pump_once() takes them out and runs them once the turn
        // loop hands control to the player.
        orders_ = std::move(orders);
        return play_turn([](int) { check_tables(); });
    }

    // The condition is tested before each turn, so one that already holds costs no turn. The loop
    // also gives up after 600 turns, at the end of the game or at the first failed check, and the
    // last line then reports the turn at which the condition was still unmet.
    void play_until(const std::function<bool()>& reached)
    {
        for (int turns = 0; turns < 600 && game_running && !reached() && !HasFailure(); ++turns)
            play();
        EXPECT_TRUE(reached()) << "by turn " << game.turn;
    }

    void play_to_the_end()
    {
        play_until([] { return !game_running; });
    }

    /// The capital starts on the item with a full box, and completes it at the start of the next turn.
    void buy(int item, std::function<void()> next_orders = {})
    {
        // The first of two turns. The item must be one the capital may build by the rules, so its
        // prerequisite has to be learned beforehand; only the shields are a gift.
        play([item] {
            EXPECT_TRUE(is_unit_item(item) ? can_build_unit(human, capital(), item)
                                           : can_build_improvement(human, capital(), improvement_of_item(item)));
            change_production(capital(), item);
            cities[capital()].shield_box = 1000;
        });
        play([&] {
            // By now the item is complete. Production goes back to ShieldsToGold before
            // next_orders runs, so that the capital starts nothing further by itself.
            change_production(capital(), improvement_item(ImprovementId::ShieldsToGold));
            if (next_orders)
                next_orders();
        });
    }

    // An advance already known is passed over, so callers may name the same prerequisite twice or
    // one the capital has researched itself.
    static void learn(int advance)
    {
        if (!knows_advance(human, advance))
            grant_advance(human, advance, human);
    }

    static void step(int unit, int direction)
    {
        // The mover is made the active unit before the interactive move. The tables are checked
        // straight after it, so that a broken one is reported at the step that broke it and not at
        // the end of the turn.
        game.active_unit = static_cast<std::int16_t>(unit);
        move_unit_interactive(unit, direction);
        check_tables();
    }

    /// Builds the unit and walks it, a square a turn, until the market town has taken it in.
    void send_to_market_town(int type)
    {
        learn(unit_types[type].prereq);
        buy(type);
        // The newest unit stands last in the table, hence unit_count - 1, and the next line makes
        // sure that it is the one ordered. It is tracked, not held as a bare number, because the
        // walk ends with the unit's removal, which exists() has to notice.
        const TrackedUnit traveller(game.unit_count - 1);
        ASSERT_EQ(units[traveller].type, type);
        // Neighbours in a row lie two columns apart. From x = 10 the loop runs for 10, 12 and 14,
        // and the third step enters the town at 16.
        for (int x = home.x; x < market_town.x && traveller.exists(); x += 2)
            play([&] { step(traveller, Direction::East); });
        EXPECT_FALSE(traveller.exists());
    }

    /// Fresh tanks attack, ours from the west and others from the east, until the city is the attacker's, or is no
    /// more.
    static void storm(Point site, int attacker)
    {
        // The test for none comes first because a city may be destroyed in the fighting, and
        // owner_of() needs one that still stands.
        const auto holds_out = [&] { return city_at(site.x, site.y) != none && owner_of(site) != attacker; };
        const int direction = attacker == human ? Direction::East : Direction::West;
        // The camp is the square just behind the attack: the attacker moves east from the city's
        // western neighbour, or west from its eastern one.
        const Point camp = step_from(site.x, site.y, opposite_direction(direction));
        // One tank may not be enough, so another is created on the same camp while the city holds
        // out, up to 20. A city that the attacker already owns brings out none.
        for (int wave = 0; wave < 20 && holds_out(); ++wave)
            step(create_unit(UnitTypeId::Tanks, attacker, camp.x, camp.y), direction);
        EXPECT_FALSE(holds_out());
    }

    /// Every ending starts from the same saved game.
    void reload()
    {
        ASSERT_EQ(read_game_file("REIGN"), LoadResult::Loaded);
        // The ending before this one may have stopped the game, and without this play_until()
        // would leave at once. The player's log of messages is not cleared here, so counts taken
        // from it run on from one ending to the next.
        game_running = true;
        endings.shown.clear();
        check_tables();
    }

    void found_and_grow();
    void riot_and_restore_order();
    void change_the_government();
    void trade_and_spy();
    void start_a_civil_war();
    void launch_for_the_stars();

    FinalScreens endings;

private:
    // Comparing with an empty list, instead of testing for emptiness, makes a failure print every
    // broken rule along with the turn.
    static void check_tables() { EXPECT_EQ(check_invariants(), std::vector<std::string>{}) << "turn " << game.turn; }

    bool pump_once() override
    {
        // The exchange empties orders_ before the orders run, so they are given once even if the
        // loop pumps again. A turn without orders goes straight on to its end.
        if (const std::function<void()> orders = std::exchange(orders_, {}))
            orders();
        check_tables();
        // Closing the turn is what ends the player's move; each played turn relies on it.
        turn_open = false;
        return true;
    }

    IdleRivals rivals_;
    std::function<void()> orders_;
};

// The Settlers are used up in founding the capital, which gets its Palace without being told to
// build one. The waits that follow may overlap: a goal reached during an earlier wait takes no
// further turns.
void WholeGame::found_and_grow()
{
    play(order_build_city);
    ASSERT_NE(capital(), none);
    EXPECT_TRUE(city_has_improvement(capital(), ImprovementId::Palace));
    EXPECT_EQ(nations[human].units_alive[UnitTypeId::Settlers], 0);

    play([] { change_production(capital(), improvement_item(ImprovementId::Barracks)); });
    play_until([] { return cities[capital()].size == 2; });
    play_until([] { return city_has_improvement(capital(), ImprovementId::Barracks); });
    play_until([&] { return player.was_shown("QORADVANCE"); });
    EXPECT_GT(nations[human].advance_count, 1);
}

/// At this difficulty the fifth citizen is the first to be born unhappy.
void WholeGame::riot_and_restore_order()
{
    play_until([] { return cities[capital()].flags.has(CityFlag::Disorder); });
    EXPECT_EQ(cities[capital()].size, 5);
    // The Militia is both the garrison that ends the disorder and a test of the Barracks from
    // found_and_grow(), since it has to appear as a Veteran.
    buy(UnitTypeId::Militia);
    ASSERT_NE(first_unit_at(home.x, home.y), none);
    EXPECT_TRUE(units[first_unit_at(home.x, home.y)].flags.has(UnitFlag::Veteran));
    EXPECT_FALSE(cities[capital()].flags.has(CityFlag::Disorder));
    EXPECT_TRUE(player.was_shown("RESTORED"));
}

void WholeGame::change_the_government()
{
    ASSERT_FALSE(knows_advance(human, AdvanceId::Kingship));
    // The answer is laid ready before the turn, because the question comes up while the order that
    // grants Kingship is still running.
    player.answer("AUTOMONARCHY", 1);
    play([] { learn(AdvanceId::Kingship); });
    EXPECT_EQ(nations[human].government, Government::Anarchy);

    // Read under Anarchy, with one whole turn still to play, so that any tax or upkeep in that
    // turn would show as a difference.
    const int treasury = nations[human].treasury;
    player.answer("PICKGOVT", Government::Monarchy);
    play([] { change_government(human, Government::Starting); });
    EXPECT_EQ(nations[human].treasury, treasury) << "anarchy neither gathers tax nor pays upkeep";
    EXPECT_EQ(nations[human].government, Government::Monarchy);
}

void WholeGame::trade_and_spy()
{
    send_to_market_town(UnitTypeId::Caravan);
    const int market = city_at(market_town.x, market_town.y);
    EXPECT_TRUE(player.was_shown("CARAVAN"));
    // This must hold before slot 0 is read. The route is then checked from both ends, each city
    // naming the other as its partner.
    ASSERT_EQ(cities[capital()].route_count, 1);
    EXPECT_EQ(cities[capital()].route_partner[0], market);
    EXPECT_EQ(cities[market].route_partner[0], capital());

    player.answer("SPYMENU", static_cast<int>(SpyAct::Embassy));
    send_to_market_town(UnitTypeId::Diplomat);
    EXPECT_TRUE(treaty(human, third).has(TreatyFlag::Embassy));
}

void WholeGame::start_a_civil_war()
{
    // A copy taken before the storm, against which the newly risen nation can be told from those
    // already alive.
    const NationSet before = game.alive_mask;
    play([] { storm(rival_capital, human); });
    EXPECT_EQ(nations[rival].units_lost[UnitTypeId::Militia], 1);
    EXPECT_EQ(owner_of(rival_capital), human);
    EXPECT_TRUE(player.was_shown("SCHISM"));
    ASSERT_EQ(game.alive_mask.count(), before.count() + 1);

    // The revolt divides the rival's cities: the one at {54, 20} goes over to the new nation,
    // while {38, 20} stays loyal.
    const int rebels = owner_of({54, 20});
    EXPECT_FALSE(before.has(rebels));
    EXPECT_TRUE(at_war(rebels, rival));
    EXPECT_EQ(owner_of({38, 20}), rival);
}

/// The smallest sound ship: fifteen structures carry an engine, its fuel and one module of each kind.
void WholeGame::launch_for_the_stars()
{
    play_until([] { return game.year > 0; });
    const int programme = wonder_improvement(WonderId::SpaceProgramme);
    // Each part needs its own prerequisite, or the check inside buy() would refuse it.
    for (const int row :
         {programme, ImprovementId::ShipStructure, ImprovementId::ShipComponent, ImprovementId::ShipModule})
        learn(improvements[row].prereq);
    buy(improvement_item(programme));
    for (int part = 0; part < 15; ++part)
        buy(improvement_item(ImprovementId::ShipStructure));
    // Two kinds of component and three of module, one of each: with the fifteen structures that
    // makes the list 15, 1, 1, 1, 1, 1. The kind is chosen by the answer set before each purchase.
    // Wonder and parts together take 21 purchases of two turns, 42 turns in all.
    for (const auto& [key, row, kinds] : {std::tuple{"COMPONENT", ImprovementId::ShipComponent, 2},
                                          std::tuple{"MODULE", ImprovementId::ShipModule, 3}}) {
        for (int kind = 0; kind < kinds; ++kind) {
            player.answer(key, kind);
            buy(improvement_item(row));
        }
    }
    EXPECT_THAT(nations[human].spaceship_parts, ElementsAre(15, 1, 1, 1, 1, 1));

    player.answer("SPACESHIP", 0, 1);
    player.answer("LAUNCH", 1);
    play([] { show_spaceship_report(human, true); });
    EXPECT_TRUE(spaceship_launched(human));
}

TEST_F(WholeGame, RunsFromTheFirstCityToEveryEnding)
{
    // The stages run in this order because each builds on the last: the Barracks, the garrison,
    // the government, then the war. A fatal failure in one ends the test there.
    ASSERT_NO_FATAL_FAILURE(found_and_grow());
    ASSERT_NO_FATAL_FAILURE(riot_and_restore_order());
    ASSERT_NO_FATAL_FAILURE(change_the_government());
    ASSERT_NO_FATAL_FAILURE(trade_and_spy());
    ASSERT_NO_FATAL_FAILURE(start_a_civil_war());
    // Saved after the civil war, so every reloaded ending begins with the rival capital in our
    // hands and the rebels at large.
    play([] { EXPECT_TRUE(write_game_file("REIGN", false)); });

    // Our ship arrives, and a player who plays on past the year of retirement hears of no second ending.
    launch_for_the_stars();
    player.answer("KEEPPLAYING", keep_playing);
    play_until([&] { return !endings.shown.empty(); });
    EXPECT_EQ(game.year, nations[human].spaceship_arrival);
    game.first_launch_turn = none;
    // Playing beyond 2020, the year in which the last case retires, shows that the list of endings
    // does not grow.
    play_until([] { return game.year > 2020; });
    EXPECT_THAT(endings.shown, ElementsAre("our ship", "hall of fame"));

    // A rival's ship arrives.
    ASSERT_NO_FATAL_FAILURE(reload());
    nations[rival].spaceship_parts = {38, 8, 8, 1, 1, 1};
    // The last structure, the thirty-ninth, goes through the engine's own call, and the launch
    // message is looked for before another turn is played.
    add_spaceship_part(rival, ShipGroup::Structure);
    EXPECT_TRUE(player.was_shown("LAUNCHED"));
    play_to_the_end();
    EXPECT_THAT(endings.shown, ElementsAre("their ship", "hall of fame"));

    // Every other nation falls.
    ASSERT_NO_FATAL_FAILURE(reload());
    game.rule_flags.set(RuleFlag::NoRebirth);
    EXPECT_TRUE(play([] {
        // From the last city down, so that a city destroyed on the way cannot shift the ones still
        // to be visited.
        for (int city = game.city_count - 1; city >= 0; --city)
            storm({cities[city].x, cities[city].y}, human);
    }));
    // Barbarians are left out of the comparison, since their place among the living does not
    // depend on cities.
    EXPECT_EQ(game.alive_mask.without(barbarians), NationSet::only(human));
    EXPECT_THAT(endings.shown, ElementsAre("conquest", "hall of fame"));

    // We fall, and are not asked whether to play on.
    ASSERT_NO_FATAL_FAILURE(reload());
    // The first ending already asked this question, so the count is compared with its earlier
    // value and not with zero.
    const int questions = player.times_shown("KEEPPLAYING");
    EXPECT_TRUE(play([] {
        // The captured capital and our own are the only two cities we hold, so losing both is
        // defeat.
        storm(rival_capital, rival);
        storm(home, rival);
    }));
    EXPECT_THAT(endings.shown, ElementsAre("defeat", "hall of fame"));
    EXPECT_EQ(player.times_shown("KEEPPLAYING"), questions);

    // A scenario's time runs out.
    ASSERT_NO_FATAL_FAILURE(reload());
    game.game_flags.set(GameFlag::Scenario);
    scenario.last_turn = static_cast<std::int16_t>(game.turn + 6);
    play_to_the_end();
    EXPECT_EQ(game.turn, scenario.last_turn);
    EXPECT_EQ(player.times_shown("SCENARIOENDS"), 1);
    EXPECT_THAT(endings.shown, ElementsAre("hall of fame"));

    // We retire.
    ASSERT_NO_FATAL_FAILURE(reload());
    play_to_the_end();
    EXPECT_EQ(game.year, 2020);
    // Once over the whole test, which also shows that the first ending passed 2020 without being
    // asked.
    EXPECT_EQ(player.times_shown("DORETIRE"), 1);
    EXPECT_THAT(endings.shown, ElementsAre("hall of fame"));
}

} // namespace
} // namespace qor
