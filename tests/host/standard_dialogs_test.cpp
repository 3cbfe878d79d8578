/*
 * Answers message boxes, the report window and the file chooser with scripted keys and clicks. A
 * dialog blocks its caller in a modal loop, so a test queues its input with headless::when_idle
 * before opening the dialog, and the loop runs the queued steps in order as it falls idle. The
 * value the dialog returns is then compared with the answer that the script should give.
 */
#include "base/paths.h"
#include "host/controls/list_box.h"
#include "host/dialogs/file_chooser.h"
#include "host/dialogs/message_box.h"
#include "host/dialogs/report_window.h"
#include "support/files/temp_folder.h"
#include "widget_fixture.h"

#include <gmock/gmock.h>

namespace qor::host {
namespace {

using testing::ElementsAre;

using MessageBoxes = WidgetTest;

TEST_F(MessageBoxes, KeysAnswer)
{
    // Escape on a box with Ok alone still answers Ok. Tab moves on from the first button and
    // wraps: two tabs on RetryCancel come back to Retry, while two on AbortRetryIgnore reach
    // Ignore.
    const struct {
        BoxButtons buttons;
        const char* typed;
        BoxAnswer answer;
    } cases[] = {
        {BoxButtons::Ok, "\x1B", BoxAnswer::Ok},
        {BoxButtons::OkCancel, "\r", BoxAnswer::Ok},
        {BoxButtons::OkCancel, "\x1B", BoxAnswer::Cancel},
        {BoxButtons::YesNo, "y", BoxAnswer::Yes},
        {BoxButtons::YesNoCancel, "\t\r", BoxAnswer::No},
        {BoxButtons::AbortRetryIgnore, "\t\t ", BoxAnswer::Ignore},
        {BoxButtons::RetryCancel, "\t\t\r", BoxAnswer::Retry},
    };
    for (const auto& each : cases) {
        headless::when_idle([&] {
            EXPECT_FALSE(is_enabled(parent));
            headless::type(each.typed);
        });
        EXPECT_EQ(show_message_box({.text = "Well?", .buttons = each.buttons}), each.answer);
        // Delivers whatever the box left queued, so that a key leaking through to the parent would
        // show up in typed_into_parent.
        settle();
        EXPECT_TRUE(is_enabled(parent));
        EXPECT_EQ(focus_window(), parent);
    }
    EXPECT_EQ(typed_into_parent, "");
}

TEST_F(MessageBoxes, HugeTextLeavesTheButtonsInReachEvenWithoutAWindow)
{
    destroy_window(parent);
    headless::when_idle([&] {
        const WindowId box = shown("MessageBox").at(0);
        EXPECT_TRUE(Rect::from_size(screen_size()).contains(window_screen_rect(box)));
        headless::click(window_screen_rect(first_child(box)).centre());
    });
    EXPECT_EQ(show_message_box({.text = std::string(9000, 'W'), .buttons = BoxButtons::YesNo}), BoxAnswer::Yes);
}

TEST_F(MessageBoxes, AReportWindowIsAnsweredByTheInterceptorAndLeftOutHeadless)
{
    std::vector<MessageBoxSpec> seen;
    intercept_message_boxes([&](const MessageBoxSpec& box) {
        seen.push_back(box);
        return BoxAnswer::Ok;
    });
    show_report_window("Game", "Error \"Caf\xC3\xA9\"\nmore");
    ASSERT_EQ(seen.size(), 1U);
    // The UTF-8 pair C3 A9 reaches the box as the single Windows-1252 byte E9.
    EXPECT_EQ(std::tie(seen[0].caption, seen[0].text, seen[0].icon, seen[0].buttons),
              std::tuple("Game", "Error \"Caf\xE9\"\nmore", BoxIcon::Stop, BoxButtons::Ok));

    // Nobody would answer a window here.
    intercept_message_boxes(nullptr);
    show_report_window("Game", "unseen");
    EXPECT_TRUE(shown("MessageBox").empty());
}

class FileChoosing : public WidgetTest {
protected:
    FileChoosing()
    {
        for (const char* name : {"alpha.sav", "Beta.SAV", "notes.txt", ".hidden.sav", "old/gamma.sav", "old/x.gif"})
            folder.write(name, "");
    }

    /// Types each text when the dialogs have dealt with the one before.
    std::optional<std::string> choose(bool save, const std::vector<std::string>& script)
    {
        for (const std::string& text : script)
            headless::when_idle([text] { headless::type(text); });
        wanted.save = save;
        return choose_file(wanted);
    }

    // Leaves out row 0 of the list, so the result starts with its second row. Needs an open
    // chooser, since at(0) throws without one.
    static std::vector<std::string> listed()
    {
        const WindowId list = first_child(shown("FileChooser").at(0));
        std::vector<std::string> lines;
        for (int i = 1; i < list_count(list); ++i)
            lines.push_back(list_text(list, i));
        return lines;
    }

    // Must stay ahead of wanted, whose initializer asks it for its path.
    test::TempFolder folder;
    FileChooserSpec wanted{.folder = folder.path(),
                           .filters = parse_file_filters("Games|*.sav|Notes|*.txt;*.doc"),
                           .default_extension = "sav",
                           .must_exist = true,
                           .owner = parent};
};

TEST_F(FileChoosing, TypedNames)
{
    // A refused name brings up a box and leaves the chooser open: after missing, Enter closes the
    // box and alpha is typed into the same chooser. Saving over alpha.sav asks first; Enter there
    // declines, y accepts.
    const struct {
        bool save;
        std::vector<std::string> script;
        const char* chosen;
    } cases[] = {
        {false, {"beta\r"}, "Beta.SAV"},
        {false, {"OLD\\Gamma.sav\r"}, "old/gamma.sav"},
        {false, {"old\r", "../notes.txt\r"}, "notes.txt"},
        {false, {"missing\r", "\r", "alpha\r"}, "alpha.sav"},
        {true, {"new\r"}, "new.sav"},
        {true, {"nowhere/new\r", "\r", "\x1B"}, nullptr},
        {true, {"alpha\r", "\r", "\x1B"}, nullptr},
        {true, {"alpha\r", "y"}, "alpha.sav"},
    };
    const std::string before = current_folder();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.script.front());
        EXPECT_EQ(choose(each.save, each.script), each.chosen ? std::optional(folder.path(each.chosen)) : std::nullopt);
    }
    EXPECT_EQ(current_folder(), before);
}

TEST_F(FileChoosing, ListFollowsTheFilterAndWalksFolders)
{
    // Both steps here are queued before those of choose and so run first. The n picks the Notes
    // filter and Up goes back to Games; then o opens old, backspace leaves it, Enter opens it
    // again and g finds gamma.sav.
    headless::when_idle([] {
        EXPECT_THAT(listed(), ElementsAre("old", "alpha.sav", "Beta.SAV"));
        headless::type("\tn");
    });
    headless::when_idle([] {
        EXPECT_THAT(listed(), ElementsAre("old", "notes.txt"));
        headless::tap(Key::Up);
        headless::tap(Key::Tab, {Key::Shift});
        headless::tap(Key::Down);
    });
    EXPECT_EQ(choose(false, {"o\r", "\b", "\r", "g\r"}), folder.path("old/gamma.sav"));
}

TEST_F(FileChoosing, StartsFromAPatternAndTriesEachExtension)
{
    // The folder part of the name sets where the list starts. Typing x finds no x.BMP, so the
    // second extension is tried and matches x.gif regardless of case.
    wanted.name = "old/x*.BMP;x*.GIF";
    wanted.default_extension = "BMP;GIF";
    headless::when_idle([] { EXPECT_THAT(listed(), ElementsAre("x.gif")); });
    EXPECT_EQ(choose(false, {"x\r"}), folder.path("old/x.gif"));
}

} // namespace
} // namespace qor::host
