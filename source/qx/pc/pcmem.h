// Blocks of zero-filled memory addressed by 16-bit handles. A block never moves, so its address stays good until the
// handle is disposed of or resized; locking only looks the address up.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace qor {

/// 0 is "no block". Whoever allocates a handle disposes of it.
using QXHandle = std::uint16_t;

/// Raises the fatal box and answers 0 when the block cannot be had.
QXHandle QXNewHandle(std::uint32_t size);

/// Null for 0 and for a handle that is not live.
void* QXLockHandle(QXHandle handle);

/// Always 0.
int QXUnlockHandle(QXHandle handle);

/// The whole block; empty for 0 and for a handle that is not live.
std::span<std::uint8_t> QXHandleBytes(QXHandle handle);

/// Answers 0 when the block was freed (and for handle 0), the handle itself when it is not live.
QXHandle QXDisposeHandle(QXHandle handle);

std::uint32_t QXHandleSize(QXHandle handle);

/// Moves the contents to a new block, cut or padded with zeros, and answers 0. When no new block can be had the old
/// one is kept and the answer is not 0.
int QXSetHandleSize(QXHandle& handle, std::uint32_t size);

/// Points `handle` at a copy of its block; the old block stays the caller's. Unchanged when no copy can be had.
void QXDuplicateHandle(QXHandle& handle);

/// Note the order: the source comes first.
void QXCopyHuge(const void* source, void* destination, std::uint32_t count);

/// In bytes, capped at what 32 bits hold.
std::uint32_t QXFreeMemory();

/// Whether fewer than `threshold_kb` kilobytes are free or a pool of system resources is nearly used up.
bool QXMemoryLow(int threshold_kb);

/// Writes one line to the debugging output; always true.
bool QXDebugString(std::string_view text);

} // namespace qor
