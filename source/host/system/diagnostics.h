// What the program tells a developer about itself: where it is in its code, and debugging output.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qor::host {

struct StackFrame {
    std::uintptr_t offset = 0; ///< From the start of the module, as `addr2line` wants it.
    std::string module;
};

/// At most `limit` frames, innermost first, beginning with the caller's.
std::vector<StackFrame> stack_trace(int limit);

/// Goes to standard error.
void debug_output(std::string_view text);

} // namespace qor::host
