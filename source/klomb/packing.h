// Two ways of making a block of memory smaller: run-length coding, and a general compressor.
#pragma once

#include "base/bytes.h"

namespace qor {

/// Replaces the block by its runs and answers their size; -1, leaving it alone, when that would be no smaller.
/// A control byte below 128 repeats the next byte that often; from 128 up, that many less 128 plain bytes follow.
int QXRLLEncode(Bytes& block);
/// Replaces the block by its decoded contents and answers their size.
int RLLDecode(Bytes& block);

/// Both replace the block and answer its new size, or leave it alone and answer 0 when it is empty or damaged.
/// The compressed form is private to this pair and is stored nowhere.
int QXCompressHandle(Bytes& block);
int QXExpandHandle(Bytes& block);

} // namespace qor
