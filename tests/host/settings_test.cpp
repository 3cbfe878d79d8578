/*
 * Checks an ini file's values and its exact text after rewriting, and the lock through which a
 * second copy of the program calls up the first.
 */
#include "base/files.h"
#include "host/ini.h"
#include "host/single_instance.h"
#include "support/files/temp_folder.h"
#include "window_fixture.h"

namespace qor::host {
namespace {

TEST(Ini, KeysAreFoundInTheirSectionAndWritingKeepsTheRest)
{
    const test::TempFolder folder;
    const std::string file = folder.write("A.INI", "; mine\n[Game]\nLevel = 3x\r\n\n[host]\nscreen=1024X768");
    EXPECT_EQ(read_ini_int(file, "GAME", "level", -1), 3);
    EXPECT_EQ(read_ini_int(file, "Game", "Screen", -1), -1);
    EXPECT_EQ(configured_screen_size(file), (Size{1024, 768}));

    ASSERT_TRUE(write_ini(file, "Game", "Level", "4") && write_ini(file, "Game", "New", "1") &&
                write_ini(file, "Host", "Screen", "large") && write_ini(file, "More", "Key", ""));
    // A section keeps its spelling while a key takes the new one. New goes in before the blank
    // line, and the CR LF ending has become LF.
    EXPECT_EQ(read_text_file(file), "; mine\n[Game]\nLevel=4\nNew=1\n\n[host]\nScreen=large\n\n[More]\nKey=\n");
    EXPECT_EQ(configured_screen_size(file), Size{});
}

using SingleInstance = WindowFixture;

TEST_F(SingleInstance, ASecondCopyRaisesTheFirst)
{
    const test::TempFolder unique;
    const WindowId main = open({0, 0, 300, 300}, 20, full_frame);
    {
        InstanceLock first(unique.path());
        EXPECT_TRUE(first.is_first());
        first.answer_later_copies();
        // This lock is a temporary, gone before pump() runs, so its request to the first copy has
        // to outlast it.
        EXPECT_FALSE(InstanceLock(unique.path()).is_first());
        pump();
        EXPECT_TRUE(is_maximized(main));
    }
    EXPECT_TRUE(InstanceLock(unique.path()).is_first());
}

} // namespace
} // namespace qor::host
