// The dialog for opening and saving files. It never changes the current folder, accepts only folders that exist and
// asks before it lets a file be overwritten.
#pragma once

#include "host/handle.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qor::host {

struct FileFilter {
    std::string description; ///< "Saved games (*.sav)"
    std::string patterns;    ///< "*.sav;*.scn", in any case
};

/// Reads descriptions and patterns that alternate, each ended by a NUL, a "|" or a line break.
/// A text of one part is a pattern that describes itself.
std::vector<FileFilter> parse_file_filters(std::string_view text);

struct FileChooserSpec {
    std::string title = {};
    /// The name offered, or a pattern to list. With a folder in front, the dialog starts there.
    std::string name = {};
    std::string folder = {};              ///< Where to start otherwise; empty for the current folder.
    std::vector<FileFilter> filters = {}; ///< The first is in force at the start; none lists every file.
    std::string default_extension = {};   ///< For a name typed without one; with or without its full stop.
    bool save = false;
    bool must_exist = false; ///< Only for opening.
    WindowId owner = {};
};

/// The chosen file's full path; nothing when the player cancels.
std::optional<std::string> choose_file(const FileChooserSpec& wanted);

} // namespace qor::host
