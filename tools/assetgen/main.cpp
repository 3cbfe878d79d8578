// assetgen makes the game's pictures and media from their sources in assets/. The build runs it once for each output.

#include "base/bytes.h"
#include "base/paths.h"
#include "movie/movie.h"
#include "picture/contact_sheet.h"
#include "picture/gif.h"
#include "picture/source.h"
#include "picture/xml.h"
#include "sound/recipe.h"
#include "support.h"

#include <algorithm>
#include <cstdio>

namespace qor::assetgen {
namespace {

void build_picture(Arguments arguments)
{
    Sources sources;
    // `sources` is passed to the code that reads the files, so the dependencies can be written
    // only after the picture is made.
    write_output(arguments[1], encode_gif(make_picture(arguments[0], sources)));
    if (arguments.size() > 2)
        sources.write_dependencies(arguments[2], arguments[1]);
}

/// The output's name says which of the source's recipes to follow.
void build_sound(Arguments arguments)
{
    Sources sources;
    // Folder and extension are cut off: "out/HORN.WAV" asks for the recipe "HORN". The name ends
    // at its first dot, or runs to its end if it has none.
    const std::string_view file = file_name_of(arguments[1]);
    write_output(arguments[1], encode_wave(make_sound(arguments[0], file.substr(0, file.find('.')), sources)));
    if (arguments.size() > 2)
        sources.write_dependencies(arguments[2], arguments[1]);
}

void build_movie(Arguments arguments)
{
    Sources sources;
    // `write_movie` takes the output's path because it has ffmpeg write the file, so there are no
    // bytes to hand to `write_output`.
    write_movie(arguments[0], arguments[1], sources);
    if (arguments.size() > 2)
        sources.write_dependencies(arguments[2], arguments[1]);
}

void preview_movie(Arguments arguments)
{
    Sources sources;
    // The output comes first here and the source last, unlike in the commands that the build runs.
    write_contact_sheet(arguments[0], sample_movie(arguments[2], parse_number(arguments[1]), sources), 1);
}

/// The entries that a movie may use, as a "CTAB" resource: the first, their number, and the colours.
void build_colour_table(Arguments arguments)
{
    Sources sources;
    const auto ends = parse_numbers(parse_xml(sources.read(arguments[0])).get("data-colours"), 2);
    // One sample is enough, and it is frame 0: a film settles its colouring before it renders
    // anything.
    const Palette palette = sample_movie(arguments[0], 1, sources).front().palette;
    ByteWriter table;
    // Both ends are included, hence the 1 added: "10 19" gives 10 and 10, followed by ten colours
    // of three values each.
    table(static_cast<std::int16_t>(ends[0]), static_cast<std::int16_t>(ends[1] - ends[0] + 1));
    for (int index = ends[0]; index <= ends[1]; ++index)
        table(palette[index].r, palette[index].g, palette[index].b);
    write_output(arguments[1], table.bytes());
    if (arguments.size() > 2)
        sources.write_dependencies(arguments[2], arguments[1]);
}

void preview_pictures(Arguments arguments)
{
    Sources sources;
    std::vector<Picture> pictures;
    for (const std::string& path : arguments.subspan(2))
        pictures.push_back(make_picture(path, sources));
    // A zoom below 1 is raised to 1.
    write_contact_sheet(arguments[0], pictures, std::max(parse_number(arguments[1]), 1));
}

void show_palette(Arguments arguments)
{
    for (int index = game_colours.first; index <= game_colours.last; ++index) {
        const Rgb colour = game_palette()[index];
        // Rows of eight are counted from the first game colour, not from index 0: if that were 10,
        // the first row would end at 17.
        const bool ends_line = (index - game_colours.first) % 8 == 7;
        fmt::print("{:3} #{:02x}{:02x}{:02x}{}", index, colour.r, colour.g, colour.b, ends_line ? "\n" : "  ");
    }
    if (!arguments.empty())
        write_contact_sheet(arguments[0], std::array{palette_chart()}, 2);
}

// `least_arguments` leaves out the command's own name. The functions read that many arguments
// without checking, so it must cover every index they use unconditionally.
struct Command {
    std::string_view name;
    std::string_view usage;
    std::size_t least_arguments;
    void (*run)(Arguments);
};

/// Commands that the build runs take SOURCE OUTPUT DEPFILE; see qor_asset() in CMakeLists.txt.
constexpr Command commands[] = {
    {"picture", "SOURCE.svg OUTPUT.GIF [DEPFILE]", 2, build_picture},
    {"sound", "SOURCE.sound NAME.WAV [DEPFILE]", 2, build_sound},
    {"movie", "SOURCE.svg OUTPUT.avi [DEPFILE]", 2, build_movie},
    {"stills", "OUTPUT.png COUNT SOURCE.svg", 3, preview_movie},
    {"colours", "MOVIE.svg OUTPUT [DEPFILE]", 2, build_colour_table},
    {"preview", "OUTPUT.png ZOOM SOURCE.svg...", 3, preview_pictures},
    {"palette", "[OUTPUT.png]", 0, show_palette},
};

// Returns 0 when a command succeeds, 1 when it throws, and 2 with the usage of all commands when
// none fits, which includes a known name with too few arguments.
int run(Arguments words)
{
    for (const Command& command : commands) {
        // `words` still includes the name, so "picture" needs at least three. The size is tested
        // first: with no words at all, 0 <= 0 skips every command and `words[0]` is never read.
        if (words.size() <= command.least_arguments || words[0] != command.name)
            continue;
        try {
            command.run(words.subspan(1));
            return 0;
        } catch (const std::exception& error) {
            fmt::print(stderr, "assetgen {} {}: {}\n", command.name, words.size() > 1 ? words[1] : "", error.what());
            return 1;
        }
    }
    for (const Command& command : commands)
        fmt::print(stderr, "usage: assetgen {} {}\n", command.name, command.usage);
    return 2;
}

} // namespace
} // namespace qor::assetgen

int main(int argc, char** argv)
{
    // The temporary vector lives until `run` returns, so views of its words stay valid throughout
    // the command.
    return qor::assetgen::run(std::vector<std::string>(argv + 1, argv + argc));
}
