/*
 * Plays generated 8-bit wave files through the mixer and compares the captured output sample by
 * sample. play() writes a file named after the sound's number, queues it and records its end in
 * finished; heard() turns the capture into runs of equal samples. Sound is mixed into a ring of up
 * to eight buffers of 4096 samples, so what is already in the ring still plays after most changes,
 * and a sound that joins later is heard after it. Tests pump long enough for the ring to run dry
 * before they listen.
 */
#include "host/headless/headless.h"
#include "media_fixture.h"
#include "qx/pc/media/music.h"

namespace qor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A stretch of equal samples, as the 8-bit device got them.
struct Stretch {
    int left = 0;
    int right = 0;
    int length = 0;

    friend bool operator==(const Stretch&, const Stretch&) = default;
    friend void PrintTo(const Stretch& s, std::ostream* out) { *out << s.left << '/' << s.right << " x " << s.length; }
};

class Wave : public MediaTest {
protected:
    Wave() { host::headless::start_sound_capture(); }

    int play(const Bytes& samples, int number, WaveMode mode = WaveMode::Once, WaveSpec format = {})
    {
        // The number names both the file and the sound, so playing a number again overwrites its
        // file.
        const std::string path = folder.write(std::to_string(number) + ".wav", wave_file(samples, format));
        return QXPlayWave(path, mode, number, [this](int done) { finished.push_back(done); });
    }

    /// Without the silence at either end.
    static std::vector<Stretch> heard()
    {
        std::vector<Stretch> stretches;
        // Taking the capture empties it, so a call returns what was played since the one before.
        // Samples go back to the unsigned 8-bit scale: 18432 / 256 + 128 is 200.
        for (const host::StereoSample sample : host::headless::take_captured_sound()) {
            const int left = sample.left / 256 + 128;
            const int right = sample.right / 256 + 128;
            if (stretches.empty() || stretches.back().left != left || stretches.back().right != right)
                stretches.push_back({left, right, 0});
            ++stretches.back().length;
        }
        const auto silent = [](const Stretch& s) { return s.left == 128 && s.right == 128; };
        // Runs of equal samples are already merged, so at most one silent run stands at either
        // end. Silence between sounds is kept, which lets a test see a gap.
        if (!stretches.empty() && silent(stretches.back()))
            stretches.pop_back();
        if (!stretches.empty() && silent(stretches.front()))
            stretches.erase(stretches.begin());
        return stretches;
    }

    static constexpr int buffer = 4096;
    static constexpr int ring = 8 * buffer;
    std::vector<int> finished;
};

TEST_F(Wave, ALongSoundPlaysWholeOnBothChannelsAndCallsBackOnce)
{
    ASSERT_EQ(open_wave(), 0);
    Bytes samples(100'000, 200);
    // Growing the block appends 50'001 samples of 40 after the 100'000 of 200.
    samples.resize(150'001, 40);
    EXPECT_EQ(play(samples, 7), 0);
    pump_for(8000);
    EXPECT_THAT(heard(), ElementsAre(Stretch{200, 200, 100'000}, Stretch{40, 40, 50'001}));
    EXPECT_THAT(finished, ElementsAre(7));
    // The position counts whole buffers, with the silence that fills the last: 150'001 samples
    // need 37 of them.
    EXPECT_EQ(QXWavePositionSamples(), 37U * buffer);
}

TEST_F(Wave, MixingSaturatesAfterEachSoundInQueueOrder)
{
    open_wave();
    // Sounds 2 to 5 join at sample 32768, when sound 1 has 300 left. There the sum is 100 + 100,
    // cut to 127, then - 100 - 10 = 17, heard as 145; cutting once at the end would give 218. At
    // frame 400 sound 4 gives -128 and 127, and with -10 the left is cut to -128 and the right is
    // 117, heard as 0 and 245.
    play(Bytes(ring + 300, 228), 1); // +100, and it has the whole ring to itself
    play(Bytes(100, 228), 2);        // 127, not 200
    play(Bytes(200, 28), 3);         // -100
    // Stereo frames are interleaved, so entries 800 and 801 are the left and right of frame 400,
    // the last one.
    Bytes stereo(2 * 401, 128);
    stereo[800] = 0;
    stereo[801] = 255;
    play(stereo, 4, WaveMode::Once, {.channels = 2});
    play(Bytes(401, 118), 5); // -10
    EXPECT_EQ(play(Bytes(500, 255), 6), 0) << "the sixth is dropped";
    pump_for(3000);
    EXPECT_THAT(heard(), ElementsAre(Stretch{228, 228, ring}, Stretch{145, 145, 100}, Stretch{118, 118, 100},
                                     Stretch{218, 218, 100}, Stretch{118, 118, 100}, Stretch{0, 245, 1}));
    EXPECT_THAT(finished, ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(Wave, ALoopRepeatsWithoutAGapUntilStopped)
{
    open_wave();
    Bytes samples(700, 200);
    samples.resize(1000, 60);
    play(samples, 107, WaveMode::Looped);
    pump_for(5000);
    QXStopWave(107);
    EXPECT_FALSE(QXWaveQueued(107));
    pump_for(3000);

    // 26 buffers had come back by then, and 8 were waiting.
    const std::vector<Stretch> stretches = heard();
    ASSERT_EQ(stretches.size(), 2U * 139 + 1);
    for (std::size_t i = 0; i + 1 < stretches.size(); ++i)
        ASSERT_EQ(stretches[i], (i % 2 == 0 ? Stretch{200, 200, 700} : Stretch{60, 60, 300})) << i;
    EXPECT_EQ(stretches.back().length, 34 * buffer - 139'000);
    EXPECT_THAT(finished, IsEmpty());
}

TEST_F(Wave, StoppingAllSilencesAtOnceAndZeroesThePosition)
{
    open_wave();
    play(Bytes(100'000, 200), 1);
    host::headless::advance_clock(1000);
    EXPECT_NEAR(QXWavePositionMs(), 1000, 2);
    QXStopAllWaves();
    EXPECT_EQ(QXWavePositionMs(), 0U);
    // Throws away what the stopped sound left in the capture, so the next check sees the new sound
    // alone.
    heard();

    play(Bytes(50, 90), 2);
    pump_for(3000);
    EXPECT_THAT(heard(), ElementsAre(Stretch{90, 90, 50}));
    EXPECT_THAT(finished, ElementsAre(2));
}

TEST_F(Wave, AShortSoundCallsBackFromAPumpUnlessStopped)
{
    open_wave();
    play(Bytes(10, 200), 1);
    // Even a sound that fits into one buffer must not call back from within QXPlayWave.
    EXPECT_THAT(finished, IsEmpty());
    pump_for(500);
    play(Bytes(10, 200), 2);
    QXStopWave(2);
    pump_for(500);
    EXPECT_THAT(finished, ElementsAre(1));
}

TEST_F(Wave, ASilencedSoundStaysQueuedButIsNoLongerMixed)
{
    open_wave();
    // Queueing the sound fills the whole ring at once, so one ring of it is heard and the other
    // two are not. The 4000 ms are also less than its full length of about 4.5 s.
    play(Bytes(3 * ring, 200), 1);
    QXSilenceWave(1);
    play(Bytes(ring, 100), 2);
    pump_for(4000);
    // What was mixed before the call still plays.
    EXPECT_THAT(heard(), ElementsAre(Stretch{200, 200, ring}, Stretch{100, 100, ring}));
    EXPECT_TRUE(QXWaveQueued(1));
    EXPECT_THAT(finished, ElementsAre(2));
}

TEST_F(Wave, TheRingSizeSetsHowSoonASoundJoins)
{
    open_wave();
    // The number asked for is brought into the range 2 to 8. Sound 1 has the ring to itself, so
    // sound 2 joins after that many buffers, where +10 and +10 make 148 for its five samples.
    for (const auto& [asked, kept] : {std::pair{1, 2}, {100, 8}, {4, 4}}) {
        QXSetWaveBuffers(asked);
        play(Bytes(ring + 10, 138), 1);
        play(Bytes(5, 138), 2);
        pump_for(3000);
        const std::vector<Stretch> stretches = heard();
        ASSERT_EQ(stretches.size(), 3U);
        EXPECT_EQ(stretches[0].length, kept * buffer);
        EXPECT_EQ(stretches[1], (Stretch{148, 148, 5}));
    }
}

TEST_F(Wave, ShrinkingTheRingUnderAWaitingSoundDoesNotStrandIt)
{
    open_wave();
    play(Bytes(ring - 1, 138), 1);
    // After 1000 ms five of the eight buffers have come back and three are still out, which is
    // more than the new ring of two.
    pump_for(1000);
    play(Bytes(5, 200), 2);
    QXSetWaveBuffers(2);
    pump_for(2000);
    EXPECT_THAT(heard(), testing::Contains(Stretch{200, 200, 5}));
}

TEST_F(Wave, AMonoDeviceKeepsTheLeftChannel)
{
    host::headless::set_sound_channels(1);
    ASSERT_EQ(open_wave(), 0);
    // The frames are (200, 10) and (200, 20); an average of the channels would not give two
    // samples of 200.
    play({200, 10, 200, 20}, 1, WaveMode::Once, {.channels = 2});
    pump_for(1000);
    EXPECT_THAT(heard(), ElementsAre(Stretch{200, 200, 2}));
}

TEST_F(Wave, BadFilesGiveTheirErrors)
{
    open_wave();
    const Bytes samples(64, 200);
    const std::string good = wave_file(samples);
    // A format that is not supported gives 10 and a box; a file that is no wave file, or ends
    // before its samples, gives 8 without one.
    const std::pair<std::string, int> cases[] = {
        {wave_file(samples, {.rate = 44100}), 10},
        {wave_file(samples, {.bits = 16}), 10},
        {wave_file(samples, {.block_align = 0}), 10},
        {wave_file(samples, {.channels = 3}), 10},
        {"", 8},
        {"RIFF1234AVI " + good.substr(12), 8},
        {good.substr(0, 30), 8},
        {good.substr(0, 36), 8},
    };
    for (const auto& [contents, error] : cases) {
        boxes.clear();
        EXPECT_EQ(QXPlayWave(folder.write("bad.wav", contents), WaveMode::Once, 1), error);
        EXPECT_EQ(boxes.size(), error == 10 ? 1U : 0U);
    }
    EXPECT_EQ(QXPlayWave("absent.wav", WaveMode::Once, 1), 7);

    // A loop without samples could never fill a buffer, so it is accepted but not queued.
    EXPECT_EQ(play({}, 2, WaveMode::Looped), 0);
    EXPECT_FALSE(QXWaveQueued(2));
    // The stated size is far beyond the file, so the 64 samples that are there decide the length.
    EXPECT_EQ(play(samples, 3, WaveMode::Once, {.stated_size = 0xFFFFFFF0}), 0);
    pump_for(1000);
    EXPECT_THAT(heard(), ElementsAre(Stretch{200, 200, 64}));
}

TEST_F(Wave, AClosedDeviceReopensOrReportsWhyNot)
{
    // Playing before the first open fails with 3, while after an open and a close the device
    // reopens by itself. If that fails, the result is 11.
    EXPECT_EQ(play({200}, 1), 3);
    open_wave();
    QXCloseWave();
    EXPECT_EQ(play({200}, 1), 0);
    pump_for(500);
    EXPECT_THAT(heard(), ElementsAre(Stretch{200, 200, 1}));

    QXCloseWave();
    host::headless::set_sound_channels(0);
    EXPECT_EQ(play({200}, 1), 11);
    EXPECT_THAT(boxes, IsEmpty());
}

TEST_F(Wave, TheSimpleSoundLoopsWithoutAnyPump)
{
    ASSERT_TRUE(QXLoopSound(folder.write("hum.wav", wave_file(Bytes(100, 192)))));
    // The clock moves without a pump, so the loop has to go on by itself. Its equal samples merge
    // into one run of 22050, one second's worth, and the second after the stop adds mere silence,
    // which heard() drops.
    host::headless::advance_clock(1000);
    QXStopSound();
    host::headless::advance_clock(1000);
    const std::vector<Stretch> stretches = heard();
    ASSERT_EQ(stretches.size(), 1U);
    EXPECT_NEAR(stretches[0].left, 192, 1);
    EXPECT_EQ(stretches[0].length, 22050);
    EXPECT_FALSE(QXPlaySound("absent.wav"));
}

} // namespace
} // namespace qor::test
