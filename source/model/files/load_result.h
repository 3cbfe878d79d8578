// How an attempt to read a saved game or scenario ended.
#pragma once

namespace qor {

enum class LoadResult {
    Loaded = 0,
    NotAGameFile = 1, ///< or no file at all
    TooOld = 2,
    Damaged = 3,
    TooNew = 4,
};

} // namespace qor
