/*
 * Draws a movie from a picture source whose numbers change with the frame, and has ffmpeg pack it.
 * `Film` sets a filter on the shared sources that fills in the keyframes for its current frame, so
 * composing the same picture again after moving `frame_` gives another drawing. The colouring is
 * chosen once, in the constructor, and applied to every frame. `write_movie` collects all frames
 * and the sound in files beside the output for ffmpeg to read, while `sample_movie` renders only a
 * few stills.
 */
#include "movie/movie.h"

#include "base/files.h"
#include "movie/keyframes.h"
#include "picture/source.h"
#include "picture/xml.h"
#include "sound/recipe.h"

#include <algorithm>
#include <set>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qor::assetgen {
namespace {

constexpr int frames_fitted = 6;
constexpr Rgb key_colour{255, 0, 255};

// The filter captures `this`, so a film cannot be copied and clears the filter when it ends.
// `Sources` has one filter, so only one film at a time may use it.
class Film {
public:
    Film(std::string path, Sources& sources)
        : path_(std::move(path)), sources_(sources), root_(parse_xml(sources.read(path_)))
    {
        sources_.filter = [this](std::string_view text) {
            if (text.find('[') != std::string_view::npos)
                texts_.emplace(text);
            return at_frame(text, frame_);
        };
        std::vector<Canvas> samples;
        for (int i = 0; i < (root_.get("data-palette") == "own" ? frames_fitted : 0); ++i) {
            // Takes the middle of each of six equal parts: a movie of 120 frames is sampled at 10,
            // 30, 50, 70, 90 and 110.
            frame_ = (2 * i + 1) * length() / (2 * frames_fitted);
            samples.push_back(compose_picture(path_, sources_));
        }
        frame_ = 0; // A borrowed palette is that of the still picture, whose moving parts are at rest.
        colouring_ = choose_colouring(path_, sources_, samples);

        // The game takes at most 236 different colours from a movie, so the unused entries must not count.
        const Rgb filler = colouring_.palette[colouring_.range.first];
        for (int index = 0; index < std::ssize(colouring_.palette); ++index) {
            if (!colouring_.range.contains(index))
                colouring_.palette[index] = filler;
        }
    }

    ~Film() { sources_.filter = {}; }
    Film(const Film&) = delete;
    Film& operator=(const Film&) = delete;

    int length() const { return parse_number(root_.get("data-frames")); }
    int rate() const { return parse_number(root_.get("data-rate", "15")); }
    std::string size() const { return root_.get("width") + "x" + root_.get("height"); }

    Picture render(int frame)
    {
        frame_ = drawing_of(frame);
        Picture picture = colouring_.apply(compose_picture(path_, sources_));
        // The key colour is put in only when a pixel needs it, as it would otherwise add a colour
        // to the palette for nothing.
        if (const auto pixels = picture.indices.pixels();
            std::find(pixels.begin(), pixels.end(), Index::Transparent) != pixels.end())
            picture.palette[Index::Transparent] = key_colour;
        return picture;
    }

    bool repeats_previous(int frame) const
    {
        // Compares the filled-in texts instead of drawing both frames. If no text has brackets,
        // every frame after the first repeats. With a hold of 3, frames 6, 7 and 8 all use drawing
        // 6, so 7 and 8 repeat.
        return frame > 0 && std::all_of(texts_.begin(), texts_.end(), [&](const std::string& text) {
                   return at_frame(text, drawing_of(frame)) == at_frame(text, drawing_of(frame - 1));
               });
    }

    /// Empty for a silent movie.
    Samples sound_track()
    {
        const std::vector<std::string> recipe = words_of(root_.get("data-sound"));
        if (recipe.empty())
            return {};
        // The attribute holds a file, relative to the movie's source, and the name of a recipe in
        // it; `at` throws if the name is absent.
        Samples sound = make_sound(path_beside(path_, recipe[0]), recipe.at(1), sources_);
        // Cuts or lengthens the sound to the length of the picture: 150 frames at 15 a second make
        // ten seconds. Multiplying before dividing keeps fractions of a second.
        sound.resize(static_cast<std::size_t>(length()) * sample_rate / rate());
        return sound;
    }

private:
    /// The first of the frames that show the same drawing as this one.
    int drawing_of(int frame) const { return frame - frame % std::max(parse_number(root_.get("data-hold", "1")), 1); }

    std::string path_;
    Sources& sources_;
    Element root_;
    int frame_ = 0;
    std::set<std::string> texts_; ///< the files that may hold keyframes
    Colouring colouring_{};
};

/// As ffmpeg's raw "pal8": the indices, then the palette.
Bytes raw_frame(const Picture& picture)
{
    Bytes frame(picture.indices.pixels().begin(), picture.indices.pixels().end());
    for (const Rgb colour : picture.palette)
        frame.insert(frame.end(), {colour.b, colour.g, colour.r, 255});
    return frame;
}

bool run_program(std::vector<std::string> words)
{
    std::vector<char*> arguments;
    // `posix_spawnp` wants writable strings ending in a null pointer. The pointers lead into
    // `words`, which must not change until the program has started.
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    return posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

} // namespace

void write_movie(const std::string& path, const std::string& output, Sources& sources)
{
    Film film(path, sources);
    Bytes frames;
    Bytes frame;
    for (int number = 0; number < film.length(); ++number) {
        // A repeated frame skips the drawing, but the bytes left in `frame` are still added, since
        // raw video needs every frame in full.
        if (!film.repeats_previous(number))
            frame = raw_frame(film.render(number));
        frames.insert(frames.end(), frame.begin(), frame.end());
    }

    const std::string frames_file = output + ".frames";
    const std::string sound_file = output + ".sound";
    std::vector<std::string> command;
    // Splits at blanks, so paths are pushed separately to stay whole.
    const auto add = [&](std::string_view words) { std::ranges::copy(words_of(words), std::back_inserter(command)); };

    write_output(frames_file, frames);
    add(fmt::format("ffmpeg -nostdin -y -v error -f rawvideo -pix_fmt pal8 -s {} -r {} -i", film.size(), film.rate()));
    command.push_back(frames_file);
    if (const Samples sound = film.sound_track(); !sound.empty()) {
        write_output(sound_file, encode_wave(sound));
        add("-f wav -i");
        command.push_back(sound_file);
    }
    add("-c:v zmbv -me_range 1 -keyint_min 60 -compression_level 6 -c:a pcm_u8 -bitexact -f avi");
    command.push_back(output);

    const bool packed = run_program(command);
    // Removed before the result is checked, so a failed run does not leave them behind.
    remove_file(frames_file);
    remove_file(sound_file);
    if (!packed)
        fail("ffmpeg could not write {}", output);
}

std::vector<Picture> sample_movie(const std::string& path, int count, Sources& sources)
{
    Film film(path, sources);
    std::vector<Picture> stills;
    for (int i = 0; i < count; ++i)
        stills.push_back(film.render(i * (film.length() - 1) / std::max(count - 1, 1)));
    return stills;
}

} // namespace qor::assetgen
