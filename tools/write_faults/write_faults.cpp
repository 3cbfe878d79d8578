// Preloaded with LD_PRELOAD, makes the files under one folder fail as a full or broken disk would, so that the code
// which replaces a file can be watched at every point where it can go wrong. Only files under the folder are touched;
// everything else passes straight through. It is steered by the environment:
//
//   WRITE_FAULTS_DIR       the folder (absolute). Without it nothing is changed.
//   WRITE_FAULTS_FAIL      what fails: write, open, fsync, close or rename. Without it only the pacing below applies.
//   WRITE_FAULTS_AT        for write: the disk is full from this byte offset of the file on. The write that would cross
//                          it writes up to it and returns that short count; every later write there fails with ENOSPC.
//   WRITE_FAULTS_NTH       which call fails, counting from 1 (default 1): of writes when WRITE_FAULTS_AT is not set,
//                          of opens for writing, of fsync and fdatasync, of closes, or of renames or links onto the
//                          folder.
//   WRITE_FAULTS_ERRNO     the error of the failed call, by name (ENOSPC, EIO, EACCES, EROFS, EDQUOT, EPERM, EXDEV,
//                          EINTR, EMFILE) or number. Defaults: ENOSPC for write and open, EIO for the others.
//   WRITE_FAULTS_CHUNK     at most this many bytes go out in one write call; the rest is left to the caller's loop.
//   WRITE_FAULTS_DELAY_US  a pause before every write call there, in microseconds: a slow disk, to be killed during.
//   WRITE_FAULTS_ANNOUNCE  when 1, a line "write_faults: opened PATH" on the error stream before each open for writing.
//
// A failure that was injected is told on the error stream as "write_faults: failed CALL ...", so that a script can tell
// a fault that was reached from one whose offset lies beyond the end of the file. A failed close closes the
// descriptor all the same, as the system does. Relative paths are taken from the current folder as they stand, with
// no ".." resolved. The program is one thread; the lock is there for the odd helper thread of a library.
//
// Seen: open, open64, openat, creat and the mkstemp family; write, pwrite; fsync, fdatasync; close; rename, renameat,
// renameat2, and linkat (which names a file opened with O_TMPFILE). Not seen: stdio and std::fstream, whose calls stay
// inside the C library, nor writev. A script should check that its faults were reached.
#include <array>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <mutex>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

enum class Call { None, Write, Open, Fsync, Close, Rename };

struct Settings {
    bool active = false;
    std::string folder; ///< ends with '/'
    Call fails = Call::None;
    long long full_at = -1; ///< byte offset, or -1
    long nth = 1;
    int error = 0; ///< 0: the call's own default
    long chunk = 0;
    long delay_us = 0;
    bool announce = false;
};

struct Descriptor {
    bool watched = false;
    long long offset = 0; ///< bytes written through us since the open
};

std::mutex lock;
std::array<Descriptor, 4096> descriptors{};
std::array<long, 6> calls{}; ///< by `Call`, of calls on watched files

template <typename Function>
Function* next_definition(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

using WriteFn = ssize_t(int, const void*, size_t);
using OpenFn = int(const char*, int, ...);
using OpenAtFn = int(int, const char*, int, ...);
using FsyncFn = int(int);
using CloseFn = int(int);
using RenameFn = int(const char*, const char*);
using RenameAtFn = int(int, const char*, int, const char*);
using RenameAt2Fn = int(int, const char*, int, const char*, unsigned);
using LinkAtFn = int(int, const char*, int, const char*, int);
using PwriteFn = ssize_t(int, const void*, size_t, off_t);
using MkstempFn = int(char*);
using MkostempFn = int(char*, int);
using MkostempsFn = int(char*, int, int);

int error_named(const char* text)
{
    static constexpr std::pair<std::string_view, int> names[]{
        {"ENOSPC", ENOSPC}, {"EIO", EIO},     {"EACCES", EACCES}, {"EROFS", EROFS},  {"EDQUOT", EDQUOT},
        {"EPERM", EPERM},   {"EXDEV", EXDEV}, {"EINTR", EINTR},   {"EMFILE", EMFILE}};
    for (const auto& [name, number] : names) {
        if (name == text)
            return number;
    }
    return std::atoi(text);
}

Call call_named(std::string_view name)
{
    if (name == "write")
        return Call::Write;
    if (name == "open")
        return Call::Open;
    if (name == "fsync")
        return Call::Fsync;
    if (name == "close")
        return Call::Close;
    if (name == "rename")
        return Call::Rename;
    return Call::None;
}

long number_from(const char* name, long fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::atol(text) : fallback;
}

/// Straight to the error stream, past stdio's buffer and past our own `write`.
void tell(const std::string& line)
{
    static WriteFn* const real_write = next_definition<WriteFn>("write");
    const std::string text = "write_faults: " + line + "\n";
    if (real_write)
        (void)real_write(STDERR_FILENO, text.data(), text.size());
}

Settings read_settings()
{
    Settings chosen;
    const char* folder = std::getenv("WRITE_FAULTS_DIR");
    if (!folder || *folder != '/')
        return chosen;
    chosen.folder = folder;
    if (chosen.folder.back() != '/')
        chosen.folder += '/';
    if (const char* fails = std::getenv("WRITE_FAULTS_FAIL"))
        chosen.fails = call_named(fails);
    if (const char* at = std::getenv("WRITE_FAULTS_AT"); at && *at)
        chosen.full_at = std::atoll(at);
    chosen.nth = number_from("WRITE_FAULTS_NTH", 1);
    if (const char* error = std::getenv("WRITE_FAULTS_ERRNO"); error && *error)
        chosen.error = error_named(error);
    chosen.chunk = number_from("WRITE_FAULTS_CHUNK", 0);
    chosen.delay_us = number_from("WRITE_FAULTS_DELAY_US", 0);
    chosen.announce = number_from("WRITE_FAULTS_ANNOUNCE", 0) == 1;
    chosen.active = true;
    return chosen;
}

/// Read on first use: a library's own constructors may run before or after its globals are initialised.
const Settings& settings()
{
    static const Settings read = read_settings();
    return read;
}

bool under_folder(const char* path)
{
    if (!settings().active || !path)
        return false;
    std::string whole;
    if (*path != '/') {
        char here[PATH_MAX];
        if (!getcwd(here, sizeof here))
            return false;
        whole = std::string(here) + "/";
    }
    whole += path;
    // The folder itself counts too: a file opened there with O_TMPFILE has no name of its own.
    const std::string& folder = settings().folder;
    return whole.compare(0, folder.size(), folder) == 0 || whole == folder.substr(0, folder.size() - 1);
}

bool is_watched(int descriptor)
{
    return descriptor >= 0 && static_cast<std::size_t>(descriptor) < descriptors.size() &&
           descriptors[descriptor].watched;
}

/// Counts the call and answers whether it is the one to fail.
bool fails_now(Call call)
{
    return ++calls[static_cast<int>(call)] == settings().nth && settings().fails == call;
}

int fail_with(int fallback, const std::string& what)
{
    tell("failed " + what);
    errno = settings().error != 0 ? settings().error : fallback;
    return -1;
}

bool opens_for_writing(int flags)
{
    return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
}

/// Either fails the open, or lets `open_it` run and watches what it opened.
template <typename Open>
int watch_open(const char* path, int flags, Open open_it)
{
    if (!opens_for_writing(flags) || !under_folder(path))
        return open_it();
    const std::lock_guard guard(lock);
    if (settings().announce)
        tell(std::string("opened ") + path);
    if (fails_now(Call::Open))
        return fail_with(ENOSPC, std::string("open of ") + path);
    const int descriptor = open_it();
    if (descriptor >= 0 && static_cast<std::size_t>(descriptor) < descriptors.size())
        descriptors[descriptor] = {true, 0};
    return descriptor;
}

/// The same for the mkstemp family, whose `pattern` names the file to be.
template <typename Create>
int watch_create(const char* pattern, Create create_it)
{
    return watch_open(pattern, O_CREAT | O_RDWR, create_it);
}

/// A write of `size` bytes at byte `position` of a watched file, through `write_it` (size).
template <typename Write>
ssize_t watch_write(Descriptor& watched, long long position, size_t size, Write write_it)
{
    if (settings().delay_us > 0)
        usleep(static_cast<useconds_t>(settings().delay_us));
    if (settings().chunk > 0 && size > static_cast<size_t>(settings().chunk))
        size = static_cast<size_t>(settings().chunk);
    const std::string where = std::to_string(position);
    if (settings().fails == Call::Write && settings().full_at >= 0) {
        ++calls[static_cast<int>(Call::Write)];
        const long long room = settings().full_at - position;
        if (room <= 0 && size > 0)
            return fail_with(ENOSPC, "write at " + where + ": the disk is full");
        if (static_cast<long long>(size) > room) {
            tell("failed write at " + where + ": short, " + std::to_string(room) + " of " + std::to_string(size));
            size = static_cast<size_t>(room);
        }
    } else if (fails_now(Call::Write)) {
        return fail_with(ENOSPC, "write at " + where);
    }
    const ssize_t written = write_it(size);
    if (written > 0 && position == watched.offset)
        watched.offset += written;
    return written;
}

mode_t mode_argument(int flags, va_list& arguments)
{
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(arguments, unsigned)) : 0;
}

int watch_rename(const char* to, const std::string& what)
{
    if (!under_folder(to))
        return 0;
    const std::lock_guard guard(lock);
    return fails_now(Call::Rename) ? fail_with(EIO, what) : 0;
}

/// Both flushes count as one kind of call: either may be the one that fails.
int watch_flush(int descriptor, FsyncFn* real, const char* name)
{
    if (is_watched(descriptor)) {
        const std::lock_guard guard(lock);
        if (fails_now(Call::Fsync))
            return fail_with(EIO, name);
    }
    return real(descriptor);
}

} // namespace

extern "C" {

ssize_t write(int descriptor, const void* data, size_t size)
{
    static WriteFn* const real_write = next_definition<WriteFn>("write");
    if (!is_watched(descriptor))
        return real_write(descriptor, data, size);

    const std::lock_guard guard(lock);
    Descriptor& watched = descriptors[descriptor];
    return watch_write(watched, watched.offset, size, [&](size_t part) { return real_write(descriptor, data, part); });
}

ssize_t pwrite(int descriptor, const void* data, size_t size, off_t position)
{
    static PwriteFn* const real_pwrite = next_definition<PwriteFn>("pwrite");
    if (!is_watched(descriptor))
        return real_pwrite(descriptor, data, size, position);
    const std::lock_guard guard(lock);
    return watch_write(descriptors[descriptor], position, size,
                       [&](size_t part) { return real_pwrite(descriptor, data, part, position); });
}

ssize_t pwrite64(int descriptor, const void* data, size_t size, off_t position)
{
    static PwriteFn* const real_pwrite = next_definition<PwriteFn>("pwrite64");
    if (!is_watched(descriptor))
        return real_pwrite(descriptor, data, size, position);
    const std::lock_guard guard(lock);
    return watch_write(descriptors[descriptor], position, size,
                       [&](size_t part) { return real_pwrite(descriptor, data, part, position); });
}

int mkstemp(char* pattern)
{
    static MkstempFn* const real_mkstemp = next_definition<MkstempFn>("mkstemp");
    return watch_create(pattern, [&] { return real_mkstemp(pattern); });
}

int mkstemp64(char* pattern)
{
    static MkstempFn* const real_mkstemp = next_definition<MkstempFn>("mkstemp64");
    return watch_create(pattern, [&] { return real_mkstemp(pattern); });
}

int mkostemp(char* pattern, int flags)
{
    static MkostempFn* const real_mkostemp = next_definition<MkostempFn>("mkostemp");
    return watch_create(pattern, [&] { return real_mkostemp(pattern, flags); });
}

int mkstemps(char* pattern, int suffix)
{
    static MkostempFn* const real_mkstemps = next_definition<MkostempFn>("mkstemps");
    return watch_create(pattern, [&] { return real_mkstemps(pattern, suffix); });
}

int mkostemps(char* pattern, int suffix, int flags)
{
    static MkostempsFn* const real_mkostemps = next_definition<MkostempsFn>("mkostemps");
    return watch_create(pattern, [&] { return real_mkostemps(pattern, suffix, flags); });
}

int open(const char* path, int flags, ...)
{
    static OpenFn* const real_open = next_definition<OpenFn>("open");
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = mode_argument(flags, arguments);
    va_end(arguments);
    return watch_open(path, flags, [&] { return real_open(path, flags, mode); });
}

int open64(const char* path, int flags, ...)
{
    static OpenFn* const real_open = next_definition<OpenFn>("open64");
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = mode_argument(flags, arguments);
    va_end(arguments);
    return watch_open(path, flags, [&] { return real_open(path, flags, mode); });
}

int openat(int folder, const char* path, int flags, ...)
{
    static OpenAtFn* const real_openat = next_definition<OpenAtFn>("openat");
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = mode_argument(flags, arguments);
    va_end(arguments);
    if (folder != AT_FDCWD && path[0] != '/')
        return real_openat(folder, path, flags, mode);
    return watch_open(path, flags, [&] { return real_openat(folder, path, flags, mode); });
}

int creat(const char* path, mode_t mode)
{
    return open(path, O_CREAT | O_WRONLY | O_TRUNC, mode);
}

int fsync(int descriptor)
{
    static FsyncFn* const real_fsync = next_definition<FsyncFn>("fsync");
    return watch_flush(descriptor, real_fsync, "fsync");
}

int fdatasync(int descriptor)
{
    static FsyncFn* const real_fdatasync = next_definition<FsyncFn>("fdatasync");
    return watch_flush(descriptor, real_fdatasync, "fdatasync");
}

int close(int descriptor)
{
    static CloseFn* const real_close = next_definition<CloseFn>("close");
    if (!is_watched(descriptor))
        return real_close(descriptor);
    const std::lock_guard guard(lock);
    descriptors[descriptor] = {};
    const int result = real_close(descriptor);
    return fails_now(Call::Close) ? fail_with(EIO, "close") : result;
}

int rename(const char* from, const char* to)
{
    static RenameFn* const real_rename = next_definition<RenameFn>("rename");
    if (watch_rename(to, std::string("rename onto ") + to) != 0)
        return -1;
    return real_rename(from, to);
}

int renameat(int from_folder, const char* from, int to_folder, const char* to)
{
    static RenameAtFn* const real_renameat = next_definition<RenameAtFn>("renameat");
    if (to_folder == AT_FDCWD && watch_rename(to, std::string("rename onto ") + to) != 0)
        return -1;
    return real_renameat(from_folder, from, to_folder, to);
}

int renameat2(int from_folder, const char* from, int to_folder, const char* to, unsigned flags)
{
    static RenameAt2Fn* const real_renameat2 = next_definition<RenameAt2Fn>("renameat2");
    if (to_folder == AT_FDCWD && watch_rename(to, std::string("rename onto ") + to) != 0)
        return -1;
    return real_renameat2(from_folder, from, to_folder, to, flags);
}

/// Giving a file opened with O_TMPFILE its name is the rename of that way of replacing a file.
int linkat(int from_folder, const char* from, int to_folder, const char* to, int flags)
{
    static LinkAtFn* const real_linkat = next_definition<LinkAtFn>("linkat");
    if ((to_folder == AT_FDCWD || to[0] == '/') && watch_rename(to, std::string("link onto ") + to) != 0)
        return -1;
    return real_linkat(from_folder, from, to_folder, to, flags);
}

} // extern "C"
