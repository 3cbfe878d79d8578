// Every sound, piece of music and movie that the game can ask for.
#include "base/files.h"
#include "base/paths.h"
#include "host/audio/music_length.h"
#include "host/audio/wave_file.h"
#include "host/video/movie_painter.h"
#include "model/rules/rule_ids.h"
#include "qx/pc/media/music.h"
#include "qx/pc/media/samples.h"
#include "qx/pc/resources.h"
#include "screens/council/conversation.h"
#include "screens/fullscreen/endings.h"
#include "screens/fullscreen/full_screen.h"
#include "screens/leaders/herald.h"
#include "shell/art/startup_art.h"
#include "shell/media/media_paths.h"
#include "shell/media/music.h"
#include "shell/media/sound_effects.h"
#include "shell/window/desktop.h"
#include "shipped_media.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace qor::test {
namespace {

using ShippedSounds = ShippedMedia;
using ShippedMovies = ShippedMedia;

/// Twice this fills a full-screen picture.
constexpr Size standard_movie_size{320, 240};

// A single sample more than 8 steps from the silent level is enough, so 8-bit data that merely
// wavers between, say, 5 below and 5 above it counts as silent. An empty span is silent too.
bool is_audible(ByteSpan samples)
{
    return std::ranges::any_of(samples, [](int sample) { return std::abs(sample - unsigned_silence) > 8; });
}

// Returns void because ASSERT_TRUE leaves the function on failure. That ends only this file's
// check, and the caller goes on with the next name.
void expect_wave(const std::string& name)
{
    std::string path = "qor2\\SOUND\\" + name + ".WAV";
    SCOPED_TRACE(path);
    ASSERT_TRUE(resolve_media_path(path));
    const host::WaveFile file(path);
    EXPECT_EQ(file.format().rate, 22050U);
    EXPECT_EQ(file.format().bits_per_sample, 8);
    // At 8 bits one byte is one sample, so the bytes can go to is_audible as they are. The buffer
    // has exactly the size that the file claims, so a file cut short shows up as a smaller count
    // from read.
    Bytes samples(file.data_size());
    EXPECT_EQ(file.read(0, samples), samples.size());
    EXPECT_TRUE(is_audible(samples));
}

TEST_F(ShippedSounds, EveryEffectPlaysAndCanBeHeard)
{
    check([] {
        for (int number = 0; number < sound_count; ++number) {
            // The sound is found by counting up from AirCombat, while the queue below is asked
            // with the bare count, so the two numberings have to agree.
            const Sound sound = Sound::AirCombat + number;
            // The loops started in earlier rounds would otherwise go on and use up the mixer,
            // which takes only five sounds.
            QXStopAllWaves();
            loop_sound(sound);
            EXPECT_TRUE(QXWaveQueued(number)) << sound_name(sound);
            // Compared by name and not by number, so any other sound that shares this name is
            // skipped as well. Its recordings are the three numbered files checked after the loop.
            if (sound_name(sound) != sound_name(Sound::Cheers))
                expect_wave(std::string(sound_name(sound)));
        }
        for (const char* cheers : {"CHEERS1", "CHEERS2", "CHEERS3"})
            expect_wave(cheers);
    });
}

TEST_F(ShippedSounds, TheDiscHasNinePiecesOfAMinuteOrMore)
{
    check([] {
        // The loop ends at the same constant, so this makes sure that no track on the disc is left
        // out of it.
        ASSERT_EQ(QXCountCDTracks(), MusicDisc::Standard);
        for (int track = MusicTrack::Funeral; track <= MusicDisc::Standard; ++track) {
            EXPECT_TRUE(QXPlayCDTrack(track)) << track;
            // Track 3, for instance, must be music/03.mid and last at least 60,000 ms, which is
            // one minute.
            EXPECT_GE(host::music_length_ms(native_path(fmt::format("music/{:02}.mid", track))), 60'000) << track;
        }
    });
}

// What expect_movie demands of a file. Some callers fill it by position, so the order of the
// fields matters.
struct MovieNeeds {
    // Leaving this out demands the standard size, whereas an explicit {} in its place empties it
    // and accepts any size.
    std::optional<Size> size = standard_movie_size;
    int last_frame = 1; ///< The highest that its screen asks for by number.
    /// What its screen draws it in; none for a movie that is shown in the colours of its first frame.
    std::vector<Rgb> colours = {};
    // False means only that sound is not required; a movie that has some still passes.
    bool sound = true;
};

std::vector<Rgb> colours_of(const CTable& palette, ColourRange range = all_picture_colours)
{
    return palette.GetRGB(range.first, range.count);
}

/// Decodes every frame, and answers their size.
Size expect_movie(std::string path, MovieNeeds needs)
{
    SCOPED_TRACE(path);
    host::MovieFile movie;
    if (!resolve_media_path(path) || movie.open(path, true) != host::MovieError::None) {
        // The ASSERT macros cannot be used in a function that returns a value, so the failure is
        // added by hand and an empty size returned.
        ADD_FAILURE() << "cannot be opened";
        return {};
    }
    // Without a demanded size the movie's own is compared with itself, which holds for any movie.
    EXPECT_EQ(movie.frame_size(), needs.size.value_or(movie.frame_size()));
    // Frames are numbered from 0, so a highest frame of 1 needs at least two frames.
    EXPECT_GT(movie.frame_count(), needs.last_frame);
    EXPECT_TRUE(!needs.sound || (movie.sound() && is_audible(movie.sound()->samples)));

    std::set<std::size_t> different_frames;
    for (int frame = 0; frame < movie.frame_count(); ++frame) {
        const auto picture = movie.decode(frame) ? movie.picture() : std::nullopt;
        if (!picture || !picture->colors) {
            ADD_FAILURE() << "frame " << frame << " is damaged, or has no palette";
            // Leaves only the loop, so the frames decoded so far are still checked for movement.
            break;
        }
        // True only at the first frame, as the list is filled here. Later frames are then held to
        // the first frame's colours, even if they bring a palette of their own.
        if (needs.colours.empty()) {
            const host::ColorTable own = host::default_movie_colors(picture);
            needs.colours.assign(&own[host::first_movie_color],
                                 &own[host::first_movie_color + host::movie_color_count]);
        }
        std::array<bool, palette_size> used{};
        std::size_t hash = 0;
        for (int y = 0; y < picture->bytes.height; ++y) {
            const ByteSpan row(picture->bytes.row(y), picture->bytes.width);
            // Multiplying before each row is added makes the order of the rows count, so a picture
            // that only moves up or down gets another hash. Overflow merely wraps, as the type is
            // unsigned.
            hash = hash * 31 + std::hash<std::string_view>{}(text_of(row));
            for (const std::uint8_t* pixel = row.data(); pixel != row.data() + row.size(); ++pixel)
                used.data()[*pixel] = true;
        }
        different_frames.insert(hash);
        for (int index = 0; index < palette_size; ++index) {
            // Only colours that some pixel uses matter. They are looked up by value anywhere in
            // the list, not at the same index, and must match exactly. The first one missing ends
            // the check, so a wrong palette does not give a failure for each colour and frame.
            if (used[index] && std::ranges::count(needs.colours, (*picture->colors)[index]) == 0) {
                ADD_FAILURE() << "the screen lacks colour " << index << " of frame " << frame;
                return movie.frame_size();
            }
        }
    }
    // The hashes cover pixel indices and not the palettes, so a movie that changes nothing but its
    // palette counts as still.
    EXPECT_GT(different_frames.size(), 1U) << "nothing moves";
    return movie.frame_size();
}

TEST_F(ShippedMovies, OpeningLaunchAndEndings)
{
    check([] {
        // Stays open to the end of the block, because the paintings below are loaded by number
        // while it is.
        const ResourceFile library("qor2art.dll");
        expect_movie("qor2\\video\\opening.avi", {});
        expect_movie("qor2\\video\\launch.avi", {});
        expect_movie("qor2\\video\\loser.avi", {.colours = colours_of(Painting(4000).colours)});
        expect_movie("qor2\\video\\winwin.avi",
                     {.last_frame = landfall_frame, .colours = colours_of(Painting(2000).colours)});
    });
}

TEST_F(ShippedMovies, Wonders)
{
    check([] {
        const ResourceFile library("wonder.dll");
        // Movie and picture share the number: wonder 3 is wonder03.avi, drawn in the colours of
        // picture 20003.
        for (int wonder = 0; wonder < wonder_count; ++wonder)
            expect_movie(fmt::format("qor2\\video\\wonder{:02}.avi", wonder),
                         {.colours = colours_of(Painting(20000 + wonder).colours)});
    });
}

TEST_F(ShippedMovies, HeraldsHaveEverySceneAndStandInsideTheRoom)
{
    check([] {
        ResourceFile library;
        ASSERT_TRUE(open_picture_library(library, leader_library));
        for (int tribe = 0; tribe < tribe_count; ++tribe) {
            const HeraldArt art = herald_art(tribe);
            CTable palette;
            palette.LoadResource(art.colours);
            std::vector<Rgb> colours = colours_of(palette, herald_colours);
            // The key colour is not taken from the herald's palette range, so it is added here;
            // otherwise every frame that uses it would fail.
            colours.push_back(host::movie_key_color);
            // Heralds may have any size, so the first field is emptied and the size that comes
            // back is tested against the room instead.
            const Size size = expect_movie(art.movie_path, {{}, art.last_frame, colours, false});
            EXPECT_TRUE(Rect::from_size(full_picture_size).contains(Rect::from_size(art.place, size))) << tribe;
        }
    });
}

/// The highest frame that a speech or an answer plays.
int last_council_frame(const std::string& base)
{
    // Goes through each advisor in each mood, because any of these speeches may hold the highest
    // frame. The same mood fills all five places of the list. Attitude has six moods, the others
    // seven.
    int last = 0;
    for (int advisor = 0; advisor < Advisor::Count; ++advisor) {
        for (int mood = 1; mood <= (advisor == Advisor::Attitude ? 6 : 7); ++mood) {
            for (const Speech& speech : read_conversation(base, advisor, {mood, mood, mood, mood, mood}))
                last = std::max(last, speech.last_frame);
        }
    }
    return last;
}

TEST_F(ShippedMovies, CouncilsFitTheirSeatsAndLastAsLongAsTheirSpeeches)
{
    check([] {
        constexpr Size seat{88, 120};
        // Gaps lie only between seats, so n advisors take n * 88 pixels plus n - 1 gaps, each two
        // pixels wider than the default border.
        const Size bench{Advisor::Count * seat.width + (Advisor::Count - 1) * (default_border_width + 2), seat.height};
        const std::vector<Rgb> colours = colours_of(art_palette());
        for (int era = 0; era < 3; ++era) {
            const std::string base = fmt::format("council{}", era);
            expect_movie("qor2\\video\\" + base + ".avi", {seat, last_council_frame(base), colours, false});
            // No speeches set the length here, so two frames are enough.
            expect_movie(fmt::format("qor2\\video\\anarchy{}.avi", era), {bench, 1, colours, false});
        }
    });
}

} // namespace
} // namespace qor::test
