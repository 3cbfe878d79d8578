// The menu bar of the real program, as the shipped menu file and the plugged-in commands make it.
#include "driver/driver.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"
#include "shell/commands/command_table.h"
#include "shell/commands/dispatch.h"
#include "shell/menus/menu_model.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

constexpr std::array all_menus{MenuId::Game,  MenuId::Kingdom, MenuId::View,   MenuId::Orders, MenuId::Advisors,
                               MenuId::World, MenuId::Cheat,   MenuId::Editor, MenuId::Pedia};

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
    ASSERT_EQ(unit_types[units[game.active_unit].type].role, UnitRole::Settle);
    const MenuItemEntry* build_city = menu_model().find_item(Command::BuildCity);
    EXPECT_FALSE(build_city->hidden || build_city->disabled);
    EXPECT_TRUE(menu_model().find_item(Command::Fortify)->hidden);
    EXPECT_TRUE(menu_model().find_item(Command::MovePieces)->disabled);
    EXPECT_FALSE(menu_model().find_item(Command::ViewPieces)->disabled);

    driver.press('v');
    EXPECT_EQ(enabled_items(MenuId::Orders), (std::vector{Command::Disband, Command::ActivateUnit}));
    EXPECT_FALSE(menu_model().find_item(Command::MovePieces)->disabled);
}

} // namespace
} // namespace qor
