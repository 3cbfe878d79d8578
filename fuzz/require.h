// How a fuzzer reports a broken invariant, whether or not assertions are on.
#pragma once

#include <cstdlib>

inline void require(bool condition)
{
    if (!condition)
        std::abort();
}
