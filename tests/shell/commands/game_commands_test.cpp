/*
 * Plays the dialogs behind the game menu: options, music, wonder films, retiring and loading. Each
 * test queues the player's steps first and then calls the command, which returns only when its
 * popups are done. Results are read from the game state, the saved preferences or the log of the
 * recorder above the shell.
 */
#include "../../klomb/media_fixture.h"
#include "base/paths.h"
#include "engine/files/game_file.h"
#include "model/preferences.h"
#include "qx/pc/media/music.h"
#include "shell/commands/command_fixture.h"
#include "shell/commands/game_commands.h"
#include "shell/commands/jukebox.h"
#include "shell/commands/option_dialogs.h"
#include "shell/media/music.h"

#include <fmt/core.h>

namespace qor::test {
namespace {

using GameCommandTest = CommandTest;

TEST_F(GameCommandTest, OptionsChangeOnlyWhenConfirmed)
{
    game.options = {GameOption::SoundEffects, GameOption::CheatMode};
    // Both rounds make the same two clicks. The check at the start of the second round proves that
    // Escape dropped the first round's clicks.
    for (const Key ending : {Key::Escape, Key::Enter}) {
        EXPECT_EQ(game.options.bits(), 0x8010u);
        popup_click(0);
        popup_click(10);
        popup_key(ending);
        show_game_options();
    }
    popup_click(5);
    popup_key(Key::Enter);
    show_graphic_options();
    popup_click(3);
    popup_key(Key::Enter);
    show_message_options();

    // Cleared and read again, so the values below must come from what the dialogs saved.
    prefs = {};
    read_preferences();
    // From 0x8010 the three confirmed clicks clear bit 4 and set bits 6 and 16, while bit 15
    // stays.
    EXPECT_EQ(prefs.game_options.bits(), 0x18040u);
    EXPECT_EQ(prefs.message_options.bits(), 0x8);
}

TEST_F(GameCommandTest, TheMusicPickerStartsAtThePlayingTrackAndPlaysTheChoice)
{
    // One small file for each track, named by two digits, gives the disc something to play when it
    // is opened.
    for (int track = first_music_track; track <= MusicDisc::Standard; ++track)
        folder.write(fmt::format("music/{:02}.mid", track), midi_file());
    QXOpenCD();
    game.options.set(GameOption::Music);
    music.track = 7;
    // Looks at the popup and leaves it open for the click that follows. Options start at track 2,
    // so the playing track 7 is option 5, and option 8 chooses track 10.
    in_popup([](const ShownPopup& shown) {
        EXPECT_EQ(shown.key, "PICKMUSIC");
        EXPECT_TRUE(shown.option(5)->selected);
    });
    popup_click(8);
    popup_key(Key::Enter);
    pick_music_track();
    EXPECT_EQ(music.track, 10);
    EXPECT_FALSE(music.stopped);
}

TEST_F(GameCommandTest, TheWonderListComesBackUntilCancelled)
{
    popup_click(2);
    // The second Enter comes without a new click: the list returns with the last choice still
    // selected. Only Escape ends it.
    popup_key(Key::Enter);
    popup_key(Key::Enter);
    popup_key(Key::Escape);
    pick_wonder_movie();
    EXPECT_EQ(take_log(), (Log{"wonder 2", "wonder 2"}));
}

TEST_F(GameCommandTest, RetiringShowsTheScoreOnlyOnce)
{
    // No answer is prepared for this call, so the question is not confirmed and the game goes on.
    retire_or_quit(true);
    EXPECT_TRUE(game_running);
    for (const bool shown_before : {false, true}) {
        // The flag decides whether the score follows the graph: the first round logs both, the
        // second only the graph.
        game.game_flags.set(GameFlag::FinalReportsShown, shown_before);
        player.answer("REALLYRETIRE", 1);
        retire_or_quit(true);
    }
    EXPECT_EQ(take_log(), (Log{"graph", "score", "graph"}));
    EXPECT_FALSE(game_running);
}

TEST_F(GameCommandTest, LoadingBringsBackTheWindowsAndArrangingResetsThem)
{
    // Answers the file dialog with a fixed path, so that loading picks the file written below.
    struct Chooser : Dialogs {
        std::optional<std::string> run_file_dialog(const GameFileRequest&) override { return path; }
        std::string path;
    } chooser;
    chooser.path = join_path(folder.path(), "TEST.SAV");
    outside.dialogs = &chooser;

    activate(UnitTypeId::Militia);
    arrange_windows();
    const Rect standard = QXGetWindowRect(status_window);
    const Rect moved = standard.moved(-100, 0);
    // The file is written with the status window 100 pixels to the left and a second map window
    // open, a layout that arranging does not produce.
    QXSetWindowRect(status_window, moved);
    create_map_view_window(map_views[1]);
    ASSERT_TRUE(write_game_file(chooser.path, false));

    // Arranging must undo even a minimised window and close the extra map, so that the later
    // checks can only be met by the load.
    QXMinimizeWindow(status_window);
    arrange_windows();
    EXPECT_EQ(QXGetWindowRect(status_window), standard);
    EXPECT_FALSE(map_views[1].has_window());

    load_game_from_menu();
    EXPECT_EQ(QXGetWindowRect(status_window), moved);
    EXPECT_TRUE(map_views[1].has_window());
    // A unit was active when the game was saved, so play resumes in moving mode.
    EXPECT_EQ(view_mode, ViewMode::MovePieces);
}

} // namespace
} // namespace qor::test
