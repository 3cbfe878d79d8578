#include "host/input/input.h"
#include "host/windows/frame.h"
#include "host/windows/queue.h"
#include "klomb/drawing/ctable.h"
#include "klomb/windows/game_win.h"
#include "qx/pc/menus.h"
#include "qx/pc/resources.h"
#include "qx/pc/windows/procedures.h"
#include "support/files/temp_folder.h"
#include "support/library/library_test.h"

namespace qor {
namespace {

using namespace host::headless;
using host::Key;
using host::MessageKind;

class EventsTest : public LibraryTest {
protected:
    EventsTest() { open(window, {100, 100}); }

    void open(EventWin& event_win, Point position, WindowRef parent = nullptr, WindowFlags flags = WindowFlag::Popup)
    {
        event_win.CreateWithParent("", flags, position, {200, 150}, palette, parent);
        QXShowWindow(event_win);
        QXPumpAll();
    }

    CTable palette;
    EventWin window;
};

TEST_F(EventsTest, KeysArriveAsLibraryCodes)
{
    window.on_key = note_numbers("key");
    const std::pair<Key, int> cases[] = {
        {Key::Up, 192},       {Key::Down, 193},     {Key::Left, 194},  {Key::Right, 195},     {Key::Home, 196},
        {Key::PageUp, 197},   {Key::PageDown, 198}, {Key::End, 199},   {Key::Enter, 208},     {Key::Space, 209},
        {Key::Escape, 210},   {Key::Tab, 211},      {Key::Pause, 215}, {Key::Backspace, 214}, {Key::Insert, 216},
        {Key::Delete, 217},   {Key::Digit0, 48},    {Key::Z, 90},      {Key::Keypad0, 160},   {Key::Keypad9, 169},
        {Key::Multiply, 170}, {Key::Divide, 175},   {Key::F1, 176},    {Key::F12, 187},       {Key::CapsLock, 0},
    };
    for (const auto& [key, code] : cases) {
        tap(key);
        EXPECT_EQ(events(), Log{"key " + std::to_string(code)});
    }
    tap(Key::F1, {Key::Shift, Key::Control});
    EXPECT_EQ(events(), (Log{"key 256", "key 768", "key 944"}));
    tap(Key::CapsLock, {Key::Shift});
    EXPECT_EQ(events(), (Log{"key 256", "key 0"}));
}

TEST_F(EventsTest, AKeyGivesDownKeyCharacterAndUp)
{
    window.on_key_down = note_numbers("down");
    window.on_key = note_numbers("key");
    window.on_char = note_numbers("char");
    window.on_key_up = note_numbers("up");
    QXSetCurrentWindow(nullptr);
    type("a");
    EXPECT_EQ(events(), (Log{"down 65", "key 65", "char 97", "up 65"}));
    EXPECT_EQ(QXGetCurrentWindow(), &window);
}

TEST_F(EventsTest, OnlyAButtonThatWentDownHereClicks)
{
    window.on_left_down = [&](Point at) { note_numbers("down")(at.x, at.y); };
    window.on_left_click = note("click");
    window.on_left_up = note("up");
    window.on_left_double_click = note("double");
    window.on_right_click = note("right click");
    double_click({110, 120});
    EXPECT_EQ(events(), (Log{"down 10 20", "click", "up", "double", "up"}));
    drag({10, 10}, {110, 120});
    EXPECT_EQ(events(), Log{"up"});
    click({110, 120}, Key::RightButton);
    EXPECT_EQ(events(), Log{"right click"});
}

TEST_F(EventsTest, TheCloseQueryDecides)
{
    close_desktop_window();
    QXPumpAll();
    window.on_close_query = [] { return false; };
    QXCloseWindow(window);
    EXPECT_TRUE(window.has_window());
    window.on_close_query = [] { return true; };
    tap(Key::F4, {Key::Alt});
    QXPumpAll();
    EXPECT_FALSE(window.has_window());
}

TEST_F(EventsTest, WindowScrollBarsStayInRange)
{
    open(window, {}, nullptr, {WindowFlag::ThinBorder, WindowFlag::VerticalScroll});
    window.on_vscroll = note_numbers("scroll");
    window.on_vthumb = note_numbers("thumb");
    QXSetWindowScrollRange(window, 0, 15, true);
    EXPECT_EQ(window.SetVerticalPage(10), 15);
    window.SetVerticalPage(16);
    using enum host::ScrollCode;
    for (const auto code : {LineDown, PageDown, PageDown, ThumbTrack, LineUp, ThumbPosition, PageUp, Bottom})
        host::send_message({window.hwnd(), MessageKind::VerticalScroll, host::answer(code), 4});
    EXPECT_EQ(events(), (Log{"scroll 1", "scroll 11", "scroll 15", "thumb 4", "scroll 14", "scroll 4", "scroll 0"}));
}

TEST_F(EventsTest, MenuChoicesArriveByPositionOrId)
{
    MenuClass bar;
    const int first = qx_next_menu_id;
    bar.handle = QXBuildMenu("&Game{New_Extras{One_Two}&Quit} Help{About}");
    EXPECT_EQ(QXFindMenuCommand(bar.handle, first + 2), (MenuPosition{2, 2}));
    EXPECT_EQ(QXFindMenuCommand(bar.handle, first + 4), (MenuPosition{3, 1}));
    EXPECT_EQ(QXFindMenuCommand(bar.handle, first + 50), MenuPosition{});

    window.CreateWithMenu("Menus", {WindowFlag::SizingFrame, WindowFlag::SystemMenu}, {}, {300, 200}, palette, bar);
    EXPECT_EQ(QXClientHeight(window), 200);
    QXShowWindow(window);
    window.on_menu_item = note_numbers("item");
    const auto choose_quit = [] {
        tap(host::key_for('g'), {Key::Alt});
        type("q");
    };
    choose_quit();
    EXPECT_EQ(events(), Log{"item 1 3"}); // The submenu before it does not change its popup's number.
    window.on_menu_command = note_numbers("command");
    choose_quit();
    EXPECT_EQ(events(), Log{"command " + std::to_string(first + 3)});

    QXDisposeWindow(window);
    EXPECT_EQ(host::menu_item_count(bar.handle), 2);
}

TEST_F(EventsTest, NestedModalLoopsKeepTheParentDisabledUntilBothEnd)
{
    window.on_left_down = note("parent clicked");
    EventWin outer;
    EventWin inner;
    open(outer, {400, 100}, window);
    outer.on_key = [&](int) {
        open(inner, {400, 300}, window);
        inner.on_left_click = [&](Point) {
            outer.EndModal();
            inner.EndModal();
        };
        when_idle([] { click({110, 110}); });
        when_idle([] { click({410, 310}); });
        inner.RunModal();
        click({110, 110});
        QXPumpAll();
        log.push_back("inner ended");
    };
    tap(Key::A);
    outer.RunModal();
    click({110, 110});
    EXPECT_EQ(events(), (Log{"inner ended", "parent clicked"}));
}

TEST_F(EventsTest, ACallbackMayDestroyItsOwnObject)
{
    std::unique_ptr<GameWin> doomed;
    const auto destroy = [&, farewell = std::string(40, 'x')](auto...) {
        doomed.reset();
        log.push_back(farewell.substr(0, 1));
    };
    const std::function<void()> cases[] = {
        [&] {
            doomed->on_left_click = destroy, click({410, 110});
        },
        [&] { doomed->on_key_down = destroy, tap(Key::A); },
        [&] { doomed->on_close_query = [&] { return destroy(), true; }, tap(Key::F4, {Key::Alt}); },
        [&] { doomed->on_pre_paint = destroy, when_idle([&] { doomed->SetSize(50, 50); }); },
        [&] { doomed->on_move = destroy, when_idle([&] {
                  QXSetWindowRect(*doomed, {5, 5, 50, 50});
              }); },
        [&] { window.on_focus = destroy, when_idle([&] { QXDisposeWindow(*doomed); }); },
    };
    for (const auto& arrange : cases) {
        doomed = std::make_unique<GameWin>();
        open(*doomed, {400, 100}, window);
        doomed->on_left_up = doomed->on_right_up = note("too late");
        doomed->on_size = note("too late");
        doomed->on_key = [&](int key) { key == 'A' ? log.push_back("too late") : void(); };
        arrange();
        doomed->RunModal();
        EXPECT_EQ(events(), Log{"x"});
        EXPECT_TRUE(host::is_enabled(window.hwnd()));
        EXPECT_THAT(QXGetCurrentWindow(), testing::AnyOf(nullptr, &window));
    }
}

TEST_F(EventsTest, EachPumpTakesOnlyItsOwnMessages)
{
    window.on_key = note("key");
    window.on_left_down = note("down");
    tap(Key::A);
    click({110, 110});
    QXSetBackColor(window, host::Color::Red);
    QXPumpMedia();
    EXPECT_NE(pixel_at({150, 150}), host::Color::Red);
    EXPECT_TRUE(window.WaitLeftUp(true, false, false));
    EXPECT_FALSE(window.WaitRightUp(false, false, false));
    QXPumpPaint();
    EXPECT_EQ(pixel_at({150, 150}), host::Color::Red);
    EXPECT_EQ(log, Log{});

    QXSetBackColor(window, host::Color::Blue);
    QXFlushInput();
    EXPECT_EQ(events(), Log{});
    EXPECT_EQ(pixel_at({150, 150}), host::Color::Blue);
    EXPECT_FALSE(QXPumpOnce());

    tap(Key::Z, {Key::Alt});
    tap(Key::A);
    EXPECT_TRUE(QXAltUsed());
    EXPECT_EQ(log, Log{"key"});
    EXPECT_FALSE(QXAltUsed());
}

TEST_F(EventsTest, ClosingTheLibraryLeavesObjectsWithoutWindows)
{
    EventWin popup;
    open(popup, {}, window);
    window.on_focus = note("focus");
    QXCloseLibrary();
    EXPECT_FALSE(window.has_window() || popup.has_window());
    EXPECT_EQ(log, Log{});
    EXPECT_TRUE(QXInitLibrary());
}

TEST_F(EventsTest, WaitingForAReleaseLooksOrTakesButDispatchesNothing)
{
    window.on_left_down = note("down");
    window.on_left_up = note("up");
    click({150, 150});
    EXPECT_FALSE(window.WaitRightUp(true, false, false));
    EXPECT_TRUE(window.WaitLeftUp(true, false, false));
    EXPECT_TRUE(window.WaitLeftUp(true, true, false));
    EXPECT_FALSE(window.WaitLeftUp(false, true, false));

    press(Key::LeftButton);
    set_wait_hook([] { release(Key::LeftButton); });
    EXPECT_TRUE(window.WaitLeftUp(false, true, true));
    set_wait_hook({});
    EXPECT_EQ(events(), Log{});
}

TEST_F(EventsTest, DiscardingEndsEvenWithPaintsAndTimersDue)
{
    window.on_key = note("key");
    tap(Key::A);
    QXInvalidateRect(window);
    ASSERT_TRUE(QXSetWindowTimer(window, 7, 100));
    advance_clock(100);
    EXPECT_EQ(host::peek_message(host::only(MessageKind::Timer)).value().code, 7);
    QXDiscardMessages();
    EXPECT_FALSE(host::peek_message());
    QXKillWindowTimer(window, 7);
    advance_clock(100);
    EXPECT_FALSE(host::peek_message());
    EXPECT_EQ(events(), Log{});
}

TEST_F(EventsTest, AMovieWindowTakesItsPlayersClicksAndNotices)
{
    MovieWin movie;
    movie.CreateMovie("", WindowFlag::Popup, {400, 100}, {100, 100});
    EventWin player;
    player.CreateWithParent("", WindowFlag::Child, {10, 20}, {50, 50}, palette, movie);
    QXShowWindow(player);
    movie.on_left_down = [this](Point at) { note_numbers("down")(at.x, at.y); };
    movie.on_menu_command = note("command");
    movie.on_done = note("done");
    QXShowWindow(movie);
    click({415, 125});
    host::post_message({movie.hwnd(), MessageKind::Command, 100});
    host::post_message({movie.hwnd(), MessageKind::MediaNotify});
    EXPECT_THAT(events(), testing::UnorderedElementsAre("down 15 25", "done"));
}

TEST_F(EventsTest, AMenuFromAResourceFloatsAndSendsItsCommand)
{
    const test::TempFolder folder;
    folder.write("MENU/3", "Game{New_!Save_Quit}\r\n");
    const ResourceFile library(folder.path());
    MenuClass bar;
    bar.handle = QXLoadMenu(3);
    EXPECT_EQ(QXLoadMenu(4), 0);
    window.on_menu_command = note_numbers("command");
    when_idle([] { type("q"); });
    QXPopupMenu(QXGetSubMenu(bar.handle, 1), window.window.get(), 10, 10);
    EXPECT_EQ(events(), Log{"command 102"});
}

} // namespace
} // namespace qor
