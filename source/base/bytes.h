// Little-endian reading and writing of stored records.
//
// A layout is described once, and serves both directions:
//
//     template <typename Archive> void describe(Archive& archive, Route& route) { archive(route.partner, route.goods);
//     }
//
// Fields may be integers, enums, Flags, std::arrays of fields, and records with such a free or member `describe`.
#pragma once

#include "base/flags.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace qor {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

inline ByteSpan bytes_of(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline std::string_view text_of(ByteSpan bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

template <typename Archive, typename Element, std::size_t Count>
void describe(Archive& archive, std::array<Element, Count>& elements)
{
    for (Element& element : elements)
        archive(element);
}

template <typename Archive, typename Enum>
void describe(Archive& archive, Flags<Enum>& flags)
{
    auto bits = flags.bits();
    archive(bits);
    flags = Flags<Enum>::from_bits(bits);
}

template <typename Archive, typename Record>
auto describe(Archive& archive, Record& record) -> decltype(record.describe(archive))
{
    record.describe(archive);
}

/// Reading past the end gives zeros and makes `ok()` false for good, so a loader can check once per block.
class ByteReader {
public:
    explicit ByteReader(ByteSpan bytes) : bytes_(bytes) {}

    bool ok() const { return ok_; }
    std::size_t position() const { return position_; }
    std::size_t remaining() const { return bytes_.size() - position_; }

    /// The next `count` bytes, or none when fewer are left.
    ByteSpan take(std::size_t count)
    {
        if (count > remaining()) {
            position_ = bytes_.size();
            ok_ = false;
            return {};
        }
        position_ += count;
        return bytes_.subspan(position_ - count, count);
    }

    void skip(std::size_t count) { take(count); }

    void seek(std::size_t position)
    {
        position_ = 0;
        skip(position);
    }

    template <typename Field>
    Field read()
    {
        Field field{};
        if constexpr (std::is_integral_v<Field> || std::is_enum_v<Field>) {
            std::uint64_t value = 0;
            const ByteSpan bytes = take(sizeof(Field));
            for (std::size_t i = 0; i < bytes.size(); ++i)
                value |= std::uint64_t{bytes[i]} << (8 * i);
            field = static_cast<Field>(value);
        } else {
            describe(*this, field);
        }
        return field;
    }

    template <typename... Fields>
    void operator()(Fields&... fields)
    {
        (read_into(fields), ...);
    }

private:
    template <typename Field>
    void read_into(Field& field)
    {
        if constexpr (std::is_integral_v<Field> || std::is_enum_v<Field>)
            field = read<Field>();
        else
            describe(*this, field);
    }

    ByteSpan bytes_;
    std::size_t position_ = 0;
    bool ok_ = true;
};

class ByteWriter {
public:
    const Bytes& bytes() const { return bytes_; }
    std::size_t size() const { return bytes_.size(); }

    void append(ByteSpan bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

    /// Takes a copy, because a description needs a record that it could also read into.
    template <typename Field>
    void write(Field field)
    {
        if constexpr (std::is_integral_v<Field> || std::is_enum_v<Field>) {
            for (std::size_t i = 0; i < sizeof(Field); ++i)
                bytes_.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(field) >> (8 * i)));
        } else {
            describe(*this, field);
        }
    }

    template <typename... Fields>
    void operator()(const Fields&... fields)
    {
        (write(fields), ...);
    }

private:
    Bytes bytes_;
};

} // namespace qor
