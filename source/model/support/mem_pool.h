// Pools: one block of memory handed out front to back and released as a whole. A pool's size is a limit of the game:
// asking for more than is left is a fatal error.
#pragma once

#include "model/support/fatal_error.h"

#include <cstddef>
#include <memory>
#include <span>

namespace qor {

/// A zeroed block, or null when there is no memory; the fatal report then mentions the request.
std::unique_ptr<char[]> allocate_memory(std::size_t size);

struct MemPool {
    Module module{};               ///< named by the fatal report
    std::unique_ptr<char[]> owned; ///< null when the block is the caller's
    char* base = nullptr;
    int used = 0;
    int size = 0;

    int remaining() const { return size - used; }
};

void init_pool(MemPool& pool, Module module, int size);

/// The next `count` bytes, unaligned. They stay in place until the pool is freed.
std::span<char> alloc_from_pool(MemPool& pool, int count);

/// Releases the block, if there is one.
void free_pool(MemPool& pool);

/// Marks a record as having no block.
void clear_pool_record(MemPool& pool);

/// Hands out a block that the caller owns.
void attach_pool(MemPool& pool, Module module, std::span<char> block);

/// Forgets all allocations and keeps the block.
void reset_pool(MemPool& pool);

} // namespace qor
