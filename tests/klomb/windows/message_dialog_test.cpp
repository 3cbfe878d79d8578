#include "host/windows/window.h"
#include "klomb/dialogs/message_dialog.h"
#include "klomb/dialogs/resource_watch.h"
#include "klomb/drawing/ctable.h"
#include "klomb/windows/game_win.h"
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
        return QXMessageBox("Which way?", "North_East_South");
    };
    const Font* const font_before = qx_button_font;
    EXPECT_EQ(answer_to({Key::Down, Key::Down, Key::Tab, Key::Space}), 2);
    EXPECT_EQ(answer_to({Key::Down, Key::Tab, Key::Tab, Key::Space}), -1);
    EXPECT_EQ(qx_button_font, font_before);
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

} // namespace
} // namespace qor
