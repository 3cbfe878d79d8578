#include "autoplay/autoplay.h"
#include "support/files/temp_folder.h"

#include <gtest/gtest.h>

namespace qor::autoplay {
namespace {

class Autoplay : public ::testing::Test {
    test::GameFolder folder_;
};

TEST_F(Autoplay, ReadsItsCommandLine)
{
    using Words = std::vector<std::string_view>;
    const auto options = parse_options(Words{"--size", "75x120", "--human", "--seed", "9", "--turns", "30"});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->size, (Size{75, 120}));
    EXPECT_EQ(options->turns, 30);
    EXPECT_TRUE(options->human);
    for (const Words& bad : {Words{"--human"}, Words{"--seed"}, Words{"--seed", "1x"},
                             Words{"--seed", "1", "--size", "101x100"}, Words{"--seed", "1", "--nations", "8"}})
        EXPECT_FALSE(parse_options(bad)) << bad.back();
}

TEST_F(Autoplay, LoadsWhatItSavedAndRefusesOtherFiles)
{
    const Report saved = play({.seed = 3, .turns = 0, .save = "NEW.SAV"});
    ASSERT_EQ(saved.problems, std::vector<std::string>{});
    EXPECT_GT(saved.units, 0);
    EXPECT_EQ(play({.turns = 0, .load = "NEW.SAV"}).units, saved.units);
    EXPECT_EQ(play({.load = "RULES.TXT"}).outcome, Outcome::FileRefused);
}

TEST_F(Autoplay, ASecondGameInOneProcessRepeatsTheFirst)
{
    const Options options{.seed = 5, .size = {40, 50}, .turns = 80, .human = true, .check = true};
    const Report first = play(options);
    EXPECT_EQ(first.problems, std::vector<std::string>{});
    EXPECT_GT(first.cities, 7);
    EXPECT_NE(play({.seed = 6, .turns = 40}).state_hash, first.state_hash);
    EXPECT_EQ(play(options).state_hash, first.state_hash);
}

} // namespace
} // namespace qor::autoplay
