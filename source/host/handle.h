// Names for things the host owns. A handle may outlive its object: calls on a null or dead handle do nothing.
#pragma once

#include <compare>
#include <cstdint>

namespace qor::host {

template <typename Tag>
struct Handle {
    std::uint16_t value = 0; ///< 0 is "none".

    explicit constexpr operator bool() const { return value != 0; }
    constexpr auto operator<=>(const Handle&) const = default; // NOLINT(modernize-use-nullptr)
};

using WindowId = Handle<struct WindowTag>;
using PaletteId = Handle<struct PaletteTag>;
using CursorId = Handle<struct CursorTag>;
using IconId = Handle<struct IconTag>;

} // namespace qor::host
