/*
 * Checks how media files are found and how sounds, music and video play, with a temporary folder
 * standing as the program folder. The fixture resets the process state before it names that folder
 * and turns on music and sound effects. A test then writes the files it needs and calls the shell
 * functions, whose effects are read from the wave queue, the list of music played, the message
 * boxes or the video's pixels. The destructor closes the media library.
 */
#include "../../klomb/media_fixture.h"
#include "base/resettable.h"
#include "model/records/tables.h"
#include "model/text/text_settings.h"
#include "qx/pc/media/music.h"
#include "shell/media/media_paths.h"
#include "shell/media/music.h"
#include "shell/media/sound_effects.h"
#include "shell/media/video_port.h"
#include "shell/popup/show_popup.h"

#include <fmt/core.h>

#include <set>

namespace qor::test {
namespace {

class ShellMedia : public MediaTest {
protected:
    ShellMedia()
    {
        reset_process_state();
        host::set_program_folder(folder.path());
        game.options = {GameOption::Music, GameOption::SoundEffects};
    }
    ~ShellMedia() override { QXCloseMedia(); }

    void insert_disc(int tracks)
    {
        // Numbering starts at 2 and includes `tracks`, so a disc of 10 has nine files, 02.mid to
        // 10.mid.
        for (int track = 2; track <= tracks; ++track)
            folder.write(fmt::format("music/{:02}.mid", track), midi_file());
        QXInitMMWindow();
    }

    static std::set<int> tracks_heard()
    {
        std::set<int> heard;
        update_music();
        // The condition returns false on purpose: the pump runs to its limit, and its repeated
        // calls sample the current track. The set folds repeats together.
        pump_until(
            [&] {
                heard.insert(music.track);
                return false;
            },
            30'000);
        return heard;
    }
};

TEST_F(ShellMedia, APathIsSoughtByItsNameAndThenWithoutItsFirstFolder)
{
    // The path is taken by value because a successful search rewrites it in place. After a failure
    // it still holds the text that was asked for.
    const auto resolved = [](std::string path) { return resolve_media_path(path) ? path : "not " + path; };
    folder.write("qor2/video/a.avi", "");
    EXPECT_EQ(resolved("qor2\\video\\a.avi"), "not qor2\\video\\a.avi");
    const std::string in_folder = folder.write("VIDEO/A.AVI", "");
    EXPECT_EQ(resolved("qor2\\video\\a.avi"), in_folder);
    // Both files now exist and the one beside the program wins, so the bare file name is tried
    // before `video\a.avi`. Letter case does not matter, as VIDEO/A.AVI was found above.
    const std::string beside = folder.write("a.avi", "");
    EXPECT_EQ(resolved("qor2\\video\\a.avi"), beside);
    // Writing below intro.dll makes it a folder, and a folder satisfies the search as well as a
    // file does.
    folder.write("intro.dll/GIFS/901", "");
    EXPECT_EQ(resolved("qor2\\intro.dll"), folder.path("intro.dll"));
}

TEST_F(ShellMedia, AnInstalledGameNeedsNoDiscAndAMissingDiscIsAskedForOnce)
{
    // A button left over from an earlier popup must not send the search round again.
    popup_extra_button = 1;
    EXPECT_FALSE(find_game_cd("qor2\\absent.exe"));
    EXPECT_EQ(popup_extra_button, 0);
    EXPECT_TRUE(game_cd_root().empty());

    folder.write("qor2.res/GIFS/90", "");
    EXPECT_TRUE(find_game_cd());
    // The root stays empty although the search succeeds, because the resources were found in the
    // program folder and no disc is in use.
    EXPECT_TRUE(game_cd_root().empty());
}

TEST_F(ShellMedia, AScenariosSoundComesFirstAndCanBeStoppedWithTheOptionOff)
{
    ASSERT_EQ(open_wave(), 0);
    // This copy holds no valid sound, so a queued wave shows that the scenario's copy was chosen.
    folder.write("SOUND/MENULOOP.WAV", "not a sound");
    folder.write("saga/SOUND/MENULOOP.WAV", wave_file(Bytes(500, 200)));
    scenario_folder = folder.path("saga");
    loop_sound(Sound::MenuLoop);
    EXPECT_EQ(wait_ticks(60), 1000);
    EXPECT_TRUE(QXWaveQueued(107));

    game.options = {};
    // A negated sound number asks for that sound to stop. It has to work with the options cleared,
    // while the loop request after it must start nothing.
    play_sound(static_cast<Sound>(-107));
    loop_sound(Sound::MenuLoop);
    EXPECT_FALSE(QXWaveQueued(107));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ShellMedia, OurDiscKeepsTwoTracksForRequests)
{
    insert_disc(10);
    // Tracks 2 and 3 stay out of the ordinary rotation. The funeral request below then plays
    // 02.mid.
    EXPECT_EQ(tracks_heard(), (std::set{4, 5, 6, 7, 8, 9, 10}));
    play_music_track(MusicTrack::Funeral, false);
    EXPECT_THAT(host::headless::music_played().back(), testing::EndsWith("02.mid"));

    game.options = {};
    update_music();
    const std::size_t played = host::headless::music_played().size();
    pump_for(2000);
    EXPECT_EQ(host::headless::music_played().size(), played);
}

TEST_F(ShellMedia, AStrangeDiscPlaysEveryTrackAndTakesNoRequests)
{
    insert_disc(5);
    // With five tracks, 2 and 3 join the rotation, and the request below adds nothing to the music
    // played.
    EXPECT_EQ(tracks_heard(), (std::set{2, 3, 4, 5}));
    const std::size_t played = host::headless::music_played().size();
    play_music_track(MusicTrack::Funeral, true);
    EXPECT_EQ(host::headless::music_played().size(), played);
}

TEST_F(ShellMedia, AVideoPortStepsRoundItsFrames)
{
    // Two raw frames of 16 by 16 pixels at three bytes each, the first black and the second white.
    folder.write("frames.raw", std::string(16 * 16 * 3, '\0') + std::string(16 * 16 * 3, '\xFF'));
    run_ffmpeg("-f rawvideo -pix_fmt rgb24 -s 16x16 -i frames.raw -c:v png film.avi");
    VideoPort video;
    ASSERT_TRUE(video.open("film.avi"));
    // The third step comes back to the black frame. Pixels are palette indexes, so brightness has
    // to be read through the video's own palette.
    for (const bool light : {false, true, false}) {
        ASSERT_TRUE(video.step());
        EXPECT_EQ(video.palette.GetEntry(video.GetPixel(8, 8)).g > 128, light);
    }
    EXPECT_FALSE(video.open("absent.avi"));
    EXPECT_EQ(boxes.size(), 1U);
}

} // namespace
} // namespace qor::test
