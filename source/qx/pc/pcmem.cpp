/*
 * Hands out zero-filled memory blocks under 16-bit handles, kept in one table for the whole
 * program. Every function looks its handle up afresh, so a handle that is not live gives an empty
 * span instead of a stale address. Resizing and duplicating both go through copy_of, which makes a
 * new block under a new handle.
 */
#include "qx/pc/pcmem.h"

#include "host/system/diagnostics.h"
#include "host/system/memory.h"
#include "qx/pc/error_daemon.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <unordered_map>

namespace qor {
namespace {

constexpr std::string_view source_path = R"(..\SOURCE\QX\PC\PCMEM)";
constexpr int allocation_line = 75;
constexpr int low_resources_percent = 15;

/// Sizes are signed in places, and a larger one can only come from a damaged file.
constexpr std::uint32_t largest_block = std::numeric_limits<std::int32_t>::max();

class BlockTable {
public:
    QXHandle allocate(std::uint32_t size)
    {
        // Handle 0 is reserved, which leaves 65535 usable ones. With all of them taken, the search
        // for a free handle below would never end.
        if (size > largest_block || blocks_.size() == std::numeric_limits<QXHandle>::max())
            return 0;
        // The trailing parentheses zero the bytes, and nothrow turns a failure into null. A size
        // of 0 still gives a live handle.
        std::unique_ptr<std::uint8_t[]> bytes(new (std::nothrow) std::uint8_t[size]());
        if (!bytes)
            return 0;
        // Handles go round, so that a stale one does not soon name a new block.
        do
            ++last_handle_;
        while (last_handle_ == 0 || blocks_.contains(last_handle_));
        blocks_[last_handle_] = {std::move(bytes), size};
        return last_handle_;
    }

    std::span<std::uint8_t> bytes(QXHandle handle) const
    {
        const auto found = blocks_.find(handle);
        if (found == blocks_.end())
            return {};
        return {found->second.bytes.get(), found->second.size};
    }

    bool free(QXHandle handle) { return blocks_.erase(handle) != 0; }

private:
    // The bytes have their own allocation, so their address holds however the map rearranges its
    // entries.
    struct Block {
        std::unique_ptr<std::uint8_t[]> bytes;
        std::uint32_t size = 0;
    };

    std::unordered_map<QXHandle, Block> blocks_;
    QXHandle last_handle_ = 0;
};

/// Never destroyed: global objects allocate before `main` and dispose after it.
BlockTable& table()
{
    static BlockTable& instance = *new BlockTable;
    return instance;
}

QXHandle copy_of(QXHandle source, std::uint32_t size)
{
    const QXHandle copy = QXNewHandle(size);
    // Growing 10 bytes to 25 copies 10 and leaves 15 zeros; shrinking 25 to 10 copies 10. A source
    // that is not live has size 0, so the copy is all zeros.
    if (copy != 0)
        QXCopyHuge(QXLockHandle(source), QXLockHandle(copy), std::min(QXHandleSize(source), size));
    return copy;
}

} // namespace

QXHandle QXNewHandle(std::uint32_t size)
{
    const QXHandle handle = table().allocate(size);
    if (handle == 0)
        qx_error_daemon.Fatal(Severity::MemAllocFailed, ERR_MEMALLOCFAILED, source_path, allocation_line);
    return handle;
}

void* QXLockHandle(QXHandle handle)
{
    return table().bytes(handle).data();
}

int QXUnlockHandle(QXHandle)
{
    return 0;
}

std::span<std::uint8_t> QXHandleBytes(QXHandle handle)
{
    return table().bytes(handle);
}

QXHandle QXDisposeHandle(QXHandle handle)
{
    return table().free(handle) ? 0 : handle;
}

std::uint32_t QXHandleSize(QXHandle handle)
{
    return static_cast<std::uint32_t>(table().bytes(handle).size());
}

int QXSetHandleSize(QXHandle& handle, std::uint32_t size)
{
    // The copy comes before the disposal, so a failure leaves the old block intact. On success the
    // handle's number changes and addresses taken from the old block are no longer valid.
    const QXHandle resized = copy_of(handle, size);
    if (resized == 0)
        return 1;
    const int result = QXDisposeHandle(handle);
    handle = resized;
    return result;
}

void QXDuplicateHandle(QXHandle& handle)
{
    // The handle is overwritten, so a caller that still needs the old block, or has to free it,
    // must keep its number beforehand.
    if (const QXHandle copy = copy_of(handle, QXHandleSize(handle)))
        handle = copy;
}

void QXCopyHuge(const void* source, void* destination, std::uint32_t count)
{
    // memmove allows the blocks to overlap, but must not get the null pointers of an empty copy,
    // even for 0 bytes.
    if (count != 0)
        std::memmove(destination, source, count);
}

std::uint32_t QXFreeMemory()
{
    return static_cast<std::uint32_t>(
        std::min<std::uint64_t>(host::memory_figures().free_bytes, std::numeric_limits<std::uint32_t>::max()));
}

bool QXMemoryLow(int threshold_kb)
{
    // The 64-bit product cannot overflow. Free memory is capped at 4294967295, so a threshold of
    // 4194304 or more always counts as low.
    const bool memory_low = QXFreeMemory() < std::int64_t{threshold_kb} * 1024;
    return memory_low || host::free_resources_percent < low_resources_percent;
}

bool QXDebugString(std::string_view text)
{
    host::debug_output(text);
    host::debug_output("\n");
    return true;
}

} // namespace qor
