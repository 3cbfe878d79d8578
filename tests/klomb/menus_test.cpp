/*
 * Tests building menus from a text notation and editing them afterwards. The function describe
 * turns a menu back into nearly the same notation, so that a whole tree is compared as one string.
 * Command ids come from the global qx_next_menu_id, which is why each test reads it before
 * building and compares ids relative to that base.
 */
#include "qx/pc/menus.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using host::MenuItem;

/// The menu in the notation that builds it, with each command's id relative to `base` and "|" before a new column.
std::string describe(MenuHandle menu, int base)
{
    std::string text;
    for (const MenuItem& item : host::find_menu(menu)->items) {
        // The marks come out in the fixed order of column, disabled, checked, whatever the order
        // in the text was.
        text += text.empty() ? "" : " ";
        text += std::string(item.starts_column ? "|" : "") + (item.enabled ? "" : "!") + (item.checked ? "*" : "");
        switch (item.kind) {
        case MenuItem::Kind::Separator: text += "-"; break;
        case MenuItem::Kind::Submenu: text += item.text + "{" + describe(item.submenu, base) + "}"; break;
        case MenuItem::Kind::Command: text += "'" + item.text + "'" + std::to_string(item.command - base); break;
        }
    }
    return text;
}

std::vector<int> column_starts(MenuHandle menu)
{
    std::vector<int> numbers;
    for (int i = 0; i < host::menu_item_count(menu); ++i)
        if (host::menu_item_at(menu, i)->starts_column)
            numbers.push_back(i + 1);
    // Positions count from 1, as in the editing calls.
    return numbers;
}

TEST(Menus, BuildsBarsFromText)
{
    // The odd cases fix the parser's limits: empty braces hold one nameless command, a title runs
    // to its brace so that "B C" is one title, the mark ! counts before * but not after it, only
    // the upper-case @SEP is a separator, and missing braces are closed at the end.
    const std::pair<const char*, const char*> cases[] = {
        {"Game{New_!Save_@SEP_*Sound_Extras{One_Two}Quit} Help{About}",
         "Game{'New'0 !'Save'1 - *'Sound'3 Extras{'One'4 'Two'5} 'Quit'6} Help{'About'7}"},
        {"A{} !B C{} ", "A{''0} !B C{''1}"},
        {"A{ !*x _ *!y_@sep}", "A{!*'x '0 *'!y'1 '@sep'2}"},
        {"A{B{c} } D{e_}", "A{B{'c'0}} D{'e'1 ''2}"},
        {"A{B{c_d", "A{B{'c'0 'd'1}}"},
        {"A", "A{}"},
    };
    for (const auto& [text, expected] : cases) {
        const int base = qx_next_menu_id;
        MenuClass menu;
        menu.handle = QXBuildMenu(text);
        EXPECT_EQ(describe(menu.handle, base), expected);
        // A menu takes 100 ids however few commands it has.
        EXPECT_EQ(qx_next_menu_id, base + 100);
    }
}

TEST(Menus, TextAndAddedItemsBreakColumnsDifferently)
{
    std::string text = "A{x";
    for (int i = 1; i < 50; ++i)
        text += "_x";
    MenuClass menu;
    menu.handle = QXBuildMenu(text + "} B{x}");
    for (int i = 1; i < 50; ++i)
        QXAddMenuItem(menu.handle, 2, 99, "x");
    // Both menus hold 50 items. Text puts 22 items in the first column and 23 in the second,
    // adding puts 22 in each.
    EXPECT_EQ(column_starts(QXGetSubMenu(menu.handle, 1)), (std::vector{23, 46}));
    EXPECT_EQ(column_starts(QXGetSubMenu(menu.handle, 2)), (std::vector{23, 45}));
}

TEST(Menus, EditsByPositionAndByCommand)
{
    const MenuCommand base = qx_next_menu_id;
    MenuClass menu;
    const MenuHandle bar = menu.handle = QXBuildMenu("A{a_b_S{c_d}} B{e}");
    QXAddMenuItem(bar, 1, 2, nullptr);
    QXAddMenuItem(bar, 1, 1, "new");
    QXDeleteMenuItem(bar, 1, 2);
    // Position 30 does not exist, and the call changes nothing.
    QXDeleteMenuItem(bar, 1, 30);
    QXRenameMenuItem(bar, 1, 3, "bee");
    QXCheckMenuItem(bar, 1, 3, true);
    // Position 0 stands for the popup itself, so B is disabled and not its item.
    QXEnableMenuItem(bar, 2, 0, false);
    QXAddMenuItem(bar, 1, whole_popup, "First");
    QXDeleteMenuCommand(bar, base + 2);
    QXEnableMenuCommand(bar, base + 3, false);
    EXPECT_EQ(describe(bar, base), "First{} A{'new'101 - *'bee'1 S{!'d'3}} !B{'e'4}");

    MenuClass removed;
    // The handle is fetched first, because position 3 is gone from the bar afterwards. The popup
    // itself outlives its removal.
    removed.handle = QXGetSubMenu(bar, 3);
    QXDeleteMenuItem(bar, 3, whole_popup);
    EXPECT_EQ(host::menu_item_count(bar), 2);
    EXPECT_EQ(describe(removed.handle, base), "'e'4");
}

} // namespace
} // namespace qor
