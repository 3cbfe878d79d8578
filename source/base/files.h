// Whole-file operations. Every path is looked up as `native_path` does.
#pragma once

#include "base/bytes.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

bool is_file(std::string_view path);
bool is_folder(std::string_view path);

inline constexpr std::uintmax_t no_size_limit = std::numeric_limits<std::uintmax_t>::max();

/// The whole file, or nothing: a file longer than `max_size` bytes is refused before anything is read or allocated
/// (`errno` EFBIG), and one whose contents find no memory is refused as well (ENOMEM). Either way the caller goes on
/// as for a missing file, so that no file on disk can end the program by its size.
std::optional<Bytes> read_file(std::string_view path, std::uintmax_t max_size = no_size_limit);
std::optional<std::string> read_text_file(std::string_view path, std::uintmax_t max_size = no_size_limit);

/// Writes beside the file under a hidden name of its own, flushes and renames: whatever goes wrong, the file holds
/// either all of its old contents or all of the new, and writers that race for one name never mix their files or
/// touch each other's; the last rename wins. The file keeps its permissions. Everything that replaces a player's file
/// goes through here. A failure's reason is in `errno`.
[[nodiscard]] bool replace_file(std::string_view path, ByteSpan contents);
[[nodiscard]] bool replace_file(std::string_view path, std::string_view text);

/// The same, and once the new contents have taken the name, the old file (when there is one) takes the name
/// `previous`, replacing what was there. A write that fails leaves both files as they were; where the file system can
/// give a file a second name (a hard link), so do a rename that fails and a power cut.
[[nodiscard]] bool replace_file_keeping_previous(std::string_view path, std::string_view previous, ByteSpan contents);

/// Replaces `to` when it exists.
bool rename_file(std::string_view from, std::string_view to);
bool remove_file(std::string_view path);

/// Makes the missing folders above it too; true when it exists afterwards.
bool make_folder(std::string_view path);

/// Leaves a folder that holds anything.
bool remove_empty_folder(std::string_view path);

/// Bare names, sorted without regard to case. An `extension` such as ".ALT" matches in any case.
std::vector<std::string> list_files(std::string_view folder, std::string_view extension = {});
std::vector<std::string> list_folders(std::string_view folder);

/// Lets tests stand in for a full disk: while set, `replace_file` and `replace_file_keeping_previous` fail after
/// writing, before any file is renamed, whenever it answers true.
void simulate_write_failures(std::function<bool(std::string_view path)> fails);

} // namespace qor
