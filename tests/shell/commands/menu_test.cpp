/*
 * Checks the menu model, the bar that the host shows, and the commands that a choice or a closed
 * window leads to. The helpers read the host's bar and not the model, so after changing game state
 * directly a test calls update_menu_state, and after hiding an item or changing its text it calls
 * rebuild_menu_bar. Choices are sent either through dispatch_menu_command or as real keys, and
 * their effect is read from the log or the globals.
 */
#include "host/menus/menu_bar.h"
#include "model/text/labels.h"
#include "model/text/text_settings.h"
#include "shell/commands/command_fixture.h"
#include "shell/menus/menu_bar.h"
#include "shell/popup/popup_dialogs.h"
#include "shell/popup/show_popup.h"

namespace qor::test {
namespace {

using MenuTest = CommandTest;

/// The item as the window's bar shows it; null while hidden.
const host::MenuItem* on_bar(Command id)
{
    // A hidden command has no place on the bar, and looking up that place then gives null. Callers
    // that read the text or a flag must therefore expect the item to be visible.
    const host::MenuPlace place = host::find_menu_command(menu_model().handle, static_cast<MenuCommand>(id));
    return host::menu_item_at(place.menu, place.position);
}

// Compares only the label's start, up to the first "|" or "%": a label "Abc|D" matches any item
// that begins with "Abc". Without such a mark find_first_of gives npos and the whole label counts.
// The item must be on the bar, since the result is dereferenced.
bool reads(Command id, Label label)
{
    const std::string& text = label_text(label);
    return on_bar(id)->text.starts_with(text.substr(0, text.find_first_of("|%")));
}

TEST_F(MenuTest, TheShippedLinesMeetTheirCommands)
{
    // Texts meet commands by their place in the menu, so a line too many or too few shifts those
    // after it; comparing the endings of late items reveals that.
    const std::pair<Command, std::string_view> last_items[] = {
        {Command::Quit, "\tCtrl+Q"},    {Command::Revolution, "\tShift+R"},      {Command::CentreView, "\tC"},
        {Command::SkipTurn, "\tSpace"}, {Command::ScienceReport, "\tF6"},        {Command::Spaceships, "\tF12"},
        {Command::EventsEditor, "+8"},  {Command::SaveScenario, "Ctrl+Shift+S"}, {Command::Credits, "Credits..."}};
    for (const auto& [command, ending] : last_items)
        EXPECT_TRUE(on_bar(command)->text.ends_with(ending)) << on_bar(command)->text;
    // Hidden and disabled are different: Transform is missing from the bar, while the cheat below
    // is there but cannot be chosen.
    EXPECT_EQ(on_bar(Command::Transform), nullptr);
    EXPECT_FALSE(on_bar(Command::CheatSetMoney)->enabled);
}

TEST_F(MenuTest, AShortFileGivesFewerMenusAndEmptyTexts)
{
    TempFolder broken;
    // The first section holds a title and a single item, the second nothing at all, so the menus
    // run out of lines at different places.
    broken.write("MENU.TXT", "@GAME\nA{}\nOne\n@KINGDOM\n");
    reset_text_settings(broken.path());
    // Takes the reports about missing texts for as long as it lives, so it has to exist before the
    // bar is built.
    const MissingTextObserver quiet([](const std::string&) {});
    // Kept to check that building a new bar destroys the old one.
    const host::MenuHandle old_bar = menu_model().handle;
    build_menu_bar();
    EXPECT_EQ(host::find_menu(old_bar), nullptr);
    EXPECT_EQ(host::menu_item_count(menu_model().handle), 2);
    // Items take lines by position, so the next heading ends up as the text of an item the short
    // file has no line for.
    EXPECT_EQ(on_bar(Command::GraphicOptions)->text, "@KINGDOM");
    EXPECT_EQ(on_bar(Command::Revolution)->text, "");
    EXPECT_EQ(menu_model().find_item(Command::ZoomIn), nullptr);
    // Updating must cope with commands that have no item now.
    EXPECT_TRUE(update_menu_state());
}

TEST_F(MenuTest, PositionsSkipHiddenItemsAndTextsAreCutToTheirRoom)
{
    McMenu& model = menu_model();
    // Transform is hidden here and takes no position; once it is shown, the same command stands at
    // 7.
    EXPECT_EQ(model.item_at(MenuId::Orders, 6), Command::CleanPollution);
    model.set_item_text(Command::Transform, std::string(70, 'x'));
    model.set_item_hidden(Command::Transform, false);
    // Changing the model leaves the bar alone until rebuild_menu_bar runs.
    EXPECT_EQ(on_bar(Command::Transform), nullptr);
    model.rebuild_menu_bar();
    EXPECT_EQ(on_bar(Command::Transform)->text, std::string(60, 'x'));
    EXPECT_EQ(model.item_position(Command::CleanPollution), 7);
}

TEST_F(MenuTest, AChoiceStillArrivesAfterAThousandRebuilds)
{
    activate(UnitTypeId::Militia);
    for (int count = 0; count < 1000; ++count) {
        // Hides on even counts and shows on odd ones, so each rebuild differs from the last, and
        // the final one, 999, leaves the item visible.
        menu_model().set_item_hidden(Command::Airlift, count % 2 == 0);
        menu_model().rebuild_menu_bar();
    }
    log_action(Command::TradeReport, "trade");
    host::headless::tap(Key::A, {Key::Alt});
    // The opened menu waits for input inside the pump, so the letter that picks the item has to
    // come from an idle callback.
    host::headless::when_idle([] { host::headless::type("t"); });
    QXPumpAll();
    EXPECT_EQ(take_log(), Log{"trade"});
}

TEST_F(MenuTest, OrdersSuitTheSettlersSquare)
{
    // The settlers stand at (20, 20), right beside this city, which rules out founding another;
    // the item keeps its text and is only disabled.
    place_city(rival, 22, 20);
    activate(UnitTypeId::Settlers);
    EXPECT_FALSE(on_bar(Command::BuildCity)->enabled);
    EXPECT_TRUE(reads(Command::BuildCity, Label::OrderBuildCity));
    EXPECT_TRUE(on_bar(Command::BuildRoad)->enabled);
    EXPECT_EQ(on_bar(Command::Fortify), nullptr);
    EXPECT_EQ(on_bar(Command::BuildFortress), nullptr);

    // The square already has both works, so nothing is left to order there until the advances
    // below offer the next step.
    set_tile_improvements(20, 20, {TileFlag::Road, TileFlag::Irrigation}, true);
    update_menu_state();
    EXPECT_FALSE(on_bar(Command::BuildRoad)->enabled);
    EXPECT_FALSE(on_bar(Command::Irrigate)->enabled);
    teach(human, {AdvanceId::Railways, AdvanceId::ColdStorage, AdvanceId::CivilWorks});
    update_menu_state();
    EXPECT_TRUE(reads(Command::BuildRoad, Label::OrderBuildRailroad));
    EXPECT_TRUE(reads(Command::Irrigate, Label::OrderBuildFarmland));
    for (const Command order : {Command::BuildRoad, Command::Irrigate, Command::BuildFortress})
        EXPECT_TRUE(on_bar(order)->enabled);

    // The cities stand at (36, 10) and (40, 10). Size 9 still lets the settlers join, while size
    // 10 shows the same text but disabled.
    for (const int size : {9, 10}) {
        place_city(human, 4 * size, 10, size);
        activate(UnitTypeId::Settlers, 4 * size, 10);
        EXPECT_TRUE(reads(Command::BuildCity, Label::OrderJoinCity));
        EXPECT_EQ(on_bar(Command::BuildCity)->enabled, size == 9);
        EXPECT_TRUE(reads(Command::HomeCity, Label::OrderSetHomeCity));
    }
}

TEST_F(MenuTest, ZoomCommandsStopAtTheLimitsAndOnlyTheNormalViewMovesToTheCursor)
{
    struct Case {
        Command command;
        int zoom_before;
        int zoom_after;
        bool centred_on_cursor;
    };
    constexpr Case cases[] = {
        {Command::ZoomIn, 7, 8, false},      {Command::ZoomIn, 8, 8, false},        {Command::ZoomOut, -6, -7, false},
        {Command::ZoomOut, -7, -7, false},   {Command::ZoomClosest, 0, 8, false},   {Command::ZoomNormal, 5, 0, true},
        {Command::ZoomMedium, 0, -3, false}, {Command::ZoomFarthest, 0, -7, false},
    };
    for (const Case& test : cases) {
        // Zoom, centre and cursor are set anew for each case, so no case builds on another. At the
        // limits 8 and -7 a further step changes nothing.
        view.set_zoom(test.zoom_before);
        view.centre_on(20, 20);
        cursor_x = 30;
        cursor_y = 24;
        dispatch_menu_command(MenuId::View, test.command);
        EXPECT_EQ(view.state().zoom, test.zoom_after) << static_cast<int>(test.command);
        // The view starts at (20, 20) and the cursor at (30, 24), so the comparison is true only
        // if the command moved the view.
        EXPECT_EQ(view.state().centre_x == 30 && view.state().centre_y == 24, test.centred_on_cursor)
            << static_cast<int>(test.command);
    }
}

TEST_F(MenuTest, ViewingLeavesTwoOrdersAndTheMarksFollowTheOptions)
{
    activate(UnitTypeId::Militia);
    view_mode = ViewMode::ViewPieces;
    game.options.set({GameOption::MapGrid, GameOption::CheatMode});
    update_menu_state();
    std::vector<Command> enabled;
    // Reads the model's own list, in menu order and without separators, so an unexpected enabled
    // order fails the test too.
    for (const MenuItemEntry& item : menu_model().find_menu(MenuId::Orders)->items) {
        if (item.id != Command::Separator && !item.disabled)
            enabled.push_back(item.id);
    }
    EXPECT_EQ(enabled, (std::vector{Command::Disband, Command::ActivateUnit}));
    EXPECT_TRUE(on_bar(Command::MapGrid)->checked);
    EXPECT_TRUE(on_bar(Command::CheatSetMoney)->enabled);
    EXPECT_FALSE(on_bar(Command::TribeEditor)->enabled);
}

TEST_F(MenuTest, CheatsAndTheirShiftedMeaningsNeedCheatMode)
{
    log_action(Command::CheatSetMoney, "money");
    log_action(Command::TopCities, "top");
    // Pressed and not tapped: Shift has to stay down through both passes.
    host::headless::press(Key::Shift);
    QXPumpAll();
    for (const bool cheating : {false, true}) {
        game.options.set(GameOption::CheatMode, cheating);
        dispatch_menu_command(MenuId::Cheat, Command::CheatSetMoney);
        dispatch_menu_command(MenuId::World, Command::TopCities);
    }
    // Without cheats the money command is refused and Shift is ignored, which gives "top". With
    // cheats money runs, and the held Shift turns the other command into "loser".
    EXPECT_EQ(take_log(), (Log{"top", "money", "loser"}));
}

TEST_F(MenuTest, ClosingTheWindowInPlayLeavesTheGame)
{
    for (const int answer : {0, 1}) {
        // Answer 0 keeps the game going and 1 leaves it.
        player.answer("REALLYQUIT", answer);
        host::headless::close_desktop_window();
        QXPumpAll();
        EXPECT_EQ(game_running, answer == 0);
    }
    // Leaving the game this way does not close the program, unlike closing the window from within
    // a popup.
    EXPECT_FALSE(program_is_closing());
}

TEST_F(MenuTest, ClosingTheWindowInAPopupUnwindsEveryQuestion)
{
    // Real popups are needed here, because the question about quitting has to open on top of
    // another one.
    PopupDialogs popups;
    outside.dialogs = &popups;
    const auto close = [](const ShownPopup& shown) {
        EXPECT_EQ(shown.key, "GAMEOPTIONS");
        host::headless::close_desktop_window();
    };
    // The steps are laid down before show_popup, which does not return until they have run: close,
    // refuse, close again, then choose the second option and confirm.
    in_popup(close);
    popup_key(Key::Enter); // "No": the options are still there.
    in_popup(close);
    popup_click(1);
    popup_key(Key::Enter);
    EXPECT_EQ(show_popup("GAMEOPTIONS"), popup_cancelled);
    EXPECT_FALSE(game_running);
    EXPECT_TRUE(program_is_closing());
    // Once the program is closing, a new question comes back as cancelled without waiting for an
    // answer.
    EXPECT_EQ(show_popup("REALLYRETIRE", PopupFlag::Cancel), popup_cancelled);
}

} // namespace
} // namespace qor::test
