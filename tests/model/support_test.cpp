/*
 * Checks the low-level helpers of the model: the report and shutdown after a fatal error, the
 * memory pool, file extensions, zero-terminated texts, and sorting and bit helpers. The fatal
 * error tests share process-wide state, so their fixture resets it before and after each one and
 * points the text settings at a temporary folder. What that folder holds decides which names the
 * report can give. A fault that ends the process is run in a child process by EXPECT_EXIT, while
 * one under a FatalErrorTrap arrives as an exception.
 */
#include "base/resettable.h"
#include "model/support/bits.h"
#include "model/support/fatal_error.h"
#include "model/support/game_files.h"
#include "model/support/mem_pool.h"
#include "model/support/sort_by_keys.h"
#include "model/support/zstrings.h"
#include "model/text/text_settings.h"
#include "support/files/temp_folder.h"

#include <gmock/gmock.h>

#include <cstdio>

namespace qor {
namespace {

using testing::ElementsAre;

class FatalReport : public testing::Test {
protected:
    FatalReport()
    {
        reset_process_state();
        reset_text_settings(folder.path());
    }
    // The body runs before `folder` is destroyed, so the state is reset while the folder it points
    // to still exists.
    ~FatalReport() override { reset_process_state(); }

    test::TempFolder folder;
};

TEST_F(FatalReport, NamesWhatItCanAndNumbersTheRest)
{
    const FatalError error{FatalCode::PoolUnavailable, Module::WorldMap, "the line", 12, -3};
    // Nothing is in the folder yet, so code and module appear as numbers. The match stops at
    // "Most" because errno, which follows, has no known value here.
    EXPECT_THAT(fatal_report(error),
                testing::StartsWith("Error \"-2\" in module \"5\" data: 12 -3\n'the line'\n\nMost"));

    // Code -2 takes the second line, "two", without what follows the tab. Module 5 has no line
    // among the four and stays a number. The closing text ends before the line of asterisks.
    folder.write("ERRORS.DB", "one\r\ntwo\tremark\r\n");
    folder.write("MODULES.DB", "a\nb\nc\nd\n");
    folder.write("*warn0.dat", "Sorry.\n*** end\nunseen\n");
    EXPECT_FALSE(open_game_file("/nowhere/GAME.TXT"));
    note_allocation(500, true);
    // Set last, since the file calls above may change errno themselves.
    errno = 7;
    EXPECT_EQ(fatal_report(error),
              "Error \"two\" in module \"5\" data: 12 -3\n'the line'\nTried to allocate 500 bytes.\n\n"
              "File open failed: /nowhere/GAME.TXT\nMost recent DOS error:    7\n\nSorry.\n");
}

// There are ten slots, numbered from 0 in order of registration. The eleventh call gets -1 and its
// function must not run: abort() would spoil the exit code. Empty slots are passed over.
TEST_F(FatalReport, CleansUpInReverseAndExitsWithThree)
{
    reset_text_settings(test::shipped_game_folder());
    EXPECT_EQ(register_cleanup([] { std::fputs("first", stderr); }), 0);
    EXPECT_EQ(register_cleanup([] { std::fputs("second ", stderr); }), 1);
    for (int slot = 2; slot < 10; ++slot)
        EXPECT_EQ(register_cleanup(nullptr), slot);
    EXPECT_EQ(register_cleanup([] { std::abort(); }), -1);
    EXPECT_EXIT(fatal_error(FatalCode::OutOfMemory, Module::WorldMap), testing::ExitedWithCode(3),
                "not enough memory\" in module \"World map\".*second first");
}

TEST_F(FatalReport, ShowsThePlayerTheReportBeforeCleaningUp)
{
    reset_text_settings(test::shipped_game_folder());
    register_cleanup([] { std::fputs("cleaned", stderr); });
    fatal_presenter = [](const std::string& report) {
        std::fputs(("shown <" + report + ">").c_str(), stderr);
        fatal_error(FatalCode::PoolFull, Module::Popups); // A second fault shows no second window.
    };
    // The pattern fixes the order: report, window, second report, cleanup. `[^<]*` before
    // "cleaned" proves that no second window opened.
    EXPECT_EXIT(fatal_error(FatalCode::FileOrSectionMissing, Module::GameFiles, "GAME.TXT @MAINMENU"),
                testing::ExitedWithCode(3),
                "^Error \"A file that the game needs, or a section of it, is missing\" in module \"Rules and game "
                "files\" data: 0 0\n'GAME.TXT @MAINMENU'\n.*shown <Error \"A file.*'GAME.TXT @MAINMENU'.*>"
                "Error \"A memory pool is full\"[^<]*cleaned$");
    // The fault ran in the child, so the presenter is still set in this process and has to be
    // taken out for later tests.
    fatal_presenter = nullptr;
}

TEST(MemPool, HandsOutItsBlockFrontToBack)
{
    MemPool pool;
    // Freeing is allowed before init_pool() and, as below, twice in a row.
    free_pool(pool);
    init_pool(pool, Module::Events, 10);
    const char* first = alloc_from_pool(pool, 3).data();
    EXPECT_EQ(alloc_from_pool(pool, 5).data(), first + 3);
    try {
        const FatalErrorTrap trap;
        // 3 + 5 of the 10 bytes are used, so a request for 3 meets the 2 that are left. The error
        // carries both numbers.
        alloc_from_pool(pool, 3);
        FAIL();
    } catch (const FatalError& error) {
        EXPECT_EQ(error.code, FatalCode::PoolFull);
        EXPECT_EQ(error.module, Module::Events);
        EXPECT_EQ(std::pair(error.data1, error.data2), std::pair(3, 2));
    }
    // Empties the pool but keeps its block, so the full 10 bytes are handed out again from the
    // same address.
    reset_pool(pool);
    EXPECT_EQ(alloc_from_pool(pool, 10).data(), first);
    free_pool(pool);
    free_pool(pool);
    EXPECT_EQ(pool.size, 0);
}

// A dot in a folder name is no extension, with either kind of slash. The last component comes out
// in capitals while the folders keep their case, and only what follows the last dot is replaced.
TEST(FileUtilities, OnlyTheLastComponentHasAnExtension)
{
    EXPECT_EQ(add_default_extension("v1.2/game", "txt"), "v1.2/GAME.TXT");
    EXPECT_EQ(add_default_extension("inter.dat", "TXT"), "INTER.DAT");
    EXPECT_EQ(change_extension("v1.2\\a.b.sav", "scn"), "v1.2\\A.B.SCN");
    EXPECT_EQ(change_extension("v1.2\\a", "scn"), "v1.2\\A.SCN");
}

TEST(FileUtilities, TerminatedTexts)
{
    ByteWriter writer;
    write_zstring("AB", writer);
    EXPECT_THAT(writer.bytes(), ElementsAre('A', 'B', 0, 0x1A));
    write_zstring(std::string(90, 'x'), writer);

    ByteReader reader(writer.bytes());
    EXPECT_EQ(read_zstring(reader), "AB");
    // The first text takes 4 bytes with its two end marks. The long one is read for 80 bytes, of
    // which 79 are kept, so the position is 4 + 80 = 84.
    EXPECT_EQ(read_zstring(reader), std::string(79, 'x'));
    EXPECT_EQ(reader.position(), 84U);
}

TEST(SmallHelpers, SortIsStableAndStopsAtTheCount)
{
    std::array keys{3, 1, 3, 2, 0};
    std::array values{10, 11, 12, 13, 14};
    // Only the first four pairs are sorted, so key 0 stays last. The two keys of 3 keep their
    // values in the order 10, 12.
    sort_by_keys(4, values, keys);
    EXPECT_THAT(keys, ElementsAre(1, 2, 3, 3, 0));
    EXPECT_THAT(values, ElementsAre(11, 13, 10, 12, 14));
    // 0x381 has four bits set, but only the two in its low byte 0x81 are counted.
    EXPECT_EQ(count_bits(0x381), 2);
    // A negative count shifts right and rounds down: -5 becomes -3, where a division would give
    // -2.
    EXPECT_EQ(shift_by(-5, -1), -3);
}

} // namespace
} // namespace qor
