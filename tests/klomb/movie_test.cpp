/*
 * Tests movie playback on a small film that ffmpeg makes for each test from raw pictures and a
 * sound file. Every frame has its own colour and sound level, so a test can tell from one pixel or
 * one sample which frame is seen or heard. The usual order is make, open_wave if sound is wanted,
 * open and then a play or seek call, followed by pumping, which moves the playback on. Times are
 * measured on the host's clock, so expected durations are nearly exact.
 */
#include "base/files.h"
#include "host/headless/headless.h"
#include "klomb/avi_video.h"
#include "media_fixture.h"

#include <fmt/core.h>

namespace qor::test {
namespace {

using testing::ElementsAre;

constexpr int frame_count = 30;
constexpr int frame_ms = 100;
constexpr Size frame_size{32, 24};
constexpr int first_color = 20;
constexpr Rgb key_color{255, 0, 255};

/// Neighbours differ by one step of red, so that only an exact match tells frames apart.
Rgb color_of(int frame)
{
    return {static_cast<std::uint8_t>(100 + frame), 50, 25};
}

/// Frame n is filled with `color_of(n)` but for one pixel of the key colour, and sounds at the level 140 + n.
class Movie : public MediaTest {
protected:
    Movie()
    {
        ByteWriter pictures;
        Bytes sound;
        for (int frame = 0; frame < frame_count; ++frame) {
            // In the pal8 layout a frame is 32 * 24 index bytes followed by 256 palette entries of
            // 4 bytes, blue first. The last pixel, at the bottom right, is the one in the key
            // colour.
            pictures.append(
                Bytes(frame_size.width * frame_size.height - 1, static_cast<std::uint8_t>(first_color + frame)));
            pictures(std::uint8_t{0});
            for (int index = 0; index < palette_size; ++index) {
                // Index 20 has the colour of frame 0 and index 49 that of frame 29. Clamping keeps
                // the other entries within the same range of reds.
                const Rgb color = index == 0 ? key_color : color_of(std::clamp(index - first_color, 0, frame_count));
                pictures(color.b, color.g, color.r, std::uint8_t{255});
            }
            // 2205 samples at 22050 Hz last 0.1 s, exactly one frame.
            sound.insert(sound.end(), 2205, static_cast<std::uint8_t>(140 + frame));
        }
        folder.write("pictures.raw", text_of(pictures.bytes()));
        folder.write("sound.wav", wave_file(sound));

        movie.Create("", WindowFlag::Popup, {0, 0});
        movie.on_finished = [this] { ++finishes; };
    }

    static void make(std::string_view options = "-c:v zmbv -keyint_min 10 -c:a pcm_u8")
    {
        run_ffmpeg(
            fmt::format("-f rawvideo -pix_fmt pal8 -s 32x24 -r 10 -i pictures.raw -i sound.wav {} film.avi", options));
    }

    void open()
    {
        // The file was written as film.avi, so this also relies on names being found regardless of
        // case.
        ASSERT_EQ(movie.Open("FILM.AVI"), 0U);
        QXShowWindow(movie);
        QXPumpPaint();
    }

    // Red minus 100 gives the frame number. The screen shows what has been painted, while the port
    // below already holds the frame decoded last, which can be one ahead.
    int frame_on_screen() const { return host::headless::color_at(QXClientToScreen(movie, {4, 4})).r - 100; }
    int frame_in_port() const { return movie.palette->GetEntry(movie.GetPixel(4, 4)).r - 100; }

    std::int64_t pump_to_end()
    {
        return pump_until([this] { return finishes > 0; });
    }

    AVIVideo movie;
    int finishes = 0;
};

TEST_F(Movie, ThePictureKeepsInStepWithTheSoundAndEndsWithIt)
{
    make();
    open_wave();
    open();
    ASSERT_TRUE(movie.has_sound);
    EXPECT_EQ(movie.size(), frame_size);
    host::headless::start_sound_capture();
    movie.Play();
    // Half a frame moves the checks to the middle of each step, away from the moment of change.
    pump_for(frame_ms / 2);
    for (int frame = 1; frame < frame_count - 1; ++frame) {
        pump_for(frame_ms);
        // Captured samples are 16 bits wide and signed, so dividing by 256 and adding 128 gives
        // the 8-bit level back.
        ASSERT_EQ(host::headless::take_captured_sound().back().left / 256 + 128, 140 + frame);
        ASSERT_EQ(frame_on_screen(), frame - 1) << "a decoded frame is shown one step later";
    }
    EXPECT_EQ(finishes, 0);
    EXPECT_LT(pump_to_end(), 300);
    // A further second shows that the callback comes once and is not repeated.
    pump_for(1000);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(avi_pump);
}

TEST_F(Movie, WithoutASoundDeviceItPlaysByTheClock)
{
    make();
    host::headless::set_sound_channels(0);
    open_wave();
    open();
    EXPECT_FALSE(movie.has_sound);
    movie.Play();
    EXPECT_NEAR(pump_to_end(), frame_count * frame_ms, 3);
}

TEST_F(Movie, AFileWithoutSoundPlaysAtItsFrameRateByTheClock)
{
    make("-c:v zmbv -an");
    open_wave();
    open();
    EXPECT_FALSE(movie.has_sound);
    movie.PlayRange(10, 19);
    EXPECT_FALSE(movie.sound_started);
    // Both ends count, so 10 to 19 is ten frames.
    EXPECT_NEAR(pump_to_end(), 10 * frame_ms, 3);
    // The range ends when its last frame would be shown, one step after it was decoded.
    EXPECT_EQ(frame_on_screen(), 18);
}

TEST_F(Movie, OtherCodecsAndSoundFormatsAreConverted)
{
    open_wave();
    for (const char* codec : {"png -pix_fmt rgb24", "rawvideo", "mpeg4 -bf 2 -q:v 1"}) {
        make(fmt::format("-c:v {} -c:a pcm_s16le -ar 44100 -ac 2", codec));
        open();
        CTable table;
        // True-colour frames have to be matched to the palette. Giving each frame's colour an
        // entry of its own makes index 200 + n mean frame n.
        for (int frame = 0; frame < frame_count; ++frame)
            table.SetEntry(200 + frame, color_of(frame));
        movie.SetPalette(table);
        const bool lossy = codec[0] == 'm';
        // Goes back and forth, to the following frame and near the end, since a decoder that
        // depends on earlier frames must find its place each time.
        for (const int frame : {17, 3, 4, 28}) {
            movie.Seek(frame);
            // One index is one step of red, so the lossy codec may miss the colour by 4 steps.
            EXPECT_NEAR(movie.GetPixel(4, 4), 200 + frame, lossy ? 4 : 0) << codec;
        }

        // Without the reset, pump_to_end would return at once from the second codec on.
        finishes = 0;
        movie.PlayRange(10, 20);
        EXPECT_TRUE(movie.sound_started);
        EXPECT_NEAR(pump_to_end(), 950, 100) << codec;
        // The same movie object plays the next codec, which needs the film's own palette back.
        movie.SetPalette(movie.movie_palette);
    }
}

TEST_F(Movie, SeekingIsExactAndSurvivesFramesThatDoNotExist)
{
    make();
    open();
    for (const int frame : {17, 18, 3, 29, 0, 10}) {
        movie.Seek(frame);
        EXPECT_EQ(frame_on_screen(), frame);
        // current_frame is the next frame to decode, not the one shown.
        EXPECT_EQ(movie.current_frame, frame + 1);
    }
    movie.Seek(500);
    // Seeking past the end leaves the last good picture, here frame 10.
    EXPECT_EQ(frame_in_port(), 10);
    movie.PlayRange(5, 3);
    EXPECT_FALSE(avi_pump);
    movie.PlayRange(25, 40);
    // The range 25 to 40 lasts 16 steps or 1600 ms, although the film ends at 29. Jumping 1200 ms
    // ahead leaves 400.
    host::headless::advance_clock(1200);
    EXPECT_NEAR(pump_to_end(), 400, 5);
}

TEST_F(Movie, ALoopStartsItsSoundAgainAndNeverFinishes)
{
    make();
    open_wave();
    open();
    host::headless::start_sound_capture();
    movie.PlayRangeLooped(4, 8);
    pump_for(1100);
    std::vector<int> levels;
    // Silence is left out and repeats are folded, so that each frame's level appears once a pass.
    // Subtracting 12 is the same as 128 - 140, which turns a level into its frame number.
    for (const host::StereoSample sample : host::headless::take_captured_sound())
        if (sample.left != 0 && (levels.empty() || levels.back() != sample.left / 256 - 12))
            levels.push_back(sample.left / 256 - 12);
    EXPECT_THAT(levels, ElementsAre(5, 6, 7, 5, 6, 7, 5, 6, 7));
    EXPECT_EQ(finishes, 0);
}

TEST_F(Movie, ALateMovieSkipsFramesButNotItsCueWhereThePictureCanHold)
{
    make();
    open();
    std::vector<int> cues;
    movie.cue_frame = 18;
    movie.on_cue = [&] {
        cues.push_back(frame_in_port());
        movie.follow_sound = false;
    };
    movie.Play();
    // At 2200 ms frame 18 is long past, yet the cue must still come with exactly that picture in
    // the port. Once the callback clears follow_sound the picture holds at 18, while the remaining
    // 800 ms run out.
    host::headless::advance_clock(2200);
    EXPECT_NEAR(pump_to_end(), 800, 5);
    EXPECT_THAT(cues, ElementsAre(18));
    EXPECT_EQ(frame_on_screen(), 18);
}

TEST_F(Movie, StoppingLeavesTheSoundButClosingEndsIt)
{
    make();
    open_wave();
    open();
    host::headless::start_sound_capture();
    movie.Play();
    movie.Stop();
    pump_for(550);
    // At 550 ms the sound is within frame 5, whose level is 145, although the picture was stopped
    // at the start.
    EXPECT_EQ(host::headless::take_captured_sound().back().left / 256 + 128, 145);
    // A failed open still closes the film before it. The check comes at 2450 ms, before the sound
    // would have ended by itself at 3000.
    EXPECT_NE(movie.Open("absent.avi"), 0U);
    pump_for(1900);
    EXPECT_EQ(host::headless::take_captured_sound().back().left, 0);
}

TEST_F(Movie, StoppingAllSoundsEndsAMovieThatWouldWaitForThem)
{
    make();
    open_wave();
    open();
    movie.Play();
    QXStopAllWaves();
    EXPECT_LT(pump_to_end(), 10);
}

TEST_F(Movie, TheFinishedCallbackMayRestartOrDestroyTheMovie)
{
    make();
    open_wave();
    auto clip = std::make_unique<AVIVideo>();
    clip->Create("", WindowFlag::Popup, {0, 0});
    ASSERT_EQ(clip->Open("film.avi"), 0U);
    // The first two calls start a new range from within the callback, and the third destroys the
    // movie while its own callback runs.
    clip->on_finished = [&] { ++finishes < 3 ? clip->PlayRange(10, 14) : clip.reset(); };
    clip->PlayRange(2, 5);
    pump_for(3000);
    EXPECT_EQ(finishes, 3);
    EXPECT_EQ(avi_current, nullptr);
}

TEST_F(Movie, ADoubledTransparentMovieShowsItsParentThroughTheKeyColour)
{
    make();
    CTable colors;
    GameWin picture;
    picture.Create("", WindowFlag::Popup, {0, 0}, {200, 200}, colors);
    // The doubled movie starts at (10, 20), so its last pixel block lies at (72, 66) in the
    // parent, inside this patch.
    picture.FillColor({70, 60, 80, 70}, 99);
    movie.CreateWithParent("", WindowFlag::Child, {10, 20}, picture);
    movie.DoubleSize();
    open();
    movie.SetTransparent(true);
    movie.Seek(7);
    ASSERT_EQ(movie.size(), (Size{64, 48}));
    EXPECT_EQ(movie.GetPixel(61, 47), first_color + 7);
    // The key pixel at (31, 23) doubles to the block from (62, 46) to (63, 47), where the parent's
    // 99 shows.
    EXPECT_EQ(movie.GetPixel(62, 46), 99);

    GRPort copy(70, 50);
    // 7 + 64 is wider than the copy's 70 columns, so nothing is copied and no frame is used up. At
    // (6, 2) the movie fits exactly and frame 8 follows.
    movie.CopyFrameTo(copy, 7, 0);
    EXPECT_EQ(copy.GetPixel(10, 10), 0);
    movie.CopyFrameTo(copy, 6, 2);
    EXPECT_EQ(copy.GetPixel(6, 2), first_color + 8);
    // The movie belongs to the fixture and would outlive its parent window, a local, so it is
    // disposed of first.
    QXDisposeWindow(movie);
}

TEST_F(Movie, DamagedFilesAreRefusedOrPlayToAnEnd)
{
    make();
    open_wave();
    const std::string good = *read_text_file("film.avi");
    // The replacement is as long as what it covers, so later offsets in the file stay valid.
    const auto patched = [&good](std::size_t at, std::string_view bytes) {
        return std::string(good).replace(at, bytes.size(), bytes);
    };
    const std::string zero(4, '\0');
    const std::size_t stream = good.find("vids");
    const std::size_t format = good.find("strf") + 8;
    // Offsets 20 and 24 of the stream header are the scale and rate whose quotient is the frame
    // rate, so a zero in either is refused. Both codec fields are overwritten in the last case, so
    // that neither names a decoder.
    const std::pair<std::string, std::uint32_t> refused[] = {
        {"", AVIError::BadFormat},
        {good.substr(0, 100), AVIError::BadFormat},
        {patched(stream + 20, zero), AVIError::BadFormat},
        {patched(stream + 24, zero), AVIError::BadFormat},
        {patched(format + 16, "QQQQ").replace(stream + 4, 4, "QQQQ"), AVIError::NoDecoder},
    };
    for (const auto& [contents, error] : refused) {
        EXPECT_EQ(movie.Open(folder.write("bad.avi", contents)), error);
        movie.Play();
        EXPECT_FALSE(avi_pump);
    }
    movie.max_width = 16;
    EXPECT_EQ(movie.Open("film.avi"), AVIError::BadSize);
    movie.max_width = 640;

    host::headless::set_idle_step(50);
    int played = 0;
    // Walks through the frame data and damages the film in two ways at each stop, by cutting it
    // off and by overwriting 40 bytes. The bound keeps the overwritten part inside the file.
    for (std::size_t at = good.find("movi"); at + 40 < good.size(); at += 1499) {
        for (const std::string& contents : {good.substr(0, at), patched(at, std::string(40, '\xEE'))}) {
            movie.has_sound = true;
            // Refusing a damaged file is a valid outcome too; only those that open must play to an
            // end.
            if (movie.Open(folder.write("bad.avi", contents)) != 0)
                continue;
            finishes = 0;
            movie.Play();
            ASSERT_LT(pump_to_end(), 4000) << at;
            ++played;
        }
    }
    // Guards against the loop passing because nearly every file was refused.
    EXPECT_GT(played, 50);
}

} // namespace
} // namespace qor::test
