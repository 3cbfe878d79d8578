/*
 * Reads text recipes into a book and mixes the one asked for. The file and its includes are read
 * first, so a recipe may use one that is written further down. Each line below a heading is a
 * layer: add_layer() repeats it, and played() turns it into a voice, a tune or another recipe,
 * which recurses through mixed(). Settings are removed as they are used, and whatever a layer has
 * left over is an error.
 */
#include "sound/recipe.h"

#include <cmath>
#include <map>
#include <sstream>

namespace qor::assetgen {
namespace {

/// A line of a recipe: its plain words, and its `name=value` settings.
struct Line {
    std::vector<std::string> words;
    std::map<std::string, double> settings;

    /// Removes the setting, so that any left over are known to be misspelt.
    double take(const std::string& name, double otherwise)
    {
        const auto setting = settings.extract(name);
        return setting ? setting.mapped() : otherwise;
    }
};

Line parse_line(const std::string& text)
{
    Line line;
    std::istringstream words(text.substr(0, text.find(';')));
    for (std::string word; words >> word;) {
        // A lone equals sign stays a word, which is how read() recognises a heading. A setting
        // given twice keeps the last value.
        if (const std::size_t equals = word.find('='); equals != std::string::npos && equals > 0)
            line.settings[word.substr(0, equals)] = std::stod(word.substr(equals + 1));
        else
            line.words.push_back(word);
    }
    return line;
}

/// Such as "A4", "F#3" or "Bb2".
double pitch_of(const std::string& note)
{
    // The position in the string is the number of semitones above C. F#3 gives 5 + 1 - 9 - 12 =
    // -15, which is about 185 Hz.
    const std::size_t step = std::string_view("C.D.EF.G.A.B").find(note.at(0));
    if (step == std::string_view::npos)
        fail("no note called {}", note);
    const int accidental = note.at(1) == '#' ? 1 : note.at(1) == 'b' ? -1 : 0;
    const int above_a4 = static_cast<int>(step) + accidental - 9 + 12 * (note.back() - '4');
    return 440 * std::pow(2, above_a4 / 12.0);
}

Voice take_voice(Wave wave, Line& line, double pitch)
{
    Voice voice{.wave = wave};
    voice.hz = line.take("hz", voice.hz) * pitch;
    voice.to = line.take("to", voice.to) * pitch;
    voice.attack = line.take("attack", voice.attack);
    voice.decay = line.take("decay", voice.decay);
    // Attack and decay must be taken before this, as they set the default length. Attack 0.01 and
    // decay 0.2 give 1.01 seconds, when under 1% of the level is left.
    voice.length = line.take("length", voice.decay > 0 ? voice.attack + 5 * voice.decay : voice.length);
    voice.release = line.take("release", voice.release);
    voice.bright = line.take("bright", voice.bright);
    voice.narrow = line.take("narrow", voice.narrow);
    voice.vibrato = line.take("vibrato", voice.vibrato);
    voice.throb = line.take("throb", voice.throb);
    return voice;
}

class RecipeBook {
public:
    void read(const std::string& path, Sources& sources)
    {
        std::istringstream text(sources.read(path));
        // Local to each call, so after an include the lines go on filling the recipe of the
        // including file. Map entries do not move, so the pointer survives new recipes.
        std::vector<Line>* recipe = nullptr;
        for (std::string row; std::getline(text, row);) {
            const Line line = parse_line(row);
            if (line.words.empty())
                continue;
            if (line.words[0] == "include")
                read(path_beside(path, line.words.at(1)), sources);
            else if (line.words[0] == "=")
                (recipe = &recipes_[line.words.at(1)])->push_back(line);
            else if (recipe != nullptr)
                recipe->push_back(line);
        }
    }

    Samples finished(const std::string& name)
    {
        Samples mix = mixed(name, 1);
        Line heading = recipes_[name].front();
        // Echoes come before the loop so that their tail folds into its start, and the level comes
        // last because both change the loudness.
        if (const double room = heading.take("room", 0); room > 0)
            add_room(mix, room);
        const double loop = heading.take("loop", 0);
        if (loop > 0)
            close_loop(mix, loop);
        set_level(mix, heading.take("level", 1), loop > 0);
        return mix;
    }

private:
    Samples mixed(const std::string& name, double pitch)
    {
        const auto recipe = recipes_.find(name);
        if (recipe == recipes_.end())
            fail("no sound called {}", name);
        Samples mix;
        // Row 0 is the heading, so a recipe's room, loop and level do not count when it is a layer
        // of another.
        for (std::size_t row = 1; row < recipe->second.size(); ++row)
            add_layer(mix, recipe->second[row], pitch);
        return mix;
    }

    void add_layer(Samples& mix, Line line, double pitch)
    {
        const double start = std::stod(line.words.at(0));
        const double gain = line.take("gain", 1);
        const int times = static_cast<int>(line.take("times", 1));
        const double every = line.take("every", 0);
        const double scatter = line.take("scatter", 0);
        pitch *= line.take("pitch", 1);
        for (int i = 0; i < times; ++i) {
            // With every=0.5 and scatter=0.2, the third repeat comes between 0.9 and 1.1 seconds
            // after the start.
            const double late = every * (i + scatter * dice_.roll());
            const double detune = 1 + 0.25 * scatter * dice_.roll();
            const double weaker = 1 - 0.5 * scatter * std::abs(dice_.roll());
            mix_into(mix, played(line, pitch * detune), start + late, gain * weaker);
        }
    }

    // The line is a copy because taking its settings empties it, and the next repeat needs them
    // again.
    Samples played(Line line, double pitch)
    {
        static const std::map<std::string, Wave> waves{
            {"sine", Wave::Sine}, {"saw", Wave::Saw}, {"square", Wave::Square}, {"noise", Wave::Noise}};
        const std::string& what = line.words.at(1);
        const auto wave = waves.find(what);
        // Wave names win over recipes. Further words make it a tune, with the instrument in place
        // of the recipe name.
        Samples samples = wave != waves.end()     ? render_voice(take_voice(wave->second, line, pitch), dice_)
                          : line.words.size() > 2 ? tune(line, pitch)
                                                  : mixed(what, pitch);
        if (!line.settings.empty())
            fail("{} has no setting {}", what, line.settings.begin()->first);
        return samples;
    }

    Samples tune(Line& line, double pitch)
    {
        const double beat = line.take("beat", 0.15);
        Samples mix;
        double time = 0;
        for (std::size_t word = 2; word < line.words.size(); ++word) {
            const std::string& entry = line.words[word];
            const std::size_t colon = entry.find(':');
            const double length = beat * (colon == std::string::npos ? 1 : std::stod(entry.substr(colon + 1)));
            std::istringstream chord(entry.substr(0, colon));
            // An entry A4+C#5:2 sounds two notes for two beats; a dash sounds none, yet the time
            // still advances.
            for (std::string note; std::getline(chord, note, '+') && note != "-";)
                mix_into(mix, render_note(line.words[1], pitch * pitch_of(note), length, dice_), time, 1);
            time += length;
        }
        return mix;
    }

    std::map<std::string, std::vector<Line>> recipes_; ///< each begins with its heading
    Dice dice_;
};

} // namespace

Samples make_sound(const std::string& path, std::string_view name, Sources& sources)
{
    RecipeBook book;
    book.read(path, sources);
    return book.finished(std::string(name));
}

} // namespace qor::assetgen
