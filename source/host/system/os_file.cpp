/*
 * Gives POSIX file descriptors out as numbers that start at 1, which leaves 0 free to mean
 * failure. A number from open_file() serves the other functions, which turn it back with
 * descriptor_of() at each system call. No list of open files is kept, so whoever opened a file
 * must hand its number to close_file().
 */
#include "host/system/os_file.h"

#include "base/paths.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qor::host {
namespace {

/// Descriptor 0 is a valid one, so the numbers handed out are one higher.
int descriptor_of(int file)
{
    return file - 1;
}

int open_flags(FileAccess access)
{
    // Without O_NONBLOCK, a pipe that bears a file's name would hold the program in open().
    constexpr int common = O_CLOEXEC | O_NONBLOCK;
    if (access == FileAccess::Read)
        return common | O_RDONLY;
    // Only Create makes a missing file; ReadWrite fails on one.
    return common | O_RDWR | (access == FileAccess::Create ? O_CREAT | O_TRUNC : 0);
}

} // namespace

int open_file(std::string_view path, FileAccess access)
{
    constexpr mode_t anyone_may_read_and_write = 0666;
    const int descriptor = open(native_path(path).c_str(), open_flags(access), anyone_may_read_and_write);
    if (descriptor < 0)
        return 0;
    struct stat status = {};
    // Checking the descriptor rather than the path judges the very thing that was opened. A folder
    // can be opened for reading, and is turned away here.
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(descriptor);
        return 0;
    }
    return descriptor + 1;
}

bool close_file(int file)
{
    return close(descriptor_of(file)) == 0;
}

std::optional<std::size_t> read_from_file(int file, void* buffer, std::size_t count)
{
    std::size_t done = 0;
    while (done < count) {
        // One call may bring less than was asked: of 10 bytes, 6 may come first, and the next call
        // then asks for 4 at buffer + 6.
        const ssize_t step = read(descriptor_of(file), static_cast<char*>(buffer) + done, count - done);
        if (step == 0)
            break;
        if (step > 0)
            done += static_cast<std::size_t>(step);
        else if (errno != EINTR)
            return std::nullopt;
    }
    return done;
}

bool write_to_file(int file, const void* buffer, std::size_t count)
{
    std::size_t done = 0;
    while (done < count) {
        const ssize_t step = write(descriptor_of(file), static_cast<const char*>(buffer) + done, count - done);
        if (step > 0)
            done += static_cast<std::size_t>(step);
        else if (step == 0 || errno != EINTR)
            return false;
    }
    return true;
}

std::optional<std::uint64_t> seek_in_file(int file, std::int64_t offset, SeekFrom from)
{
    const off_t position = lseek(descriptor_of(file), offset, from == SeekFrom::Start ? SEEK_SET : SEEK_CUR);
    if (position < 0)
        return std::nullopt;
    return static_cast<std::uint64_t>(position);
}

std::optional<std::uint64_t> size_of_file(int file)
{
    struct stat status = {};
    if (fstat(descriptor_of(file), &status) != 0)
        return std::nullopt;
    return static_cast<std::uint64_t>(status.st_size);
}

} // namespace qor::host
