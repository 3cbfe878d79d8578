/*
 * Reads whole files under a size limit and makes their upper-case names. A name is built in full
 * before `with_upper_case_name` splits off the folder, so an added extension is put in capitals
 * with the rest.
 */
#include "model/support/game_files.h"

#include "base/files.h"
#include "base/paths.h"
#include "base/strings.h"
#include "model/support/fatal_error.h"

#include <filesystem>
#include <fstream>

namespace qor {
namespace {

/// The folder keeps its spelling: on this system two folders can differ in case alone.
std::string with_upper_case_name(std::string_view path)
{
    const std::string_view name = file_name_of(path);
    return std::string(path.substr(0, path.size() - name.size())) + to_upper(name);
}

} // namespace

std::optional<std::string> open_game_file(std::string_view path, std::uintmax_t max_size)
{
    std::optional<std::string> contents = read_text_file(path, max_size);
    // A file refused for its size is noted as a failed open, like one that is missing.
    note_file_open(path, !contents);
    return contents;
}

bool file_exists(std::string_view path)
{
    // On some systems a stream can open on a folder, hence the first test.
    return is_file(path) && std::ifstream(native_path(path)).is_open();
}

long file_length(std::string_view path)
{
    std::error_code error;
    const auto length = std::filesystem::file_size(native_path(path), error);
    return error ? -1 : static_cast<long>(length);
}

std::string add_default_extension(std::string_view path, std::string_view extension)
{
    return extension_of(path).empty() ? change_extension(path, extension) : with_upper_case_name(path);
}

std::string change_extension(std::string_view path, std::string_view extension)
{
    // "Saves/game.old" with "txt" becomes "Saves/GAME.TXT".
    path.remove_suffix(extension_of(path).size());
    return with_upper_case_name(std::string(path) + '.' + std::string(extension));
}

} // namespace qor
