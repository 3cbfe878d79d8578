#include "base/files.h"
#include "base/paths.h"
#include "support/files/temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace qor {
namespace {

TEST(Paths, LookUpIgnoresCaseAndSeparatorButPrefersAnExactMatch)
{
    const test::TempFolder folder;
    folder.write("Sound/Horn.wav", "horn");
    EXPECT_EQ(read_text_file(folder.path("SOUND\\HORN.WAV")), "horn");
    EXPECT_EQ(native_path(folder.path("SOUND\\New.wav")), folder.path("Sound/New.wav"));
    EXPECT_FALSE(read_file(folder.path("Sound")));

    ASSERT_TRUE(replace_file(folder.path("sound/HORN.wav"), "replaced"));
    EXPECT_EQ(list_files(folder.path("Sound"), ".WAV"), std::vector<std::string>{"Horn.wav"});
}

TEST(Paths, OnlyTheLastComponentHasAnExtension)
{
    EXPECT_EQ(extension_of("my.games/first"), "");
    EXPECT_EQ(extension_of("my.games\\first.old.SAV"), ".SAV");
    EXPECT_EQ(folder_of("/first"), "/");
    EXPECT_EQ(folder_of("first"), "");
}

TEST(Paths, NamesThatLeaveTheirFolderAreRecognised)
{
    for (const char* name : {"../a", "a/../../b", "/etc/a", "\\a", ".\\..\\a"})
        EXPECT_FALSE(stays_inside_folder(name)) << name;
    for (const char* name : {"a", "a/../b", "..a"})
        EXPECT_TRUE(stays_inside_folder(name)) << name;
}

TEST(Files, AWriteThatRunsOutOfRoomKeepsTheOldFile)
{
    const test::TempFolder folder;
    const std::string file = folder.write("GAME.SAV", "old");

    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    const rlimit tiny{100, normal.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool replaced = replace_file(file, std::string(1000, 'x'));
    setrlimit(RLIMIT_FSIZE, &normal);

    EXPECT_FALSE(replaced);
    EXPECT_EQ(read_text_file(file), "old");
    EXPECT_EQ(list_files(folder.path()).size(), 1U);
}

TEST(Files, AWriterTouchesNoFileButItsOwn)
{
    const test::TempFolder folder;
    const std::string file = folder.path("GAME.SAV");
    // Another writer's file beside it, in the middle of its write.
    const std::string other = folder.write("GAME.SAV.part", "half of another game");

    ASSERT_TRUE(replace_file(file, "new"));
    simulate_write_failures([](std::string_view) { return true; });
    EXPECT_FALSE(replace_file(file, "lost"));
    simulate_write_failures({});

    EXPECT_EQ(read_text_file(file), "new");
    EXPECT_EQ(read_text_file(other), "half of another game");
    EXPECT_EQ(list_files(folder.path()), (std::vector<std::string>{"GAME.SAV", "GAME.SAV.part"}));

    // The player's file is as open to others as one made in the usual way.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    struct stat made {};
    ASSERT_EQ(::stat(file.c_str(), &made), 0);
    EXPECT_EQ(made.st_mode & 0777, 0666 & ~mask);
}

TEST(Files, ANameAsLongAsTheFolderAllowsIsReplaced)
{
    const test::TempFolder folder;
    const std::string file = folder.path(std::string(251, 'n') + ".SAV");
    ASSERT_TRUE(replace_file(file, "first"));
    ASSERT_TRUE(replace_file(file, "second"));
    EXPECT_EQ(read_text_file(file), "second");
    EXPECT_EQ(list_files(folder.path()).size(), 1U);
}

} // namespace
} // namespace qor
