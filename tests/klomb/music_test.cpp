/*
 * Plays music from numbered track files in qor2/music and from single MIDI files, and checks when
 * the end-of-music callbacks run. The fixture writes the tracks, then begin() registers two
 * callbacks that count finished tracks and finished MIDI files. Tests start music, let time pass
 * by pumping or sleeping, and compare elapsed milliseconds and the counters. A finished track
 * queues a notice, and its callback runs when a pump takes that notice out. Tests of the SDL back
 * end restart the host and register again.
 */
#include "base/files.h"
#include "host/headless/headless.h"
#include "media_fixture.h"
#include "qx/pc/media/music.h"

namespace qor::test {
namespace {

/// Track 2 lasts 2 s, track 3 is 0.3 s of MIDI, and track 4 is damaged.
class Music : public MediaTest {
protected:
    Music()
    {
        folder.write("qor2/music/03.mid", midi_file());
        folder.write("qor2/music/04.ogg", "not music");
        // ffmpeg creates no folders, so it runs after the writes above have filled qor2/music.
        run_ffmpeg("-f lavfi -i sine=d=2 qor2/music/02.ogg");
        begin();
    }

    void begin()
    {
        QXInitMMWindow();
        QXSetCDDoneCallback([this] { ++tracks_done; });
        QXSetMidiDoneCallback([this] { ++midi_done; });
    }

    void start_sdl(const char* audio_driver)
    {
        // SDL reads both variables when it starts, so the old host stops first and the new one
        // starts after they are set.
        host::stop();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", audio_driver, 1);
        ASSERT_TRUE(host::start({.backend = host::BackendKind::Sdl}));
        begin();
    }

    int tracks_done = 0;
    int midi_done = 0;
};

TEST_F(Music, ATrackAndAMidiFilePlayTogetherAndEachNotifiesOnce)
{
    EXPECT_EQ(QXCountCDTracks(), 4);
    // The low byte of 0x102 picks track 2, as the times show: 300 ms of MIDI and 1700 ms more make
    // its 2 s.
    ASSERT_TRUE(QXPlayCDTrack(0x102));
    ASSERT_EQ(QXPlayMidi("QOR2\\MUSIC\\03.MID"), 0);
    EXPECT_NEAR(pump_until([this] { return midi_done > 0; }), 300, 3);
    EXPECT_NEAR(pump_until([this] { return tracks_done > 0; }), 1700, 30);
    pump_for(3000);
    EXPECT_EQ(tracks_done, 1);
    EXPECT_EQ(midi_done, 1);
    EXPECT_NE(QXPlayMidi("qor2/music/04.ogg"), 0);
}

TEST_F(Music, AStoppedOrReplacedTrackCallsNothing)
{
    QXPlayCDTrack(3);
    QXStopCD();
    pump_for(1000);

    // Sleeping does not pump, so the 0.3 s track ends with its notice undelivered. Starting track
    // 2 has to discard that notice, and 1000 ms is too short for track 2 to send its own.
    QXPlayCDTrack(3);
    host::sleep_for(1000); // Its notice is in the queue already.
    QXPlayCDTrack(2);
    pump_for(1000);
    EXPECT_EQ(tracks_done, 0);
}

TEST_F(Music, PausingHoldsThePosition)
{
    int seconds = 0;
    int track = 0;
    QXPlayCDTrack(2);
    pump_for(1200);
    QXPauseCD();
    // The pause must not use up the track: 1200 ms played leave 800 of 2000, and the position is
    // cut to whole seconds, 1.
    pump_for(5000);
    ASSERT_TRUE(QXCDPosition(nullptr, &seconds, &track));
    EXPECT_EQ(std::pair(track, seconds), std::pair(2, 1));
    QXResumeCD();
    EXPECT_NEAR(pump_until([this] { return tracks_done > 0; }), 800, 30);

    EXPECT_TRUE(QXNextCDTrack());
    EXPECT_THAT(host::headless::music_played().back(), testing::EndsWith("03.mid"));
    EXPECT_TRUE(QXPrevCDTrack());
    EXPECT_THAT(host::headless::music_played().back(), testing::EndsWith("02.ogg"));
}

TEST_F(Music, ATrackThatCannotPlayClosesTheDiscUntilTheNextTry)
{
    for (const int track : {1, 4, 5}) {
        EXPECT_FALSE(QXPlayCDTrack(track));
        EXPECT_EQ(QXCountCDTracks(), 4);
        EXPECT_FALSE(QXCDPosition(nullptr, nullptr, nullptr));
        EXPECT_TRUE(QXPlayCDTrack(2));
    }
}

TEST_F(Music, AMidiFileThatIsDamagedOrClaimsToLastForWeeksIsRefused)
{
    using namespace std::string_literals;
    const std::string endless = "MThd\0\0\0\6\0\0\0\1\0\x60MTrk\0\0\0\7\x8F\xFF\xFF\x7F\xFF\x2F\0"s;
    // The second content is a header cut at 12 of its 14 bytes; the third has the full length but
    // zeros in its fields.
    for (const std::string& contents : {endless, midi_file().substr(0, 12), "MThd"s + std::string(10, '\0')}) {
        EXPECT_NE(QXPlayMidi(folder.write("bad.mid", contents)), 0);
        pump_for(1000);
    }
    EXPECT_EQ(midi_done, 0);
    EXPECT_EQ(QXPlayMidi(folder.write("good.mid", midi_file())), 0);
}

TEST_F(Music, TheDoorIsNotAvailableButOpeningItStillStopsTheMusic)
{
    ASSERT_TRUE(QXPlayCDTrack(2));
    EXPECT_EQ(QXOpenCDDoor(), MediaError::NotAvailable);
    EXPECT_EQ(QXCloseCDDoor(), MediaError::NotAvailable);
    pump_for(3000);
    EXPECT_EQ(tracks_done, 0);
    EXPECT_TRUE(QXPlayCDTrack(2));
}

TEST_F(Music, WithoutASoundDeviceThereIsNoDisc)
{
    start_sdl("none");
    EXPECT_EQ(QXCountCDTracks(), -1);
    EXPECT_FALSE(QXPlayCDTrack(2));
    EXPECT_EQ(open_wave(), 11);
    QXBeep();
    QXCloseMedia();
}

TEST_F(Music, TheRealBackEndPlaysEverythingToItsEnd)
{
    setenv("SDL_DISKAUDIOFILE", folder.path("heard.raw").c_str(), 1);
    start_sdl("disk");
    ASSERT_EQ(open_wave(), 0);
    bool wave_done = false;
    QXPlayWave(folder.write("hum.wav", wave_file(Bytes(2000, 192))), WaveMode::Once, 1, [&](int) { wave_done = true; });
    pump_until([&] { return wave_done; });
    ASSERT_TRUE(QXPlayCDTrack(3));
    pump_until([this] { return tracks_done > 0; });
    ASSERT_EQ(QXPlayMidi("qor2/music/03.mid"), 0);
    pump_until([this] { return midi_done > 0; });
    EXPECT_TRUE(wave_done && tracks_done == 1 && midi_done == 1);
    host::stop();

    // The hum at twice its rate, whose first sample is half way up; then the notes.
    const Bytes heard = read_file("heard.raw").value_or(Bytes());
    int hum = 0;
    int notes = 0;
    // A frame has two 16-bit samples, of which the left is read and the right skipped. A byte of
    // 192 becomes (192 - 128) * 256, or 64 * 256. Of 2 * 2000 samples the first has half that
    // level, which leaves 3999, and the strict limit of 32 * 256 keeps it out of the notes.
    for (ByteReader reader(heard); reader.remaining() > 0; reader.skip(2)) {
        const int level = reader.read<std::int16_t>();
        hum += level == 64 * 256;
        notes += std::abs(level) > 100 && std::abs(level) < 32 * 256;
    }
    EXPECT_EQ(hum, 3999);
    EXPECT_GT(notes, 5000);
}

TEST_F(Music, TheRealBackEndStreamsARecordedTrackAndNoticesItsEndWhileIdle)
{
    start_sdl("dummy");
    ASSERT_TRUE(QXPlayCDTrack(2));
    EXPECT_GT(pump_until([this] { return tracks_done > 0; }), 1500);
    EXPECT_EQ(tracks_done, 1);
}

} // namespace
} // namespace qor::test
