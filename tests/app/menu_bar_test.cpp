// The menu bar of the real program, as the shipped menu file and the plugged-in commands make it.
#include "driver/driver.h"
#include "harness/invariants.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"
#include "shell/commands/command_table.h"
#include "shell/commands/dispatch.h"
#include "shell/menus/menu_model.h"
#include "shell/start/program.h"

#include <gmock/gmock.h>

namespace qor {
namespace {

// The walk in the first test goes over these menus; one left out here would take its items off the
// total of 92 and leave their routines unchecked.
constexpr std::array all_menus{MenuId::Game,  MenuId::Kingdom, MenuId::View,   MenuId::Orders, MenuId::Advisors,
                               MenuId::World, MenuId::Cheat,   MenuId::Editor, MenuId::Pedia};

/// As the bar shows it, without the marks of its letter and shortcut.
std::string shown_text(std::string_view text)
{
    // A text without a tab stays whole, since find then gives npos and substr takes everything. A
    // text such as "&Save\tCtrl+S" becomes "Save".
    std::string shown(text.substr(0, text.find('\t')));
    std::erase(shown, '&');
    return shown;
}

/// Cancels or accepts whatever the command opened, and closes a screen that waits for a key.
void close_what_opened(Driver& driver, std::string_view item)
{
    // Twenty rounds are the limit, so that a command which asks again after each answer fails the
    // test instead of holding it up for good.
    for (int answered = 0; answered < 20; ++answered) {
        if (Driver::file_dialog_is_up()) {
            driver.cancel_file_dialog();
        } else if (const std::optional<ShownPopup> shown = driver.popup()) {
            // A popup without a Cancel button can only be left by accepting it.
            if (shown->button(ButtonKind::Cancel))
                driver.cancel(shown->key);
            else
                driver.answer(shown->key);
        } else if (answered == 0) {
            // With nothing open in the first round, Escape closes a screen that is neither a
            // dialog nor a popup. The loop then goes round once more, to deal with whatever Escape
            // itself brought up; in a later round, nothing open means that the command is
            // finished.
            driver.press(host::Key::Escape);
        } else {
            return;
        }
    }
    ADD_FAILURE() << item << " keeps asking";
}

// The commands that a player could pick now, in menu order, so that a test can compare them with a
// written list. The menu must exist, as the result of find_menu is used unchecked.
std::vector<Command> enabled_items(MenuId menu)
{
    std::vector<Command> enabled;
    for (const MenuItemEntry& item : menu_model().find_menu(menu)->items) {
        if (item.id != Command::Separator && !item.disabled && !item.hidden)
            enabled.push_back(item.id);
    }
    return enabled;
}

TEST(MenuBar, EveryItemReachesARoutineAndOnlyTheSwitchesOfCheatsAndEditorsStartEnabled)
{
    Driver driver;
    driver.start_new_game();

    int items = 0;
    for (const MenuId menu : all_menus) {
        const MenuEntry* entry = menu_model().find_menu(menu);
        ASSERT_NE(entry, nullptr) << static_cast<int>(menu);
        EXPECT_FALSE(entry->title.empty());
        for (const MenuItemEntry& item : entry->items) {
            if (item.id == Command::Separator)
                continue;
            // Hidden and disabled items count too, so the total does not depend on the state of
            // the game; separators do not count.
            ++items;
            EXPECT_FALSE(item.text.empty()) << static_cast<int>(item.id);
            EXPECT_TRUE(has_command_routine(item.id)) << "item " << static_cast<int>(item.id) << " does nothing";
        }
    }
    EXPECT_EQ(items, 92);
    for (const Command shifted : {Command::CheatCouncil, Command::CheatRepeatTerrain})
        EXPECT_TRUE(has_command_action(shifted)) << static_cast<int>(shifted);

    EXPECT_EQ(enabled_items(MenuId::Cheat), std::vector{Command::ToggleCheatMode});
    EXPECT_EQ(enabled_items(MenuId::Editor), std::vector{Command::ToggleScenarioEditing});
    // The next expectations hold for a settler only: its orders offer a city to be built and hide
    // Fortify. With another kind of unit they would say nothing, so the test stops here.
    ASSERT_EQ(unit_types[units[game.active_unit].type].role, UnitRole::Settle);
    const MenuItemEntry* build_city = menu_model().find_item(Command::BuildCity);
    EXPECT_FALSE(build_city->hidden || build_city->disabled);
    EXPECT_TRUE(menu_model().find_item(Command::Fortify)->hidden);
    EXPECT_TRUE(menu_model().find_item(Command::MovePieces)->disabled);
    EXPECT_FALSE(menu_model().find_item(Command::ViewPieces)->disabled);

    // This key leaves the moving of pieces for the viewing of the map. The Orders menu shrinks to
    // two items, and MovePieces, disabled until now, becomes the way back.
    driver.press('v');
    EXPECT_EQ(enabled_items(MenuId::Orders), (std::vector{Command::Disband, Command::ActivateUnit}));
    EXPECT_FALSE(menu_model().find_item(Command::MovePieces)->disabled);
}

TEST(MenuBar, EachEnabledItemOfThePlayersMenusCanBeChosenAndLeftAgain)
{
    // These end the game, or change it in ways that other tests follow.
    constexpr std::array left_out{Command::Retire,   Command::Quit, Command::Revolution, Command::Disband,
                                  Command::SkipTurn, Command::Wait, Command::Sentry};
    Driver driver;
    driver.start_new_game();
    // Kept to show at the end that no item passed the turn or moved on to another unit.
    const int turn = game.turn;
    const int active = game.active_unit;

    int chosen = 0;
    for (const MenuId menu :
         {MenuId::Game, MenuId::Kingdom, MenuId::View, MenuId::Advisors, MenuId::World, MenuId::Pedia}) {
        const MenuEntry* entry = menu_model().find_menu(menu);
        // The list is taken before the first item is chosen, so a choice that changes the menu
        // does not disturb the loop. An item that an earlier choice disabled would still be
        // picked.
        for (const Command item : enabled_items(menu)) {
            if (std::find(left_out.begin(), left_out.end(), item) != left_out.end())
                continue;
            const std::string text = shown_text(menu_model().find_item(item)->text);
            driver.pick_menu(shown_text(entry->title), text);
            close_what_opened(driver, text);
            ++chosen;
        }
    }
    // Without a lower bound the test would also pass if the menus came up empty.
    EXPECT_GE(chosen, 35);
    EXPECT_TRUE(game_windows_open);
    EXPECT_EQ(game.turn, turn);
    EXPECT_EQ(game.active_unit, active);
    EXPECT_THAT(check_invariants(), testing::IsEmpty());
}

} // namespace
} // namespace qor
