#include "host/system/memory.h"

#include <fstream>
#include <string>
#include <sys/sysinfo.h>
#include <unistd.h>

namespace qor::host {
namespace {

/// Unlike the plain free figure, this counts the file cache, which on a long-running machine is most of its memory.
std::uint64_t available_bytes(std::uint64_t fallback)
{
    std::ifstream figures("/proc/meminfo");
    std::string word;
    while (figures >> word) {
        std::uint64_t kilobytes = 0;
        if (word == "MemAvailable:" && figures >> kilobytes)
            return kilobytes * 1024;
    }
    return fallback;
}

} // namespace

MemoryFigures memory_figures()
{
    struct sysinfo info = {};
    sysinfo(&info);
    const std::uint64_t unit = info.mem_unit;
    return {.total_bytes = (info.totalram + info.totalswap) * unit,
            .free_bytes = available_bytes((info.freeram + info.bufferram) * unit) + info.freeswap * unit,
            .page_size = static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE))};
}

} // namespace qor::host
