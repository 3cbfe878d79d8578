/*
 * Turns return addresses into offsets within their modules, which stay the same wherever a module
 * is loaded, and writes debugging text.
 */
#include "host/system/diagnostics.h"

#include "base/paths.h"

#include <cstdio>
#include <dlfcn.h>
#include <execinfo.h>

namespace qor::host {

std::vector<StackFrame> stack_trace(int limit)
{
    // One slot more than `limit`, because the first address lies in this function and is skipped
    // below.
    std::vector<void*> addresses(static_cast<std::size_t>(limit) + 1);
    addresses.resize(static_cast<std::size_t>(backtrace(addresses.data(), limit + 1)));

    std::vector<StackFrame> frames;
    for (std::size_t i = 1; i < addresses.size(); ++i) {
        // Zeroed, so an address that dladdr cannot place keeps its full value and gets an empty
        // module name.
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

} // namespace qor::host
