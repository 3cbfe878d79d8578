/*
 * Both coders mark plain bytes with a control byte of 128 or more and use lower ones for repeats,
 * of a single byte in one form and of earlier output in the other. Data packed by one pair
 * therefore cannot be unpacked by the other. The result grows in a buffer of its own and replaces
 * the block as the last step, so the input stays readable throughout and a refusal leaves it
 * untouched.
 */
#include "klomb/packing.h"

#include "base/numbers.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace qor {
namespace {

// Keeps both kinds of control byte apart: a repeat count stays below 0x80, and 0x80 + 127 still
// fits in a byte.
constexpr std::size_t longest_run = 127;
constexpr std::uint8_t literal_run = 0x80;
constexpr std::size_t shortest_repeat = 3;

// The compressor uses the same literal runs, but its other control bytes repeat that many earlier bytes, found at the
// 16-bit distance which follows.
constexpr std::size_t shortest_match = 4;
constexpr int match_hash_bits = 12;

// 200 bytes become 0xFF with 127 bytes, then 0xC9 with 73. An empty span writes nothing.
void append_literals(ByteWriter& writer, ByteSpan bytes)
{
    for (std::size_t done = 0; done < bytes.size(); done += longest_run) {
        const ByteSpan run = bytes.subspan(done, std::min(longest_run, bytes.size() - done));
        writer(wrap_u8(literal_run + std::ssize(run)));
        writer.append(run);
    }
}

// Reads four bytes, so the caller must have that many left.
std::uint32_t match_hash(const std::uint8_t* bytes)
{
    std::uint32_t word = 0;
    std::memcpy(&word, bytes, shortest_match);
    return word * 2654435761U >> (32 - match_hash_bits);
}

int replace_block(Bytes& block, Bytes contents)
{
    block = std::move(contents);
    return static_cast<int>(block.size());
}

} // namespace

int QXRLLEncode(Bytes& block)
{
    ByteWriter writer;
    for (auto at = block.begin(); at != block.end();) {
        const std::uint8_t value = *at;
        auto end = std::find_if(at, block.end(), [value](std::uint8_t byte) { return byte != value; });
        if (const std::size_t equal = end - at; equal >= shortest_repeat) {
            for (std::size_t done = 0; done < equal; done += longest_run)
                writer(static_cast<std::uint8_t>(std::min(longest_run, equal - done)), value);
        } else {
            // Plain bytes last until the next equal pair, which the outer loop then examines. In A
            // A B B B the search starts at the second A and stops at the first B, giving a plain A
            // A and a run of three.
            end = std::adjacent_find(at + 1, block.end());
            append_literals(writer, {at, end});
        }
        at = end;
    }
    return writer.size() < block.size() ? replace_block(block, writer.bytes()) : -1;
}

int RLLDecode(Bytes& block)
{
    Bytes decoded;
    for (ByteReader reader(block); reader.remaining() >= 2;) {
        const std::size_t control = reader.read<std::uint8_t>();
        if (control < literal_run) {
            decoded.insert(decoded.end(), control, reader.read<std::uint8_t>());
        } else {
            const ByteSpan run = reader.take(std::min(control - literal_run, reader.remaining()));
            decoded.insert(decoded.end(), run.begin(), run.end());
        }
    }
    return replace_block(block, std::move(decoded));
}

int QXCompressHandle(Bytes& block)
{
    const ByteSpan input = block;
    std::vector<std::size_t> last_seen(1 << match_hash_bits);
    ByteWriter writer;
    std::size_t written = 0;
    for (std::size_t at = 0; at + shortest_match <= input.size();) {
        // Zero means both "unseen" and position 0; comparing the actual bytes below weeds out
        // wrong candidates and hash collisions alike.
        const std::size_t earlier = std::exchange(last_seen[match_hash(&input[at])], at);
        std::size_t length = 0;
        while (length < longest_run && at + length < input.size() && input[earlier + length] == input[at + length])
            ++length;
        if (earlier == at || at - earlier > UINT16_MAX || length < shortest_match) {
            ++at;
            continue;
        }
        append_literals(writer, input.subspan(written, at - written));
        writer(static_cast<std::uint8_t>(length), static_cast<std::uint16_t>(at - earlier));
        written = at += length;
    }
    append_literals(writer, input.subspan(written));
    return replace_block(block, writer.bytes());
}

int QXExpandHandle(Bytes& block)
{
    Bytes expanded;
    ByteReader reader(block);
    while (reader.remaining() > 0) {
        const std::size_t control = reader.read<std::uint8_t>();
        if (control >= literal_run) {
            const ByteSpan run = reader.take(control - literal_run);
            expanded.insert(expanded.end(), run.begin(), run.end());
            continue;
        }
        const std::size_t distance = reader.read<std::uint16_t>();
        if (distance == 0 || distance > expanded.size())
            return 0;
        // Copies singly because the source may overlap the output: after one "a", length 7 at
        // distance 1 reads back each byte just added.
        for (std::size_t i = 0; i < control; ++i)
            expanded.push_back(expanded[expanded.size() - distance]);
    }
    return reader.ok() && !expanded.empty() ? replace_block(block, std::move(expanded)) : 0;
}

} // namespace qor
