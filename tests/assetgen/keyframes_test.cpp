/*
 * Checks that at_frame replaces a bracket of frame:value keys by its value at one frame, written
 * with three decimals, and passes other brackets through unchanged.
 */
#include "movie/keyframes.h"

#include <gtest/gtest.h>

namespace qor::assetgen {
namespace {

TEST(Keyframes, BecomeTheirValueAtTheFrameAndLeaveOtherBracketsAlone)
{
    struct Case {
        const char* text;
        int frame;
        const char* expected;
    };
    // Frame 12 lies 2/10 of the way from 4 to -6, giving 2; frame 99 holds the last value. The
    // loop wraps 10 to 2, halfway up to 8. Ease at t = 1/4 gives 3t² - 2t³ = 5/32, and 32 times
    // that is 5.
    for (const Case& c : {Case{"x[10:4 20:-6]y", 0, "x4.000y"},
                          {"[10:4 20:-6]", 12, "2.000"},
                          {"[10:4 20:-6]", 99, "-6.000"},
                          {"[step 0:1 5:2]", 4, "1.000"},
                          {"[loop 0:0 4:8 8:0]", 10, "4.000"},
                          {"[ease 0:0 4:32]", 1, "5.000"},
                          {"g[fill] [] [0:1", 3, "g[fill] [] [0:1"}})
        EXPECT_EQ(at_frame(c.text, c.frame), c.expected) << c.text;
}

} // namespace
} // namespace qor::assetgen
