#include "base/files.h"
#include "base/paths.h"
#include "support/files/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>

// The sanitizers reserve more address space than a limit on it leaves.
#if defined(__SANITIZE_ADDRESS__)
#define QOR_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define QOR_SANITIZED 1
#endif
#endif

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

TEST(Files, AWholeReadRefusesAFileOverItsLimitBeforeReadingIt)
{
    const test::TempFolder folder;
    const std::string file = folder.write("BIG.SAV", "abc");
    EXPECT_EQ(read_text_file(file, 3), "abc");
    EXPECT_EQ(read_file(file, 3), (Bytes{'a', 'b', 'c'}));
    EXPECT_FALSE(read_text_file(file, 2));
    EXPECT_EQ(errno, EFBIG);

    // Sparse: were it read, it would need a terabyte.
    std::filesystem::resize_file(file, std::uintmax_t{1} << 40);
    EXPECT_FALSE(read_file(file, 1000));
    EXPECT_EQ(errno, EFBIG);
}

#ifndef QOR_SANITIZED
/// Run in a process of its own: its address space is cut to 4 GiB, and the file is 16.
bool refuses_without_memory(const std::string& file)
{
    const rlimit small{std::uintmax_t{1} << 32, RLIM_INFINITY};
    setrlimit(RLIMIT_AS, &small);
    const bool bytes_refused = !read_file(file) && errno == ENOMEM;
    return bytes_refused && !read_text_file(file) && errno == ENOMEM;
}

/// A file that finds no memory is refused, as a missing one would be, rather than ending the program.
TEST(FilesDeathTest, AWholeReadThatFindsNoMemoryIsRefused)
{
    const test::TempFolder folder;
    const std::string file = folder.write("BIG.SAV", "abc");
    std::filesystem::resize_file(file, std::uintmax_t{1} << 34);
    EXPECT_EXIT(std::_Exit(refuses_without_memory(file) ? 0 : 1), ::testing::ExitedWithCode(0), "");
}
#endif

} // namespace
} // namespace qor
