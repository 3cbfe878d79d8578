// A rectangle as the library's files hold it: four signed 16-bit numbers.
#pragma once

#include "base/geometry.h"
#include "base/numbers.h"

namespace qor {

struct StoredRect {
    std::int16_t left;
    std::int16_t top;
    std::int16_t right;
    std::int16_t bottom;

    static StoredRect from(const Rect& rect)
    {
        return {wrap_i16(rect.left), wrap_i16(rect.top), wrap_i16(rect.right), wrap_i16(rect.bottom)};
    }
    Rect rect() const { return {left, top, right, bottom}; }

    template <typename Archive>
    void describe(Archive& archive)
    {
        archive(left, top, right, bottom);
    }
};

} // namespace qor
