/*
 * Reads a text file from a folder and cuts its contents into lines for a caller that keeps the
 * position.
 */
#include "model/text/text_source.h"

#include "base/paths.h"
#include "base/strings.h"
#include "model/support/game_files.h"
#include "model/text/text_reader.h"
#include "model/text/text_settings.h"

namespace qor {

std::optional<std::string> read_text_in_folder(std::string_view folder, std::string_view name)
{
    return open_game_file(join_path(folder, name));
}

std::optional<std::string> read_scenario_or_game_text(std::string_view name)
{
    std::optional<std::string> contents = read_text_in_folder(scenario_folder, name);
    // With no separate scenario folder, a second read would only repeat the first.
    if (!contents && scenario_folder != game_folder)
        contents = read_text_in_folder(game_folder, name);
    return contents;
}

std::string_view take_text_line(std::string_view contents, std::size_t& position)
{
    // The position may equal the length, which gives an empty line, but substr throws beyond it.
    const std::string_view rest = contents.substr(position);
    std::string_view line = rest.substr(0, max_text_line_length);
    line = line.substr(0, line.find('\n'));

    // A line of just the full length still owns its line end, which must not turn into an empty line.
    const std::string_view after = rest.substr(line.size());
    // The "\r\n" case arises only when the line was cut at the full length; otherwise the "\r" is
    // still part of the line.
    position += line.size() + (after.starts_with('\n') ? 1 : after.starts_with("\r\n") ? 2 : 0);
    // A zero character ends the text of the line, but the position has already passed the rest.
    return trimmed(line.substr(0, line.find('\0')));
}

} // namespace qor
