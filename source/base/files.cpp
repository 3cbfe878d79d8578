#include "base/files.h"

#include "base/paths.h"
#include "base/strings.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace qor {
namespace {

namespace fs = std::filesystem;

std::function<bool(std::string_view)> simulated_failure;

bool simulates_full_disk(std::string_view path)
{
    if (!simulated_failure || !simulated_failure(path))
        return false;
    errno = ENOSPC;
    return true;
}

bool write_all(int descriptor, ByteSpan contents)
{
    while (!contents.empty()) {
        const ssize_t written = ::write(descriptor, contents.data(), contents.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        contents = contents.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

bool write_new_file(const std::string& path, ByteSpan contents)
{
    ::unlink(path.c_str()); // left over from a run that was killed
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return false;
    const bool written = write_all(descriptor, contents) && ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && written;
}

/// Sized from the open file itself, so that what is measured is what is read. The contents are read straight into
/// the buffer that is handed back: a file costs its own size in memory, once.
template <typename Buffer>
std::optional<Buffer> read_whole(std::string_view path, std::uintmax_t max_size)
{
    // Not blocking keeps a named pipe from holding up the game; it changes nothing for a plain file.
    const int descriptor = ::open(native_path(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
        return std::nullopt;
    const auto close_it = [descriptor](std::optional<Buffer> result) {
        const int reason = errno;
        ::close(descriptor);
        errno = reason;
        return result;
    };

    struct stat status {};
    if (::fstat(descriptor, &status) != 0)
        return close_it(std::nullopt);
    if (!S_ISREG(status.st_mode)) {
        errno = EISDIR;
        return close_it(std::nullopt);
    }
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (size > max_size || size > Buffer().max_size()) {
        errno = EFBIG;
        return close_it(std::nullopt);
    }

    std::optional<Buffer> contents;
    try {
        contents.emplace(static_cast<std::size_t>(size), typename Buffer::value_type{});
    } catch (const std::bad_alloc&) {
        errno = ENOMEM;
        return close_it(std::nullopt);
    }
    std::size_t done = 0;
    while (done < contents->size()) {
        const ssize_t got = ::read(descriptor, contents->data() + done, contents->size() - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) // a file that shrank while it was read is as good as unreadable
            return close_it(std::nullopt);
        done += static_cast<std::size_t>(got);
    }
    return close_it(std::move(contents));
}

std::vector<std::string> list_entries(std::string_view folder, fs::file_type type, std::string_view extension)
{
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(native_path(folder), error), end; !error && entry != end;
         entry.increment(error)) {
        std::string name = entry->path().filename();
        std::error_code unreadable;
        if (entry->status(unreadable).type() == type && ends_with_ignoring_case(name, extension))
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    std::stable_sort(names.begin(), names.end(), less_ignoring_case);
    return names;
}

} // namespace

bool is_file(std::string_view path)
{
    std::error_code error;
    return fs::is_regular_file(native_path(path), error);
}

bool is_folder(std::string_view path)
{
    std::error_code error;
    return fs::is_directory(native_path(path), error);
}

std::optional<Bytes> read_file(std::string_view path, std::uintmax_t max_size)
{
    return read_whole<Bytes>(path, max_size);
}

std::optional<std::string> read_text_file(std::string_view path, std::uintmax_t max_size)
{
    return read_whole<std::string>(path, max_size);
}

bool replace_file(std::string_view path, ByteSpan contents)
{
    const std::string target = native_path(path);
    const std::string beside = target + ".part";
    const bool written = write_new_file(beside, contents) && !simulates_full_disk(target);
    if (written && ::rename(beside.c_str(), target.c_str()) == 0)
        return true;
    const int reason = errno;
    ::unlink(beside.c_str());
    errno = reason;
    return false;
}

bool replace_file(std::string_view path, std::string_view text)
{
    return replace_file(path, bytes_of(text));
}

bool rename_file(std::string_view from, std::string_view to)
{
    return ::rename(native_path(from).c_str(), native_path(to).c_str()) == 0;
}

bool remove_file(std::string_view path)
{
    return ::unlink(native_path(path).c_str()) == 0;
}

bool make_folder(std::string_view path)
{
    std::error_code error;
    fs::create_directories(native_path(path), error);
    return is_folder(path);
}

bool remove_empty_folder(std::string_view path)
{
    return ::rmdir(native_path(path).c_str()) == 0;
}

std::vector<std::string> list_files(std::string_view folder, std::string_view extension)
{
    return list_entries(folder, fs::file_type::regular, extension);
}

std::vector<std::string> list_folders(std::string_view folder)
{
    return list_entries(folder, fs::file_type::directory, {});
}

void simulate_write_failures(std::function<bool(std::string_view path)> fails)
{
    simulated_failure = std::move(fails);
}

} // namespace qor
