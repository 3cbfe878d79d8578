/*
 * Pins exact results of the base value types: random sequences, byte order, string cutting and
 * character conversion. The random generators keep global state, so these tests set a seed before
 * drawing.
 */
#include "base/bytes.h"
#include "base/fixed_string.h"
#include "base/random.h"
#include "base/strings.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(Random, GeneratorsFollowTheirRecurrences)
{
    srand(0x10001);
    // The seed keeps its low 16 bits, here 1, and one step gives 1 * 22695477 + 1.
    EXPECT_EQ(rand(), 22695478 >> 16);

    set_random_seed(1);
    EXPECT_EQ(random_range(5, 5), 5);
    EXPECT_EQ(set_random_seed(0), 0U);
    // This returns the state that seed 1 reached after one draw, so seeding with 0 left it alone.
    EXPECT_EQ(set_random_seed(7), 1664525U + 1013904223U);
}

TEST(Random, TheLargestStateStaysInsideTheRange)
{
    constexpr std::uint32_t before_all_ones = 653637408;
    set_random_seed(before_all_ones);
    EXPECT_EQ(next_random(), 1.0);
    set_random_seed(before_all_ones);
    // The draw is exactly 1.0, which must still give the upper bound and not 10. The bounds may
    // come in either order.
    EXPECT_EQ(random_range(9, 3), 9);
}

TEST(Bytes, FieldsAreLittleEndianAndAShortReadIsRemembered)
{
    ByteWriter writer;
    writer(std::int16_t{-2}, std::array<std::uint16_t, 1>{0x1234});
    EXPECT_EQ(writer.bytes(), (Bytes{0xFE, 0xFF, 0x34, 0x12}));

    ByteReader reader(writer.bytes());
    EXPECT_EQ(reader.read<std::int16_t>(), -2);
    EXPECT_TRUE(reader.ok());
    // Two bytes are left for a read of four, so it yields 0 and ok() turns false.
    EXPECT_EQ(reader.read<std::int32_t>(), 0);
    EXPECT_FALSE(reader.ok());
}

TEST(FixedString, IsCutAndTerminatedWhereverTheTextComesFrom)
{
    FixedString<4> name;
    name = "Harbour";
    EXPECT_EQ(name.view(), "Har");

    ByteReader reader(bytes_of("Fort"));
    reader(name);
    // The size counts the terminator, so four bytes without one still lose their last letter.
    EXPECT_EQ(name.view(), "For");
}

TEST(Strings, EveryCharacterSurvivesUtf8)
{
    std::string all;
    for (int code = 1; code < 256; ++code)
        all += static_cast<char>(code);
    EXPECT_EQ(from_utf8(to_utf8(all)), all);
    EXPECT_EQ(to_utf8("\x80"), "\xE2\x82\xAC");
    // A character with no single-byte counterpart and one that is cut short each become one
    // question mark.
    EXPECT_EQ(from_utf8("\xE4\xB8\x80 \xC3"), "? ?");
}

} // namespace
} // namespace qor
