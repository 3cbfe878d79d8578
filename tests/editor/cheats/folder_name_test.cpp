/*
 * Feeds typed folder names to find_bad_name_char, which returns a character that is not allowed,
 * or a null character when there is none.
 */
#include "editor/cheats/cheat_mode.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(ScenarioFolderName, OnlyCharactersThatEveryFolderCanHoldPass)
{
    struct Case {
        std::string typed, upper;
        char bad;
    };
    for (const Case& wanted : std::initializer_list<Case>{
             {"MY-MAP_1", "MY-MAP_1", '\0'},
             {"my-map", "MY-MAP", '\0'},
             {"!#$%&'()", "!#$%&'()", '\0'},
             {"@^`{}~09", "@^`{}~09", '\0'},
             {"MY MAP", "MY MAP", ' '},
             {"a.b", "A.B", '.'},
             {"up/down", "UP/DOWN", '/'},
             {"x\\y", "X\\Y", '\\'},
             {"semi;", "SEMI;", ';'},
             {"caf\xE9", "CAF\xE9", '\xE9'},
         }) {
        // The call upper-cases its argument in place, so it gets a copy. A refused name is
        // converted too: "a.b" becomes "A.B".
        std::string name = wanted.typed;
        EXPECT_EQ(find_bad_name_char(name), wanted.bad) << wanted.typed;
        EXPECT_EQ(name, wanted.upper);
    }
}

} // namespace
} // namespace qor
