#include "base/files.h"
#include "base/paths.h"
#include "random_player/random_player.h"
#include "support/files/temp_folder.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

class RandomInput : public testing::TestWithParam<unsigned> {};

TEST_P(RandomInput, BreaksNothing)
{
    EXPECT_EQ(play_at_random({.seed = GetParam(), .inputs = 1000}).failure, "");
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInput, testing::Range(1U, 7U));

/// A run reads its texts again at every popup, so a build that replaces them meanwhile must not reach it: the run
/// would miss a section for as long as the file is gone or half written, and would not repeat from its seed.
TEST(PrivateGameFolder, KeepsTheFilesThatWereShippedWhenItWasMade)
{
    const test::TempFolder shipped;
    const std::string texts = shipped.write("GAME.TXT", "@BEGIN\nThe old text.\n");
    shipped.write("SOUND/BUY.WAV", "a sound");
    const test::GameFolder folder(shipped.path());
    ASSERT_TRUE(remove_file(texts)); // as the build does, before it writes the new file
    EXPECT_EQ(read_text_file(folder.path("GAME.TXT")), "@BEGIN\nThe old text.\n");
    shipped.write("GAME.TXT", "@END\n");
    EXPECT_EQ(read_text_file(folder.path("GAME.TXT")), "@BEGIN\nThe old text.\n");
    EXPECT_EQ(read_text_file(folder.path("SOUND/BUY.WAV")), "a sound");

    ASSERT_TRUE(replace_file(folder.path("SOUND/BUY.WAV"), "another sound"));
    EXPECT_EQ(read_text_file(shipped.path("SOUND/BUY.WAV")), "a sound");
}

} // namespace
} // namespace qor
