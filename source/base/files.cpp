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

/// Bytes of the target's name that its temporary name begins with: enough to tell whose it is, short enough that the
/// whole temporary name fits wherever the target's does.
constexpr std::size_t temporary_name_start = 24;
/// Temporary names taken by files of other runs before a write gives up.
constexpr int temporary_name_tries = 100;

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

/// A hidden name beside `target`, of its own for this process and call, and short enough that wherever `target`'s
/// name fits, it fits too. It never ends in an extension of the game's files, so no list of them shows it.
std::string temporary_name(const std::string& target)
{
    static unsigned calls = 0;
    const std::size_t folder_end = target.rfind('/') + 1; // 0 for a bare name
    std::string_view name = std::string_view(target).substr(folder_end);
    // Cut between characters: some file systems refuse a name that ends in part of one.
    std::size_t kept = std::min(name.size(), temporary_name_start);
    while (kept > 0 && kept < name.size() && (static_cast<unsigned char>(name[kept]) & 0xC0) == 0x80)
        --kept;
    name = name.substr(0, kept);
    return target.substr(0, folder_end) + "." + std::string(name) + "~" + std::to_string(::getpid()) + "-" +
           std::to_string(++calls);
}

/// Creates a file that nobody else has, beside `target`, and fills it to the disk; its name is left in `path`. On
/// failure nothing is left behind.
bool write_beside(const std::string& target, ByteSpan contents, std::string& path)
{
    int descriptor = -1;
    // Only a file from a run that was killed can hold a name that was meant to be new; it is not ours to remove.
    for (int attempt = 0; descriptor < 0 && attempt < temporary_name_tries; ++attempt) {
        path = temporary_name(target);
        descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0 && errno != EEXIST)
            return false;
    }
    if (descriptor < 0)
        return false;
    // A file the player has kept from others stays so. Should this fail, the file is as a new one would be.
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        static_cast<void>(::fchmod(descriptor, old.st_mode & 0777));
    const bool written = write_all(descriptor, contents) && ::fsync(descriptor) == 0;
    if (::close(descriptor) == 0 && written)
        return true;
    const int reason = errno;
    ::unlink(path.c_str());
    errno = reason;
    return false;
}

/// Makes a rename in the folder of `path` last through a power cut. A folder that cannot be flushed (some file
/// systems refuse to) is not a failure: the rename has happened and the file under the name is whole, while a failure
/// would tell the caller that the old file is still there. At worst a power cut brings the old, whole file back.
void flush_folder_of(const std::string& path)
{
    const std::size_t folder_end = path.rfind('/');
    const std::string folder =
        folder_end == std::string::npos ? "." : path.substr(0, std::max<std::size_t>(folder_end, 1));
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    static_cast<void>(::fsync(descriptor));
    ::close(descriptor);
}

/// A second, hidden name for the file at `target`, beside it; empty when there is no file or the file system has no
/// second names.
std::string second_name_of(const std::string& target)
{
    for (int attempt = 0; attempt < temporary_name_tries; ++attempt) {
        std::string name = temporary_name(target);
        if (::link(target.c_str(), name.c_str()) == 0)
            return name;
        if (errno != EEXIST)
            break;
    }
    return {};
}

/// The new contents take the name only once they are whole; `previous`, when given, then receives the old file.
bool replace(std::string_view path, ByteSpan contents, std::string_view previous)
{
    const std::string target = native_path(path);
    std::string beside;
    if (!write_beside(target, contents, beside))
        return false;
    if (!simulates_full_disk(target)) {
        // The old file first gets a second, hidden name, and keeps its own until the new file takes it: a failure or
        // a power cut in between leaves both earlier files. Where there are no second names it moves aside at once.
        // The newest file matters most: one that cannot move aside (or is not there yet) does not stop it.
        const std::string earlier = previous.empty() ? std::string() : native_path(previous);
        const std::string linked = previous.empty() ? std::string() : second_name_of(target);
        if (!earlier.empty() && linked.empty())
            static_cast<void>(::rename(target.c_str(), earlier.c_str()));
        if (::rename(beside.c_str(), target.c_str()) == 0) {
            if (!linked.empty()) {
                static_cast<void>(::rename(linked.c_str(), earlier.c_str()));
                ::unlink(linked.c_str()); // still there when that failed, or when both names were one file already
            }
            flush_folder_of(target);
            return true;
        }
        const int reason = errno;
        if (!linked.empty())
            ::unlink(linked.c_str());
        errno = reason;
    }
    const int reason = errno;
    ::unlink(beside.c_str());
    errno = reason;
    return false;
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
    Buffer& buffer = *contents;
    std::size_t done = 0;
    while (done < buffer.size()) {
        const std::size_t wanted = buffer.size() - done;
        const ssize_t got = ::read(descriptor, buffer.data() + done, wanted);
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
    return replace(path, contents, {});
}

bool replace_file_keeping_previous(std::string_view path, std::string_view previous, ByteSpan contents)
{
    return replace(path, contents, previous);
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
