// How much memory the machine has, and how much of it is free.
#pragma once

#include <cstdint>

namespace qor::host {

struct MemoryFigures {
    std::uint64_t total_bytes = 0;
    std::uint64_t free_bytes = 0; ///< Counts caches that the system would give up, and free swap space.
    std::uint64_t page_size = 0;
};

MemoryFigures memory_figures();

/// Windows, pens and the like come out of ordinary memory here, so their pools are always wholly free.
inline constexpr int free_resources_percent = 100;

} // namespace qor::host
