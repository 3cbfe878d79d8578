// The library's file object. Names take either separator and are looked up case-blind. No operation raises the fatal
// box: the caller decides what a missing or short file means.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qor {

/// Any value other than `Open` creates the file.
enum class FileMode { Create = 0, Open = 1 };

struct DiskFile {
    DiskFile() = default;
    /// Test `file_handle` to learn whether it worked.
    DiskFile(std::string_view name, FileMode mode);
    DiskFile(const DiskFile&) = delete;
    DiskFile& operator=(const DiskFile&) = delete;
    ~DiskFile();

    bool writable = false;
    int file_handle = 0; ///< 0 when no file is open.
};

/// Opens an existing file for reading and writing, or failing that for reading only.
bool QXOpenFile(std::string_view name, DiskFile& file);

/// An existing file is truncated.
bool QXCreateFile(std::string_view name, DiskFile& file);

bool QXCloseFile(DiskFile& file);

/// A short read at the end of the file counts as success: check sizes with `QXFileSize`.
bool QXReadFile(DiskFile& file, void* buffer, std::uint32_t count);

bool QXWriteFile(DiskFile& file, const void* buffer, std::uint32_t count);

/// Ends the line with CR LF.
bool QXWriteLine(DiskFile& file, std::string_view text);

/// Reads up to a line end, a NUL or `limit` characters, and skips the line ends that follow. The rest of an overlong
/// line comes with the next read.
bool QXReadLine(DiskFile& file, std::string& line, int limit);

/// Leaves the position at the next match, or at the end of the file when there is none; the result does not tell which.
bool QXFindInFile(DiskFile& file, std::string_view text);

/// Moves from the current position.
bool QXSeekFile(DiskFile& file, std::int32_t distance);

bool QXSetFilePos(DiskFile& file, std::uint32_t offset);
bool QXGetFilePos(DiskFile& file, std::uint32_t& position);

/// 0 when no file is open.
std::uint32_t QXFileSize(DiskFile& file);

} // namespace qor
