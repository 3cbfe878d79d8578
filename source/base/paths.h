// Paths as the game writes them: either separator, any case, any length.
#pragma once

#include <string>
#include <string_view>

namespace qor {

constexpr bool is_path_separator(char c)
{
    return c == '/' || c == '\\';
}
constexpr bool is_absolute_path(std::string_view path)
{
    return !path.empty() && is_path_separator(path.front());
}

/// `name` alone when it is absolute or `folder` is empty.
std::string join_path(std::string_view folder, std::string_view name);

/// The last component.
std::string_view file_name_of(std::string_view path);

/// Everything before the last component, without the separator (the root keeps its own); empty for a bare name.
std::string_view folder_of(std::string_view path);

/// From the last full stop of the last component, such as ".SAV"; empty when it has none.
std::string_view extension_of(std::string_view path);

/// The path as this machine spells it. Each component takes the case of what exists on the disk, an exact match
/// winning; components that do not exist stay as given, so the result also serves for creating a file.
std::string native_path(std::string_view path);

/// Whether a relative name from outside stays below the folder that it is joined to.
bool stays_inside_folder(std::string_view name);

/// Whether both name the same existing file or folder.
bool same_path(std::string_view a, std::string_view b);

std::string current_folder();
bool set_current_folder(std::string_view folder);

} // namespace qor
