// The file chooser's view of the disk.
#pragma once

#include "host/dialogs/dialog_icons.h"

#include <string>
#include <string_view>
#include <vector>

namespace qor::host {

struct FolderEntry {
    std::string name; ///< As on the disk, in UTF-8.
    EntryIcon kind = EntryIcon::File;
};

/// The way up, the folders, then the files that match one of the patterns (separated by ";").
/// Hidden ones and resource libraries are left out.
std::vector<FolderEntry> list_folder(const std::string& folder, std::string_view patterns);

bool is_pattern(std::string_view name);

/// The full path, spelt as on the disk and without "." or "..", of a name taken from `folder`. "~" is the home folder.
std::string resolve_path(std::string_view folder, std::string_view name);

/// Adds an extension to a path that has none and is no file as it stands. Of several (separated by ";") the first
/// that names a file is taken, or else the very first.
std::string with_default_extension(const std::string& path, std::string_view extensions);

} // namespace qor::host
