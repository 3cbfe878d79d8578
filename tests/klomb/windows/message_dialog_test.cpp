#include "host/input/input.h"
#include "host/windows/window.h"
#include "klomb/dialogs/message_dialog.h"
#include "klomb/dialogs/resource_watch.h"
#include "klomb/drawing/ctable.h"
#include "klomb/windows/game_win.h"
#include "qx/pc/file_dialogs.h"
#include "qx/pc/resources.h"
#include "support/files/temp_folder.h"
#include "support/library/library_test.h"

#include <climits>

namespace qor {
namespace {

using host::Key;
using ReadyMadeDialogs = LibraryTest;

TEST_F(ReadyMadeDialogs, TheMessageDialogAnswersTheOptionOrCancel)
{
    const auto answer_to = [](std::initializer_list<Key> keys) {
        for (const Key key : keys)
            host::headless::when_idle([key] { host::headless::tap(key); });
        return QXMessageBox("Which way?", "North_^East_South");
    };
    const Font* const font_before = qx_button_font;
    EXPECT_EQ(answer_to({Key::Down, Key::Tab, Key::Space}), 2);
    EXPECT_EQ(answer_to({Key::Down, Key::Tab, Key::Tab, Key::Space}), -1);
    EXPECT_EQ(answer_to({Key::Tab, Key::Space}), 1) << "the marked option";
    EXPECT_EQ(qx_button_font, font_before);
}

TEST_F(ReadyMadeDialogs, ADoubleClickAnswersAtOnceAndTheLastOptionCanSetTheWidth)
{
    const std::string options = "Up_Down_All the way round the other side";
    const int widest = QXMeasureOptions(options, Font(FontFamily::Serif, 17)).widest;
    Size client;
    host::headless::when_idle([&] {
        const host::WindowId dialog = host::active_window();
        client = host::client_size(dialog);
        const host::WindowId third = host::child_windows(dialog).at(2);
        host::headless::double_click(host::client_to_screen(third, {10, host::client_size(third).height / 2}));
    });
    EXPECT_EQ(QXMessageBox("Which way?", options), 2);
    EXPECT_EQ(client.width, widest + 32 + 90);
}

TEST_F(ReadyMadeDialogs, TheLowMemoryNoteComesThreeTimesAMinuteApart)
{
    const test::TempFolder folder;
    folder.write("notes.dll/TEXT/5", "Memory is low.");
    const auto library = QXOpenResourceFile(folder.path("notes.dll"));
    CTable palette;
    GameWin owner;
    owner.Create("", WindowFlag::Caption, {}, {300, 200}, palette);
    QXShowWindow(owner);
    QXStartResourceWatch(INT_MAX, 3600, 5, owner, true);

    const auto note_comes_after = [&](int seconds) {
        host::headless::advance_clock(seconds * 1000);
        QXResourceWatchTick();
        const bool blocked = !host::is_enabled(owner.hwnd());
        QXCloseResourceNote();
        return blocked;
    };
    EXPECT_TRUE(note_comes_after(0));
    EXPECT_FALSE(note_comes_after(30));
    EXPECT_TRUE(note_comes_after(31));
    EXPECT_TRUE(note_comes_after(61));
    EXPECT_FALSE(note_comes_after(61));
    QXStopResourceWatch();
    QXCloseResourceFile(library);
}

TEST_F(ReadyMadeDialogs, OptionsAreMeasuredAsTheyWillBeCut)
{
    const auto measure = [](const std::string& options) { return QXMeasureOptions(options, qx_default_font); };
    EXPECT_EQ(measure("a_" + std::string(500, 'w')).widest, measure(std::string(127, 'w')).widest);
    EXPECT_EQ(measure(std::string(2000, '_')).count, 1024);
}

TEST_F(ReadyMadeDialogs, TheFileDialogsChangeTheNameOnlyWhenOneIsChosen)
{
    const test::TempFolder folder;
    std::string name = folder.path("new");
    host::headless::when_idle([] { host::headless::tap(Key::Escape); });
    EXPECT_FALSE(QXGetOpenFileName(name, "*.txt", true));
    EXPECT_EQ(name, folder.path("new"));
    host::headless::when_idle([] { host::headless::tap(Key::Enter); });
    EXPECT_TRUE(QXGetSaveFileName(name, "*.txt", "txt", false));
    EXPECT_EQ(name, folder.path("new.txt"));
}

} // namespace
} // namespace qor
