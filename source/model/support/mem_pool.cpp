/*
 * Hands out pieces of one block from front to back by moving `used` forward. Single pieces are not
 * given back: `reset_pool` starts again over the same bytes, and `free_pool` lets go of the block.
 */
#include "model/support/mem_pool.h"

#include <cassert>
#include <new>

namespace qor {

std::unique_ptr<char[]> allocate_memory(std::size_t size)
{
    // The empty parentheses zero the block; with nothrow a failure gives null and can be noted.
    std::unique_ptr<char[]> block(new (std::nothrow) char[size]());
    note_allocation(size, !block);
    return block;
}

void init_pool(MemPool& pool, Module module, int size)
{
    assert(size >= 0);
    std::unique_ptr<char[]> block = allocate_memory(size);
    if (!block)
        fatal_error(FatalCode::PoolUnavailable, module, {}, size);
    // Attaching comes first: it replaces the whole record, `owned` included, and `block.get()`
    // must be read before the move.
    attach_pool(pool, module, {block.get(), static_cast<std::size_t>(size)});
    pool.owned = std::move(block);
}

std::span<char> alloc_from_pool(MemPool& pool, int count)
{
    assert(count >= 0);
    if (count > pool.remaining())
        fatal_error(FatalCode::PoolFull, pool.module, {}, count, pool.remaining());
    // With 30 bytes used, a request for 20 gets bytes 30 to 49 and leaves `used` at 50.
    const std::span<char> bytes(pool.base + pool.used, count);
    pool.used += count;
    return bytes;
}

void free_pool(MemPool& pool)
{
    attach_pool(pool, pool.module, {});
}

void clear_pool_record(MemPool& pool)
{
    pool = {};
}

void attach_pool(MemPool& pool, Module module, std::span<char> block)
{
    pool = {module, nullptr, block.data(), 0, static_cast<int>(block.size())};
}

void reset_pool(MemPool& pool)
{
    pool.used = 0;
}

} // namespace qor
