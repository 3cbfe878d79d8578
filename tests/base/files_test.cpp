/*
 * Runs the path look-up and the whole-file reads and writes against real temporary folders.
 * Failures come from process limits, from huge sparse files and from a hook that runs during a
 * write; limits and hook last until they are reset, so a test puts them back before it goes on.
 * Most write tests also list the folder afterwards, because a leftover working file would show up
 * there and nowhere else.
 */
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
// This question sits in an #if of its own, since a preprocessor without __has_feature could not
// parse the call.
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
    // New.wav does not exist, so only the folder takes its spelling from the disk and the last
    // name stays as given.
    EXPECT_EQ(native_path(folder.path("SOUND\\New.wav")), folder.path("Sound/New.wav"));
    EXPECT_FALSE(read_file(folder.path("Sound")));

    ASSERT_TRUE(replace_file(folder.path("sound/HORN.wav"), "replaced"));
    // The write went into the existing file and kept its spelling; a second file differing only in
    // case would be listed here.
    EXPECT_EQ(list_files(folder.path("Sound"), ".WAV"), std::vector<std::string>{"Horn.wav"});
}

TEST(Paths, OnlyTheLastComponentHasAnExtension)
{
    EXPECT_EQ(extension_of("my.games/first"), "");
    // Either slash separates components, and only the last dot counts.
    EXPECT_EQ(extension_of("my.games\\first.old.SAV"), ".SAV");
    EXPECT_EQ(folder_of("/first"), "/");
    EXPECT_EQ(folder_of("first"), "");
}

TEST(Paths, NamesThatLeaveTheirFolderAreRecognised)
{
    // What counts is the depth reached on the way: a/../../b goes to 1, 0 and then -1, while
    // a/../b never drops below 0. In ..a the dots are just part of a name.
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
    // By default this signal ends the process when a file passes the limit. Ignored, it lets the
    // write fail with an error, so this must come before the limit.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool replaced = replace_file(file, std::string(1000, 'x'));
    // Only the soft limit was lowered, so it can be raised again. That happens before the checks,
    // whose own output may go to a file.
    setrlimit(RLIMIT_FSIZE, &normal);

    EXPECT_FALSE(replaced);
    EXPECT_EQ(read_text_file(file), "old");
    // The 100 bytes that did fit must not stay behind as a second file.
    EXPECT_EQ(list_files(folder.path()).size(), 1U);
}

TEST(Files, AWriterTouchesNoFileButItsOwn)
{
    const test::TempFolder folder;
    const std::string file = folder.path("GAME.SAV");
    // Another writer's file beside it, in the middle of its write.
    const std::string other = folder.write("GAME.SAV.part", "half of another game");

    ASSERT_TRUE(replace_file(file, "new"));
    // A hook that returns true makes the write fail.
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
    // With a umask of 022 this is 0644. A working file created for its owner alone would keep 0600
    // unless its mode were widened.
    EXPECT_EQ(made.st_mode & 0777, 0666 & ~mask);
}

TEST(Files, ANameAsLongAsTheFolderAllowsIsReplaced)
{
    const test::TempFolder folder;
    // 251 + 4 = 255 bytes, the usual limit for one name, so a working name made by adding to this
    // one would be too long.
    const std::string file = folder.path(std::string(251, 'n') + ".SAV");
    ASSERT_TRUE(replace_file(file, "first"));
    ASSERT_TRUE(replace_file(file, "second"));
    EXPECT_EQ(read_text_file(file), "second");
    EXPECT_EQ(list_files(folder.path()).size(), 1U);
}

/// Whether every character of `name` is whole in UTF-8, as file systems that keep names in it demand.
bool is_whole_utf8(std::string_view name)
{
    for (std::size_t at = 0; at < name.size();) {
        const auto lead = static_cast<unsigned char>(name[at]);
        // The lead byte gives the length: 0xE2 begins three bytes. 0x80 to 0xBF can only continue
        // a character, so as a lead they yield 0 and the name is refused.
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        // A character cut off by the end of the name is caught here, before the loop below would
        // read past it.
        if (length == 0 || at + length > name.size())
            return false;
        for (std::size_t next = at + 1; next < at + length; ++next) {
            if ((static_cast<unsigned char>(name[next]) & 0xC0) != 0x80)
                return false;
        }
        at += length;
    }
    return true;
}

TEST(Files, TheFileBeingWrittenHasAWholeName)
{
    // Each name puts a character of two, three or four bytes across the first 24 bytes of the name.
    for (const std::string& name : {std::string(23, 'k') + "\xC3\xB6.SAV", std::string(22, 'k') + "\xE2\x82\xAC.SAV",
                                    std::string(21, 'k') + "\xF0\x9D\x84\x9E.SAV", std::string(23, 'k') + "\xC3\xB6"}) {
        const test::TempFolder folder;
        const std::string file = folder.path(name);
        std::vector<std::string> seen;
        // The hook runs while the working file exists and the target does not yet, so the listing
        // holds just the working name.
        simulate_write_failures([&](std::string_view) {
            seen = list_files(folder.path());
            return true;
        });
        EXPECT_FALSE(replace_file(file, "new"));
        // The hook refers to this round's folder and list, so it must be gone before they are.
        simulate_write_failures({});
        ASSERT_EQ(seen.size(), 1U) << name;
        EXPECT_TRUE(is_whole_utf8(seen[0])) << seen[0];
        EXPECT_TRUE(list_files(folder.path()).empty());
        EXPECT_TRUE(replace_file(file, "new"));
        EXPECT_EQ(list_files(folder.path()), std::vector<std::string>{name});
    }
}

TEST(Files, AReplacedFileKeepsWhoMayReadIt)
{
    const test::TempFolder folder;
    const std::string latest = folder.write("GAME.SAV", "old");
    const std::string earlier = folder.path("GAME2.SAV");
    const auto mode_of = [](const std::string& path) {
        struct stat status {};
        // -1 equals no mode, so a missing file cannot pass a comparison.
        return ::stat(path.c_str(), &status) == 0 ? static_cast<int>(status.st_mode & 0777) : -1;
    };
    ASSERT_EQ(::chmod(latest.c_str(), 0600), 0);
    ASSERT_TRUE(replace_file(latest, "new"));
    // The mode comes from the file being replaced, not from the umask as for a new one.
    EXPECT_EQ(mode_of(latest), 0600);

    ASSERT_EQ(::chmod(latest.c_str(), 0640), 0);
    ASSERT_TRUE(replace_file_keeping_previous(latest, earlier, bytes_of("newer")));
    EXPECT_EQ(read_text_file(earlier), "new");
    EXPECT_EQ(mode_of(latest), 0640);
    // The old file takes its mode along to the earlier name, and the new file gets the same one.
    EXPECT_EQ(mode_of(earlier), 0640);
}

TEST(Files, TheOldFileMovesAsideOnlyAsTheNewOneTakesItsName)
{
    const test::TempFolder folder;
    const std::string latest = folder.write("GAME.SAV", "latest");
    const std::string earlier = folder.write("GAME2.SAV", "earlier");
    const std::vector<std::string> both{"GAME.SAV", "GAME2.SAV"};

    // The new file goes missing just before it would take the name, as if its rename failed.
    simulate_write_failures([&](std::string_view) {
        // The working file is recognised by its leading dot. Returning false lets the write carry
        // on, so it fails only at the rename.
        for (const std::string& name : list_files(folder.path()))
            if (name.starts_with('.'))
                remove_file(folder.path(name));
        return false;
    });
    EXPECT_FALSE(replace_file_keeping_previous(latest, earlier, bytes_of("lost")));
    simulate_write_failures({});
    EXPECT_EQ(read_text_file(latest), "latest");
    EXPECT_EQ(read_text_file(earlier), "earlier");
    EXPECT_EQ(list_files(folder.path()), both);

    ASSERT_TRUE(replace_file_keeping_previous(latest, earlier, bytes_of("newest")));
    EXPECT_EQ(read_text_file(latest), "newest");
    // Each success shifts by one: latest becomes earlier, and the former earlier text is gone.
    EXPECT_EQ(read_text_file(earlier), "latest");
    EXPECT_EQ(list_files(folder.path()), both);
}

TEST(Files, AWholeReadRefusesAFileOverItsLimitBeforeReadingIt)
{
    const test::TempFolder folder;
    const std::string file = folder.write("BIG.SAV", "abc");
    // The limit is inclusive: three bytes pass a limit of 3 and fail a limit of 2.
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
    // errno is looked at directly after each refusal, before another call can change it.
    const bool bytes_refused = !read_file(file) && errno == ENOMEM;
    return bytes_refused && !read_text_file(file) && errno == ENOMEM;
}

/// A file that finds no memory is refused, as a missing one would be, rather than ending the program.
TEST(FilesDeathTest, AWholeReadThatFindsNoMemoryIsRefused)
{
    const test::TempFolder folder;
    const std::string file = folder.write("BIG.SAV", "abc");
    std::filesystem::resize_file(file, std::uintmax_t{1} << 34);
    // The limit is never lifted, so it must die with the child process. _Exit leaves at once,
    // without running exit handlers in the little memory left.
    EXPECT_EXIT(std::_Exit(refuses_without_memory(file) ? 0 : 1), ::testing::ExitedWithCode(0), "");
}
#endif

} // namespace
} // namespace qor
