// A text field of a stored record: always the same number of bytes, always terminated.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace qor {

/// `Bytes` includes the terminator. Longer texts are cut.
template <std::size_t Bytes>
class FixedString {
public:
    constexpr FixedString() = default;

    constexpr FixedString& operator=(std::string_view text)
    {
        std::array<char, Bytes> copy{};
        text.copy(copy.data(), Bytes - 1);
        bytes_ = copy;
        return *this;
    }

    constexpr std::string_view view() const { return bytes_.data(); }
    constexpr operator std::string_view() const { return view(); }
    std::string str() const { return bytes_.data(); }
    constexpr bool empty() const { return bytes_[0] == '\0'; }
    constexpr void clear() { bytes_ = {}; }

    friend constexpr bool operator==(const FixedString& a, std::string_view b) { return a.view() == b; }

    template <typename Archive>
    void describe(Archive& archive)
    {
        archive(bytes_);
        bytes_.back() = '\0';
    }

private:
    std::array<char, Bytes> bytes_{};
};

} // namespace qor
