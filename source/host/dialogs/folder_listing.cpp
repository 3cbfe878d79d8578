/*
 * Gathers the entries the file chooser shows for a folder, and turns typed names, filters and
 * extensions into full paths and patterns. Filter texts, pattern lists and extensions are all cut
 * up by parts_of(), each with its own separators, and matches() compares a name with one pattern.
 */
#include "host/dialogs/folder_listing.h"

#include "base/files.h"
#include "base/paths.h"
#include "base/strings.h"
#include "host/dialogs/file_chooser.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fnmatch.h>

namespace qor::host {
namespace {

/// Trimmed, and without the empty ones.
std::vector<std::string> parts_of(std::string_view text, std::string_view separators)
{
    std::vector<std::string> parts;
    while (!text.empty()) {
        const std::size_t length = std::min(text.find_first_of(separators), text.size());
        if (const std::string_view part = trimmed(text.substr(0, length)); !part.empty())
            parts.emplace_back(part);
        text.remove_prefix(std::min(length + 1, text.size()));
    }
    return parts;
}

bool matches(const std::string& name, const std::string& pattern)
{
    // To fnmatch() "*.*" requires a full stop and would miss README, so it is taken here to fit
    // every name. FNM_NOESCAPE makes a backslash an ordinary character.
    return pattern == "*.*" || fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD | FNM_NOESCAPE) == 0;
}

/// A library of resources is a folder on the disk, but to the player it is one of the program's own files.
bool is_resource_library(const std::string& name)
{
    return matches(name, "*.dll") || matches(name, "*.res");
}

} // namespace

std::vector<FileFilter> parse_file_filters(std::string_view text)
{
    using namespace std::string_view_literals;
    // The sv suffix keeps the leading NUL in the separators; as a C string the text would end
    // there and be empty.
    const std::vector<std::string> parts = parts_of(text, "\0|\n"sv);
    std::vector<FileFilter> filters;
    // Takes the parts in pairs. "Saves|*.sav|*.txt" gives "Saves" with "*.sav", then "*.txt" with
    // itself, as the index stops at the last part.
    for (std::size_t i = 0; i < parts.size(); i += 2)
        filters.push_back({parts[i], parts[std::min(i + 1, parts.size() - 1)]});
    return filters;
}

std::vector<FolderEntry> list_folder(const std::string& folder, std::string_view patterns)
{
    std::vector<FolderEntry> entries;
    if (folder != "/")
        entries.push_back({"..", EntryIcon::ParentFolder});
    for (std::string& name : list_folders(folder))
        if (!name.starts_with('.') && !is_resource_library(name))
            entries.push_back({std::move(name), EntryIcon::Folder});

    // The patterns apply to files and not to folders. If there are none, no file is listed.
    const std::vector<std::string> wanted = parts_of(patterns, ";");
    for (std::string& name : list_files(folder))
        if (!name.starts_with('.') &&
            std::any_of(wanted.begin(), wanted.end(), [&](const auto& pattern) { return matches(name, pattern); }))
            entries.push_back({std::move(name), EntryIcon::File});
    return entries;
}

bool is_pattern(std::string_view name)
{
    return name.find_first_of("*?") != std::string_view::npos;
}

std::string resolve_path(std::string_view folder, std::string_view name)
{
    const char* home = std::getenv("HOME");
    const bool from_home = home && (name == "~" || name.starts_with("~/"));
    const std::string joined = from_home ? home + std::string(name.substr(1)) : join_path(folder, name);
    // Works on the text alone, so the path need not exist. "/games/saves/.." becomes "/games/",
    // and the final slash then goes so that the same folder compares equal; the root keeps its
    // own.
    std::string path = std::filesystem::path(native_path(joined)).lexically_normal();
    if (path.size() > 1 && path.ends_with('/'))
        path.pop_back();
    return path;
}

std::string with_default_extension(const std::string& path, std::string_view extensions)
{
    // Splitting at these characters makes "sav", ".sav" and "*.sav" the same. With "sav;scn", the
    // name "game" becomes game.scn if that file exists and game.sav does not, and game.sav
    // otherwise.
    const std::vector<std::string> choices = parts_of(extensions, ";.*");
    if (choices.empty() || !extension_of(path).empty() || is_file(path))
        return path;
    const auto existing = std::find_if(choices.begin(), choices.end(),
                                       [&](const std::string& extension) { return is_file(path + '.' + extension); });
    return native_path(path + '.' + (existing != choices.end() ? *existing : choices.front()));
}

} // namespace qor::host
