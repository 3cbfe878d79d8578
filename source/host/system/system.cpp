#include "host/system/system.h"

#include "base/files.h"
#include "base/paths.h"
#include "base/resettable.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dlfcn.h>
#include <execinfo.h>
#include <filesystem>
#include <fstream>
#include <mntent.h>
#include <spawn.h>
#include <sys/sysinfo.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qor::host {
namespace {

std::string stand_in_folder;
const OnReset reset_folder{[] { stand_in_folder.clear(); }};

/// Started programs whose end has not been collected yet.
std::vector<pid_t> children;

/// Unlike the plain free figure, this counts the file cache, which on a long-running machine is most of its memory.
std::uint64_t available_bytes(std::uint64_t fallback)
{
    std::ifstream figures("/proc/meminfo");
    std::string word;
    while (figures >> word) {
        std::uint64_t kilobytes = 0;
        // The number is read only after its label matches. If the file or the label is missing,
        // the words run out and the fallback is returned.
        if (word == "MemAvailable:" && figures >> kilobytes)
            return kilobytes * 1024;
    }
    return fallback;
}

// Quotes are dropped and merely switch whether blanks divide: view "my page.htm" gives two words,
// a"b c"d gives the single word ab cd, and an empty pair of quotes gives an empty word.
std::vector<std::string> split_command_line(std::string_view line)
{
    std::vector<std::string> words;
    bool in_word = false;
    bool quoted = false;
    for (const char c : line) {
        if (!quoted && (c == ' ' || c == '\t')) {
            in_word = false;
            continue;
        }
        if (!in_word)
            words.emplace_back();
        in_word = true;
        if (c == '"')
            quoted = !quoted;
        else
            words.back() += c;
    }
    return words;
}

} // namespace

MemoryFigures memory_figures()
{
    struct sysinfo info = {};
    sysinfo(&info);
    const std::uint64_t unit = info.mem_unit;
    // sysinfo counts in units of mem_unit bytes, hence the factor. The figure from /proc/meminfo
    // is in bytes by now and leaves swap out, so free swap is added.
    return {.total_bytes = (info.totalram + info.totalswap) * unit,
            .free_bytes = available_bytes((info.freeram + info.bufferram) * unit) + info.freeswap * unit,
            .page_size = static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE))};
}

std::vector<StackFrame> stack_trace(int limit)
{
    // One address more than asked for leaves room for this function's own frame, which the loop
    // skips by starting at 1. A limit of 3 collects up to 4 addresses and returns up to 3 frames.
    std::vector<void*> addresses(static_cast<std::size_t>(limit) + 1);
    addresses.resize(static_cast<std::size_t>(backtrace(addresses.data(), limit + 1)));

    std::vector<StackFrame> frames;
    for (std::size_t i = 1; i < addresses.size(); ++i) {
        Dl_info place = {};
        dladdr(addresses[i], &place);
        frames.push_back(
            {reinterpret_cast<std::uintptr_t>(addresses[i]) - reinterpret_cast<std::uintptr_t>(place.dli_fbase),
             std::string(file_name_of(place.dli_fname ? place.dli_fname : ""))});
    }
    return frames;
}

void debug_output(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stderr);
}

bool start_program(std::string_view command_line)
{
    // waitpid() gives 0 only for a child that still runs. One that has ended is collected by this
    // very call and leaves the list, so it does not linger as a zombie.
    std::erase_if(children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

    std::vector<std::string> words = split_command_line(command_line);
    if (words.empty())
        return false;
    // posix_spawnp() looks for a bare name on the search path only, so a file in the current
    // folder is given with its folder.
    if (is_file(words.front()))
        words.front() = native_path(join_path(current_folder(), words.front()));

    // The pointers lead into the words, which must stay unchanged until the spawn.
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawnp(&child, arguments.front(), nullptr, nullptr, arguments.data(), environ) != 0)
        return false;
    children.push_back(child);
    return true;
}

bool last_started_program_runs()
{
    // Once its end has been collected, here or at the next start, the process is no longer a child of this one.
    return !children.empty() && waitpid(children.back(), nullptr, WNOHANG) == 0;
}

std::string program_folder()
{
    if (!stand_in_folder.empty())
        return stand_in_folder;
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? current_folder() : program.parent_path().string();
}

void set_program_folder(std::string_view folder)
{
    stand_in_folder = folder;
}

std::string find_game_subfolder(std::string_view name)
{
    if (name.empty())
        return {};
    for (const std::string& base : {current_folder(), program_folder()}) {
        std::string path = native_path(join_path(base, name));
        if (is_folder(path))
            return path;
    }
    return {};
}

std::vector<std::string> disc_drives()
{
    std::vector<std::string> roots;
    FILE* mounts = setmntent("/proc/mounts", "r");
    if (!mounts)
        return roots;
    // getmntent() reuses its buffer at each call, so the folder is copied into a string of its
    // own.
    while (const mntent* mount = getmntent(mounts)) {
        const std::string_view type = mount->mnt_type;
        if (type == "iso9660" || type == "udf")
            roots.emplace_back(mount->mnt_dir);
    }
    endmntent(mounts);
    return roots;
}

} // namespace qor::host
