/*
 * Opens, reads, writes and positions disk files through the one system handle that a `DiskFile`
 * holds. Opening or creating goes through `open_as`, which first closes what the object had open,
 * and the destructor closes the last one. Reading a line and finding a text work character by
 * character without a buffer, so the system's file position is the only position there is. Where
 * they read too far, they seek back.
 */
#include "qx/pc/disk_file.h"

#include "base/files.h"
#include "host/system/os_file.h"

#include <algorithm>
#include <limits>

namespace qor {
namespace {

// Both are negative, so neither can be mistaken for a byte, which `read_character` returns as 0 to
// 255.
constexpr int end_of_file = -1;
constexpr int read_failed = -2;

int read_character(const DiskFile& file)
{
    unsigned char c = 0;
    const auto count = host::read_from_file(file.file_handle, &c, 1);
    if (!count)
        return read_failed;
    return *count == 0 ? end_of_file : c;
}

bool is_line_end(int c)
{
    return c == '\r' || c == '\n';
}

// Reads one character past the run of line ends and steps back over it; at the end of the file
// there is none to step over. The whole run goes, so blank lines between texts vanish:
// "A\r\n\r\nB" reads as "A" and "B".
bool skip_line_ends(DiskFile& file)
{
    int c = read_character(file);
    while (is_line_end(c))
        c = read_character(file);
    return c == end_of_file || (c != read_failed && QXSeekFile(file, -1));
}

bool open_as(std::string_view name, DiskFile& file, host::FileAccess access)
{
    // The old file is closed even if the new one then fails to open.
    QXCloseFile(file);
    file.file_handle = host::open_file(name, access);
    file.writable = file.file_handle != 0 && access != host::FileAccess::Read;
    return file.file_handle != 0;
}

} // namespace

DiskFile::DiskFile(std::string_view name, FileMode mode)
{
    if (mode == FileMode::Open)
        QXOpenFile(name, *this);
    else
        QXCreateFile(name, *this);
}

DiskFile::~DiskFile()
{
    QXCloseFile(*this);
}

// The name is checked first, so when it is no existing file, `open_as` is not reached and a file
// already open in the object stays open.
bool QXOpenFile(std::string_view name, DiskFile& file)
{
    return is_file(name) &&
           (open_as(name, file, host::FileAccess::ReadWrite) || open_as(name, file, host::FileAccess::Read));
}

bool QXCreateFile(std::string_view name, DiskFile& file)
{
    return open_as(name, file, host::FileAccess::Create);
}

bool QXCloseFile(DiskFile& file)
{
    if (file.file_handle == 0)
        return false;
    // The system frees the number even when it reports a failure; a second try could close someone else's file.
    const bool closed = host::close_file(file.file_handle);
    file.file_handle = 0;
    file.writable = false;
    return closed;
}

bool QXReadFile(DiskFile& file, void* buffer, std::uint32_t count)
{
    return file.file_handle != 0 && host::read_from_file(file.file_handle, buffer, count).has_value();
}

bool QXWriteFile(DiskFile& file, const void* buffer, std::uint32_t count)
{
    return file.file_handle != 0 && file.writable && host::write_to_file(file.file_handle, buffer, count);
}

bool QXWriteLine(DiskFile& file, std::string_view text)
{
    return QXWriteFile(file, text.data(), static_cast<std::uint32_t>(text.size())) && QXWriteFile(file, "\r\n", 2);
}

// The end of the file is no failure: true with an empty line may mean that nothing is left. With
// limit 4, "ABCDEF\r\n" comes as "ABCD" and then "EF".
bool QXReadLine(DiskFile& file, std::string& line, int limit)
{
    line.clear();
    if (file.file_handle == 0)
        return false;
    while (static_cast<int>(line.size()) < limit) {
        const int c = read_character(file);
        if (c == read_failed)
            return false;
        if (c == end_of_file || c == '\0' || is_line_end(c))
            break;
        line += static_cast<char>(c);
    }
    return skip_line_ends(file);
}

bool QXFindInFile(DiskFile& file, std::string_view text)
{
    if (file.file_handle == 0 || text.empty())
        return false;
    // Holds the last characters read, at most as many as `text` has, so overlapping starts are not
    // missed: "AAB" is found in "AAAB".
    std::string last_read;
    for (int c = read_character(file); c >= 0; c = read_character(file)) {
        if (last_read.size() == text.size())
            last_read.erase(0, 1);
        last_read += static_cast<char>(c);
        if (last_read == text) {
            // Steps back to the first character of the match: "ABC" in "xxABC" is complete at
            // position 5, and the file is left at 2. To find the next match, a caller must first
            // move on, or it gets the same one again.
            QXSeekFile(file, -static_cast<std::int32_t>(text.size()));
            break;
        }
    }
    return true;
}

bool QXSeekFile(DiskFile& file, std::int32_t distance)
{
    return file.file_handle != 0 && host::seek_in_file(file.file_handle, distance, host::SeekFrom::Current);
}

bool QXSetFilePos(DiskFile& file, std::uint32_t offset)
{
    return file.file_handle != 0 && host::seek_in_file(file.file_handle, offset, host::SeekFrom::Start);
}

bool QXGetFilePos(DiskFile& file, std::uint32_t& position)
{
    if (file.file_handle == 0)
        return false;
    // Seeking by 0 moves nothing and yields the position. On failure `position` keeps its old
    // value.
    const auto found = host::seek_in_file(file.file_handle, 0, host::SeekFrom::Current);
    if (found)
        position = static_cast<std::uint32_t>(*found);
    return found.has_value();
}

std::uint32_t QXFileSize(DiskFile& file)
{
    if (file.file_handle == 0)
        return 0;
    const std::uint64_t size = host::size_of_file(file.file_handle).value_or(0);
    // Sizes beyond 32 bits are given as the largest 32-bit value instead of wrapping round to a
    // small one.
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(size, std::numeric_limits<std::uint32_t>::max()));
}

} // namespace qor
