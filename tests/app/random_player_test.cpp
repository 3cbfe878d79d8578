#include "random_player/random_player.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

class RandomInput : public testing::TestWithParam<unsigned> {};

TEST_P(RandomInput, BreaksNothing)
{
    EXPECT_EQ(play_at_random({.seed = GetParam(), .inputs = 1000}).failure, "");
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInput, testing::Range(1U, 7U));

} // namespace
} // namespace qor
