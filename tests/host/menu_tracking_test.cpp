/*
 * Drives menus with keys and the mouse and checks which commands the parent receives. The fixture
 * hangs a bar with enabled, disabled, nested and separator items on the parent, and finds the
 * points to click through the layout functions. Events are queued first and settle() then plays
 * them through; what has to happen while a menu is open goes into a when_idle callback.
 */
#include "host/menus/menu_bar.h"
#include "host/menus/menu_view.h"
#include "host/windows/frame.h"
#include "widget_fixture.h"

#include <gmock/gmock.h>

namespace qor::host {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// New is 0 and About is 0xFFFF, so a command of 0 must count as a choice and the largest 16-bit
// value must arrive whole.
enum : MenuCommand { New = 0, Save, One, Two, Quit, Query, About = 0xFFFF };

class MenuTracking : public WidgetTest {
protected:
    MenuTracking()
    {
        set_window_menu(parent, bar);
        settle();
    }
    // After the last test the bar is already gone, so this then passes the handle of a menu that
    // no longer exists.
    ~MenuTracking() override { destroy_menu(bar); }

    static MenuHandle menu_of(std::vector<MenuItem> items)
    {
        const MenuHandle menu = create_menu();
        find_menu(menu)->items = std::move(items);
        return menu;
    }

    static MenuItem submenu(std::string title, MenuHandle menu, bool enabled = true)
    {
        return {.kind = MenuItem::Kind::Submenu, .text = std::move(title), .submenu = menu, .enabled = enabled};
    }

    Point title(int index) const { return lay_out_bar(bar, menu_bar_rect(parent)).entries[index].rect.centre(); }

    // Popup entries are measured from the popup's own corner, taken to lie at the lower left of
    // its title. The index counts separators and disabled items, so Quit is 4.
    Point game_item(int index) const
    {
        const Rect title = lay_out_bar(bar, menu_bar_rect(parent)).entries[0].rect;
        return Point{title.left, title.bottom} + lay_out_popup(game).entries[index].rect.centre();
    }

    // Has to be declared before bar, whose initialiser uses it. Both are ready before the
    // constructor's body attaches the bar.
    MenuHandle game =
        menu_of({{.text = "&New\tCtrl+N", .command = New},
                 {.text = "&Save", .command = Save, .enabled = false},
                 {.kind = MenuItem::Kind::Separator},
                 submenu("E&xtras", menu_of({{.text = "One", .command = One}, {.text = "Two", .command = Two}})),
                 {.text = "Quit", .command = Quit},
                 {.text = "Query", .command = Query}});
    MenuHandle bar = menu_of({submenu("&Game", game), submenu("&Cheat", menu_of({{.text = "Win"}}), false),
                              submenu("&Help", menu_of({{.text = "About", .command = About}}))});
};

TEST_F(MenuTracking, KeyboardReachesEveryKindOfItem)
{
    using enum Key;
    // One Down from New reaches Extras, past the disabled Save and the separator; Up wraps round
    // to Query; Right skips the disabled Cheat. Quit and Query share an unmarked first letter, so
    // q only moves between them and Enter has to choose.
    const struct {
        std::vector<Key> keys;
        std::vector<int> commands;
    } cases[] = {
        {{Enter}, {New}},
        {{Down, Right, Down, Enter}, {Two}},
        {{Down, Right, Left, Down, Enter}, {Quit}},
        {{Up, Enter}, {Query}},
        {{Right, Enter}, {About}},
        {{key_for('x'), key_for('o')}, {One}},
        {{key_for('q'), key_for('q'), Enter}, {Query}},
        {{key_for('s'), Escape}, {}},
        {{key_for('x'), Escape, key_for('n')}, {New}},
        {{Alt}, {}},
    };
    for (const auto& [keys, commands] : cases) {
        menu_commands.clear();
        headless::tap(key_for('g'), {Alt});
        for (const Key key : keys)
            headless::tap(key);
        settle();
        EXPECT_EQ(menu_commands, commands);
        EXPECT_THAT(shown("Menu"), IsEmpty());
    }
    EXPECT_EQ(typed_into_parent, "");
}

TEST_F(MenuTracking, MouseChoosesByClickingOrDragging)
{
    headless::click(title(0));
    // Clicks on the disabled item and on the separator choose nothing and leave the menu open for
    // the click on Quit.
    headless::click(game_item(1));
    headless::click(game_item(2));
    headless::click(game_item(4));
    settle();
    headless::drag(title(0), game_item(0));
    settle();
    EXPECT_THAT(menu_commands, ElementsAre(Quit, New));
}

TEST_F(MenuTracking, DismissingClickDoesNotReachTheWindow)
{
    headless::click(title(0));
    // Runs once the queued click is used up and the menu waits for more, which is when the popup
    // can be seen.
    headless::when_idle([&] {
        EXPECT_EQ(shown("Menu").size(), 1U);
        headless::click({500, 300});
    });
    settle();
    EXPECT_THAT(menu_commands, IsEmpty());
    EXPECT_EQ(clicks_on_parent, 0);
    EXPECT_FALSE(capture_window());
}

TEST_F(MenuTracking, FloatingMenuStaysOnTheScreen)
{
    headless::when_idle([&] {
        const Rect popup = window_screen_rect(shown("Menu").at(0));
        EXPECT_TRUE(Rect::from_size(screen_size()).contains(popup));
        headless::click(popup.top_left() + Point{30, 10}, Key::RightButton);
    });
    track_popup_menu(game, parent, {790, 590});
    settle();
    EXPECT_THAT(menu_commands, ElementsAre(New));
}

TEST_F(MenuTracking, SystemMenuMaximises)
{
    headless::tap(Key::Space, {Key::Alt});
    type("x");
    EXPECT_TRUE(is_maximized(parent));
}

TEST_F(MenuTracking, SurvivesLosingItsMenuAndWindow)
{
    headless::click(title(0));
    headless::when_idle([&] {
        destroy_menu(bar);
        destroy_window(parent);
    });
    settle();
    EXPECT_THAT(child_windows({}), IsEmpty());
}

} // namespace
} // namespace qor::host
