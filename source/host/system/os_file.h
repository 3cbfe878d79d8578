// Open files by number, for code that reads and writes piecemeal. Paths are looked up as `native_path` does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace qor::host {

enum class FileAccess { Read, ReadWrite, Create };
enum class SeekFrom { Start, Current };

/// The file's number, or 0 when it cannot be opened or is no ordinary file. `Create` truncates.
int open_file(std::string_view path, FileAccess access);

bool close_file(int file);

/// The bytes read, which are fewer than `count` only at the end of the file; nothing after an error.
std::optional<std::size_t> read_from_file(int file, void* buffer, std::size_t count);

/// True only when everything was written.
bool write_to_file(int file, const void* buffer, std::size_t count);

/// The new position.
std::optional<std::uint64_t> seek_in_file(int file, std::int64_t offset, SeekFrom from);

std::optional<std::uint64_t> size_of_file(int file);

} // namespace qor::host
