/*
 * Taps keys on the headless host and compares what they cause with an exact expected log, so a key
 * that does too much fails just like one that does nothing. The fixture replaces the shell's
 * screens and dialogs with recorders that write into the log of `above`, and log_action makes a
 * command write a name there. A test registers names first, then presses, then reads with
 * take_log, which also empties the log for the next check. Keys whose effect is a state change,
 * such as orders or the view mode, are checked on the game's globals instead.
 */
#include "engine/units/unit_lifecycle.h"
#include "model/preferences.h"
#include "shell/commands/command_fixture.h"
#include "shell/commands/map_keys.h"

#include <vector>

namespace qor::test {
namespace {

/// The keys of a map view, checked against what each one is for.
class MapKeyTest : public CommandTest {
protected:
    /// What the keys open above the shell, as the log shows it.
    struct Watched : Screens {
        // In the initializer the outer name is the member and the inner one the parameter, so the
        // member takes the address of the caller's object, which has to outlive this one.
        explicit Watched(Above& above) : above(&above) {}
        // The number goes into the entry, so "city 0" also tells which city was opened.
        void open_city_window(int city) override { above->note("city", city); }
        void close_city_window() override { above->note("close city"); }
        void open_tax_window(int nation) override { above->note("tax", nation); }
        void improve_palace(int nation) override { above->note("improve palace", nation); }
        void show_score_report(int nation) override { above->note("score", nation); }
        void show_score_summary(int nation) override { above->note("summary", nation); }
        void show_power_graph() override { above->note("graph"); }
        Above* above;
    };
    /// Answers every question of the rules with its first option, "no" to leaving the game.
    struct Asked : Dialogs {
        explicit Asked(Above& above) : above(&above) {}
        // The question's key is logged with a prefix, as in "ask REALLYQUIT", so a test sees that
        // the question was put and not merely that the game went on.
        Answer show(const Question& question) override
        {
            above->log.push_back("ask " + std::string(question.key()));
            return {0};
        }
        Above* above;
    };

    // Both means Control and Shift together; there is no case for Alt.
    enum class Held { Nothing, Shift, Control, Both };
    struct Press {
        Key key;
        // The default lets a table write {Key::F1} for the bare key and name modifiers only where
        // they matter.
        Held held = Held::Nothing;
    };

    MapKeyTest()
    {
        // The members are already built when this body runs, and `above` belongs to the base
        // class, so the pointers handed out here refer to finished objects.
        outside.screens = &watched;
        outside.dialogs = &asked;
    }
    ~MapKeyTest() override
    {
        // The recorders die right after this body, before the base class is torn down, so the
        // shell must stop pointing at them here.
        outside.screens = &above;
        outside.dialogs = nullptr;
    }

    static void press(const Press& press)
    {
        // The modifiers are passed along with the tap and are not left held, so one press cannot
        // colour the next.
        switch (press.held) {
        case Held::Nothing: host::headless::tap(press.key); break;
        case Held::Shift: host::headless::tap(press.key, {Key::Shift}); break;
        case Held::Control: host::headless::tap(press.key, {Key::Control}); break;
        case Held::Both: host::headless::tap(press.key, {Key::Control, Key::Shift}); break;
        }
        // Pumping lets the window handle the tap before the caller reads the log or the game
        // state.
        QXPumpAll();
    }

    /// The section of the popup that the key brings up, which is then cancelled.
    std::string popup_after(const Press& key)
    {
        // Stays empty when no popup appears, so a missing popup shows up as a failed comparison
        // with the expected section.
        std::string section;
        // Has to be set up before the press: the popup waits for input inside the pump of press(),
        // so only an idle callback can look at it and send the Escape that lets press() return.
        // Capturing by reference works because `section` outlives that call.
        host::headless::when_idle([&section] {
            if (const std::optional<ShownPopup> shown = shown_popup()) {
                section = shown->key;
                host::headless::tap(Key::Escape);
            }
        });
        press(key);
        return section;
    }

    // Both recorders share the log of `above`, which keeps windows and questions in the order in
    // which they came.
    Watched watched{above};
    Asked asked{above};
};

host::Key letter(char c)
{
    // The capital names the key and implies no Shift: letter('C') alone is a plain "c", and a
    // capital needs Held::Shift beside it. Digits go through here as well.
    return host::key_for(c);
}

TEST_F(MapKeyTest, FunctionAndControlKeysRunTheirCommands)
{
    struct Case {
        Press press;
        Command command;
        const char* name;
    };
    // Council stands here twice under one name, because without cheat mode Ctrl+T and Ctrl+Shift+T
    // lead to the same command.
    const std::vector<Case> cases = {
        {{Key::F1}, Command::CityStatusReport, "city status"},
        {{Key::F2}, Command::DefenceReport, "defence"},
        {{Key::F3}, Command::ForeignReport, "foreign"},
        {{Key::F4}, Command::AttitudeReport, "attitude"},
        {{Key::F5}, Command::TradeReport, "trade"},
        {{Key::F6}, Command::ScienceReport, "science"},
        {{Key::F7}, Command::WondersReport, "wonders"},
        {{Key::F8}, Command::TopCities, "top cities"},
        {{Key::F11}, Command::Demographics, "demographics"},
        {{letter('F'), Held::Control}, Command::ToggleScenarioEditing, "scenario editing"},
        {{letter('K'), Held::Control}, Command::ToggleCheatMode, "cheat mode"},
        {{letter('T'), Held::Control}, Command::Council, "council"},
        {{letter('T'), Held::Both}, Command::Council, "council"},
        {{letter('C'), Held::Shift}, Command::FindCity, "find city"},
        {{letter('H'), Held::Shift}, Command::ViewPalace, "palace"},
        {{letter('R'), Held::Shift}, Command::Revolution, "revolution"},
    };
    // All names are registered before the first press, so a key that reaches another command of
    // the table logs that command's name and fails.
    for (const Case& c : cases)
        log_action(c.command, c.name);
    for (const Case& c : cases) {
        press(c.press);
        EXPECT_EQ(take_log(), Log{c.name}) << c.name;
    }

    // Without a city window, and the keys that only cheats have, nothing happens.
    for (const Press& idle :
         std::vector<Press>{{Key::Escape}, {Key::F1, Held::Shift}, {letter('1'), Held::Both}, {letter('Q')}}) {
        press(idle);
        EXPECT_EQ(take_log(), Log{});
    }
    // The same Escape that did nothing above now has a window to close, which shows that the key
    // depends on the city window being up.
    above.city_shown = true;
    press({Key::Escape});
    EXPECT_EQ(take_log(), Log{"close city"});
}

// Runs one table twice, first with cheat mode off and then on, so the option is the one thing that
// differs between silence and a logged command.
TEST_F(MapKeyTest, CheatKeysNeedCheatMode)
{
    struct Case {
        Press press;
        Command command;
        const char* name;
    };
    const std::vector<Case> cases = {
        {{Key::F1, Held::Shift}, Command::CheatCreateUnit, "create unit"},
        {{Key::F2, Held::Shift}, Command::CheatRevealMap, "reveal map"},
        {{Key::F3, Held::Shift}, Command::CheatSetHumanPlayer, "human player"},
        {{Key::F4, Held::Shift}, Command::CheatSetGameTurn, "game turn"},
        {{Key::F5, Held::Shift}, Command::CheatDestroyNation, "destroy nation"},
        {{Key::F6, Held::Shift}, Command::CheatCompleteResearch, "complete research"},
        {{Key::F7, Held::Shift}, Command::CheatChangeGovernment, "government"},
        {{Key::F8, Held::Shift}, Command::CheatEditTerrain, "terrain"},
        {{Key::F8, Held::Both}, Command::CheatRepeatTerrain, "same terrain"},
        {{Key::F9, Held::Shift}, Command::CheatSetMoney, "money"},
        {{Key::F6, Held::Both}, Command::CheatEditAdvances, "advances"},
        {{letter('C'), Held::Both}, Command::CheatEditCity, "city"},
        {{letter('D'), Held::Both}, Command::CheatDeleteUnits, "delete units"},
        {{letter('K'), Held::Both}, Command::CheatEditKing, "king"},
        {{letter('P'), Held::Both}, Command::ScenarioParameters, "parameters"},
        {{letter('S'), Held::Both}, Command::SaveScenario, "save scenario"},
        {{letter('T'), Held::Both}, Command::CheatCouncil, "whole council"},
        {{letter('U'), Held::Both}, Command::CheatEditUnit, "unit"},
        {{letter('1'), Held::Both}, Command::AdvanceEditor, "advance editor"},
        {{letter('2'), Held::Both}, Command::CityPictureEditor, "city picture editor"},
        {{letter('3'), Held::Both}, Command::CosmicEditor, "cosmic editor"},
        {{letter('4'), Held::Both}, Command::ImprovementEditor, "improvement editor"},
        {{letter('5'), Held::Both}, Command::TerrainEditor, "terrain editor"},
        {{letter('6'), Held::Both}, Command::TribeEditor, "tribe editor"},
        {{letter('7'), Held::Both}, Command::UnitTypeEditor, "unit type editor"},
        {{letter('8'), Held::Both}, Command::EventsEditor, "events editor"},
    };
    // Only the cheat commands get a name here. Ctrl+Shift+T therefore leaves the log empty in the
    // first pass, although it then stands for the plain council.
    for (const Case& c : cases)
        log_action(c.command, c.name);
    for (const Case& c : cases) {
        press(c.press);
        EXPECT_EQ(take_log(), Log{}) << c.name;
    }
    game.options.set(GameOption::CheatMode);
    for (const Case& c : cases) {
        press(c.press);
        EXPECT_EQ(take_log(), Log{c.name}) << c.name;
    }
}

TEST_F(MapKeyTest, ScoreTaxAndPalaceKeys)
{
    press({Key::F9});
    EXPECT_EQ(take_log(), Log{"score " + std::to_string(human)});
    // With the map revealed F9 goes on from the score to the summary and then the graph; the log
    // is compared as a whole, so this order is part of the check.
    game.reveal_all = 1;
    press({Key::F9});
    EXPECT_EQ(take_log(), (Log{"score " + std::to_string(human), "summary " + std::to_string(human), "graph"}));

    press({letter('T'), Held::Shift});
    EXPECT_EQ(take_log(), Log{"tax " + std::to_string(human)});

    // A unit is active while "q" is pressed without cheats, so the empty log is not due to the
    // lack of one.
    activate(UnitTypeId::Militia);
    press({letter('Q')});
    EXPECT_EQ(take_log(), Log{});
    game.options.set(GameOption::CheatMode);
    press({letter('Q')});
    EXPECT_EQ(take_log(), Log{"improve palace " + std::to_string(human)});
}

TEST_F(MapKeyTest, OptionKeysAskTheirQuestions)
{
    struct Case {
        Press press;
        const char* section;
    };
    // These four bring up real popups, so they are caught by popup_after and not by the `asked`
    // recorder.
    for (const Case& c :
         {Case{{letter('E'), Held::Control}, "MESSAGEOPTIONS"}, Case{{letter('O'), Held::Control}, "GAMEOPTIONS"},
          Case{{letter('P'), Held::Control}, "GRAPHICOPTIONS"}, Case{{letter('T')}, "HIDDENTERRAIN"}}) {
        EXPECT_EQ(popup_after(c.press), c.section);
        // Cancelling an options popup must not end the game.
        EXPECT_TRUE(game_running) << c.section;
    }
    press({letter('Q'), Held::Control});
    press({letter('R'), Held::Control});
    // Both keys are pressed before the log is read, which checks their order too. The recorder's
    // answer 0 means "no", hence the game still runs.
    EXPECT_EQ(take_log(), (Log{"ask REALLYQUIT", "ask REALLYRETIRE"}));
    EXPECT_TRUE(game_running);

    // The grid is the one option with a key of its own, and it is remembered for the next game.
    const bool grid = option_on(GameOption::MapGrid);
    // The starting value is read above and not assumed, so the test checks a flip whichever way
    // the option stood.
    press({letter('G'), Held::Control});
    EXPECT_NE(option_on(GameOption::MapGrid), grid);
    EXPECT_EQ(prefs.game_options.has(GameOption::MapGrid), !grid);
    // An ASSERT, because the next line dereferences the item.
    ASSERT_NE(menu_model().find_item(Command::MapGrid), nullptr);
    EXPECT_EQ(menu_model().find_item(Command::MapGrid)->checked, !grid);
}

TEST_F(MapKeyTest, LettersOfBothModes)
{
    // The unit stands at x 24 and the cursor at x 30 in the same row, so centre_x alone tells
    // which of the two "c" went to.
    Unit& unit = activate(UnitTypeId::Militia, 24, 20);
    cursor_x = 30;
    cursor_y = 20;

    // "c" centres on the unit while it moves, and on the cursor while the map is surveyed.
    press({letter('C')});
    EXPECT_EQ(view.state().centre_x, 24);
    press({letter('V')});
    EXPECT_EQ(view_mode, ViewMode::ViewPieces);
    press({letter('C')});
    EXPECT_EQ(view.state().centre_x, 30);

    // "a" wakes the unit under the cursor, and the map moves its pieces again.
    unit.orders = UnitOrder::Sentry;
    // Puts the cursor back on the unit's square; cursor_y is still 20.
    cursor_x = 24;
    press({letter('A')});
    EXPECT_EQ(view_mode, ViewMode::MovePieces);
    EXPECT_EQ(unit.orders, UnitOrder::None);
    // Two presses go to surveying and back, which shows that "v" switches both ways.
    press({letter('V')});
    press({letter('V')});
    EXPECT_EQ(view_mode, ViewMode::MovePieces);

    // "y" flips reveal_all, but only in cheat mode: 0 stays 0 without it, then goes to 1 and back
    // to 0.
    EXPECT_EQ(game.reveal_all, 0);
    press({letter('Y')});
    EXPECT_EQ(game.reveal_all, 0);
    game.options.set(GameOption::CheatMode);
    press({letter('Y')});
    EXPECT_EQ(game.reveal_all, 1);
    press({letter('Y')});
    EXPECT_EQ(game.reveal_all, 0);
}

TEST_F(MapKeyTest, OrderLettersGiveTheActiveUnitItsOrders)
{
    struct Case {
        int type;
        Press press;
        UnitOrder order;
    };
    for (const Case& c : {Case{UnitTypeId::Militia, {letter('S')}, UnitOrder::Sentry},
                          Case{UnitTypeId::Militia, {letter('F')}, UnitOrder::Fortify},
                          Case{UnitTypeId::Settlers, {letter('R')}, UnitOrder::BuildRoad},
                          Case{UnitTypeId::Settlers, {letter('M')}, UnitOrder::Mine}}) {
        // Gives each case the same hills to stand on, whatever the case before did to the square.
        paint_terrain(Terrain::Hills, 20, 20, 20, 20);
        const Unit& unit = activate(c.type, 20, 20);
        // Noted before the press, so that the right unit is deleted even if the order moves
        // game.active_unit on.
        const int number = game.active_unit;
        press(c.press);
        EXPECT_EQ(unit.orders, c.order) << static_cast<int>(c.order);
        // Clears the square, so that the next case does not share it with this unit.
        delete_unit(number);
    }

    // "b" founds a city, "k" hands the unit to the automatic workers.
    activate(UnitTypeId::Settlers, 30, 20);
    // No city has been placed before, so a count of 1 means that this press founded it.
    press({letter('B')});
    EXPECT_EQ(game.city_count, 1);
    Unit& settlers = activate(UnitTypeId::Settlers, 34, 20);
    press({letter('K')});
    EXPECT_TRUE(settlers.flags.has(UnitFlag::Automated));

    // "p" cleans up for settlers; others pillage only with a capital P.
    set_tile_improvements(38, 20, TileFlag::Pollution, true);
    // This part uses squares four columns apart, so that the city, the worker and the works do not
    // mix.
    const Unit& cleaner = activate(UnitTypeId::Settlers, 38, 20);
    press({letter('P')});
    EXPECT_EQ(cleaner.orders, UnitOrder::CleanPollution);
    set_tile_improvements(42, 20, TileFlag::Road, true);
    activate(UnitTypeId::Militia, 42, 20);
    // The militia stands on a road, so there is something to pillage, and the plain letter has to
    // leave it.
    press({letter('P')});
    EXPECT_TRUE(tile_has(42, 20, TileFlag::Road));
    press({letter('P'), Held::Shift});
    EXPECT_FALSE(tile_has(42, 20, TileFlag::Road));
}

TEST_F(MapKeyTest, KeypadFiveAndShiftAloneMoveNothing)
{
    const Unit& unit = activate(UnitTypeId::Riders);
    // The unit starts on the default square (20, 20) and has to be there after each of the three
    // keys.
    for (const Key key : {Key::Keypad5, Key::Clear, Key::Shift}) {
        press({key});
        EXPECT_EQ((Point{unit.x, unit.y}), (Point{20, 20}));
    }
    struct Case {
        Key key;
        Point from, to;
    };
    // A step east or west changes x by 2, a step north or south changes y by 2, and a diagonal
    // changes both by 1: End leads south-west from (40, 20) to (39, 21).
    for (const Case& c : {Case{Key::Keypad6, {30, 20}, {32, 20}}, Case{Key::End, {40, 20}, {39, 21}},
                          Case{Key::Keypad8, {50, 20}, {50, 18}}}) {
        // Each case has a fresh unit, so movement spent in one case cannot stop the next.
        const Unit& mover = activate(UnitTypeId::Riders, c.from.x, c.from.y);
        press({c.key});
        EXPECT_EQ((Point{mover.x, mover.y}), c.to);
    }
}

TEST_F(MapKeyTest, AnActiveUnitNumberThatNamesNoUnitIsLeftAlone)
{
    place_city(human, 30, 20);
    cursor_x = 30;
    cursor_y = 20;
    // No unit has this number, yet the mode below says that pieces are being moved, so each of the
    // keys meets an active unit that is not there.
    game.active_unit = 1000;
    view_mode = ViewMode::MovePieces;
    // Brings the mouse into the test as well: with this option a click on the map may concern the
    // active unit.
    game.options.set(GameOption::MoveWithMouse);
    for (const Press& key : std::vector<Press>{{Key::Up}, {letter('S')}, {letter('C')}, {letter('F')}, {Key::Space}})
        press(key);
    host::headless::move_mouse(QXClientToScreen(view, view.client_rect.centre()));
    host::headless::click(QXClientToScreen(view, view.client_rect.centre()));
    QXPumpAll();
    // What needs no unit still works: Enter opens the city under the cursor.
    take_log();
    // The log was emptied just before, so windows opened by the earlier keys or the click cannot
    // stand in for this one.
    press({Key::Enter});
    EXPECT_EQ(take_log(), Log{"city 0"});
}

} // namespace
} // namespace qor::test
