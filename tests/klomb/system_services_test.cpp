/*
 * Checks the services beneath the game: memory handles, the fatal error box, disk files, resource
 * libraries, timers, waiting, pseudo threads, random streams, pointer lists and starting programs.
 * Tests that need files, message boxes or a clock use the media fixture, whose folder receives the
 * files and whose boxes are collected in a list. The random tests call reset_process_state()
 * first, because the generator's state is shared by the whole process and an earlier test would
 * otherwise change the draws.
 */
#include "base/files.h"
#include "base/resettable.h"
#include "host/headless/headless.h"
#include "host/system/programs.h"
#include "klomb/random_streams.h"
#include "klomb/vlist.h"
#include "media_fixture.h"
#include "qx/pc/disk_file.h"
#include "qx/pc/error_daemon.h"
#include "qx/pc/pctimer.h"
#include "qx/pc/pseudo_thread.h"
#include "qx/pc/resources.h"

#include <thread>
#include <tuple>

namespace qor::test {
namespace {

using testing::ElementsAre;
using SystemServices = MediaTest;

TEST_F(SystemServices, ResizingAndDuplicatingKeepTheBytes)
{
    QXHandle block = QXNewHandle(3);
    QXCopyHuge("abc", QXLockHandle(block), 3);
    // Both variables name one block until QXDuplicateHandle gives copy a block of its own, so the
    // resizing and disposal below leave "abc" in it.
    QXHandle copy = block;
    QXDuplicateHandle(copy);
    // Shrinking to 2 drops the 'c' for good: growing to 4 adds zeros and does not bring it back.
    EXPECT_EQ(QXSetHandleSize(block, 2), 0);
    EXPECT_EQ(QXSetHandleSize(block, 4), 0);
    EXPECT_THAT(Bytes(QXHandleBytes(block).begin(), QXHandleBytes(block).end()), ElementsAre('a', 'b', 0, 0));
    EXPECT_EQ(QXDisposeHandle(block), 0);
    EXPECT_EQ(QXLockHandle(block), nullptr);
    EXPECT_EQ(text_of(QXHandleBytes(copy)), "abc");
    QXDisposeHandle(copy);
}

TEST_F(SystemServices, AFailedAllocationRaisesTheFatalBoxAndKeepsTheOldBlock)
{
    QXHandle block = QXNewHandle(3);
    EXPECT_NE(QXSetHandleSize(block, 0xFFFFFFFF), 0);
    EXPECT_EQ(QXHandleSize(block), 3U);
    QXDisposeHandle(block);

    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].caption, "KLOMB Application Error");
    EXPECT_THAT(boxes[0].text, testing::StartsWith("Error: \tERR_MEMALLOCFAILED\n\n File: \t..\\SOURCE\\QX\\PC\\PCMEM\n"
                                                   " Line: \t75\n\nStack trace:\n"));
    EXPECT_THAT(boxes[0].text,
                testing::ContainsRegex("\tklomb_tests\t\n.*\n\nMemory Info:\n +Total linear space:\t[1-9]"));
    EXPECT_EQ(qx_error_daemon.LastSeverity(), Severity::MemAllocFailed);
}

TEST_F(SystemServices, FilesReadLinesAndFindOverlappingMatches)
{
    DiskFile file("absent.txt", FileMode::Open);
    EXPECT_EQ(file.file_handle, 0);
    EXPECT_FALSE(is_file("absent.txt"));

    ASSERT_TRUE(QXCreateFile("notes.txt", file));
    ASSERT_TRUE(QXWriteLine(file, "abc") && QXWriteLine(file, "") && QXWriteLine(file, "xaaab"));
    ASSERT_TRUE(QXOpenFile(".\\NOTES.TXT", file));
    std::string line;
    // A read returns at most 4 characters, so "xaaab" comes in two parts. The empty line is passed
    // over, and at the end of the file a read still succeeds with an empty string.
    for (const char* expected : {"abc", "xaaa", "b", ""}) {
        EXPECT_TRUE(QXReadLine(file, line, 4));
        EXPECT_EQ(line, expected);
    }
    // The search for "aab" starts to match at 8, fails on the third 'a', and must fall back to
    // find the match at 9. Without a match the position ends at the file's length, 14, so the read
    // after the loop gets nothing.
    for (const auto& [text, expected] : {std::pair{"aab", 9U}, {"zz", 14U}}) {
        std::uint32_t position = 0;
        EXPECT_TRUE(QXSetFilePos(file, 0) && QXFindInFile(file, text) && QXGetFilePos(file, position));
        EXPECT_EQ(position, expected);
    }
    EXPECT_TRUE(QXReadFile(file, line.data(), 1)) << "a short read is a success";
    EXPECT_TRUE(QXCloseFile(file));
    EXPECT_EQ(QXFileSize(file), 0U);
}

TEST_F(SystemServices, ResourcesComeFromTheProgramFirstThenInOrderOfOpening)
{
    folder.write("qor2.res/GIFS/1", "program");
    for (const std::string library : {"a", "b", "c"})
        for (const char* resource : {".dll/GIFS/1", ".dll/GIFS/2", ".dll/CvPc/1_gif"})
            folder.write(library + resource, library);
    // The text is copied into a string while the temporary LoadedResource still holds the bytes.
    const auto found = [](std::string_view tag, int number) {
        return std::string(text_of(LoadedResource(tag, number).Bytes()));
    };

    ResourceFile a("A.DLL");
    const ResourceFile b("b.dll");
    const ResourceFile c("c.dll");
    // A library that cannot be opened gives 0 and takes no place in the table, as the count
    // further down relies on.
    EXPECT_EQ(QXOpenResourceFile("d.dll"), 0);
    EXPECT_EQ(found("GIFS", 1), "program");
    EXPECT_EQ(found("GIFS", 2), "a");
    // Tags are compared with their case, unlike the library name A.DLL above.
    EXPECT_EQ(found("gifs", 2), "");
    a.Close();
    EXPECT_EQ(found("GIFS", 2), "b");

    // The dot of the name matches the underscore in the stored 1_gif. Library a is closed by now,
    // so b answers.
    std::string name = "1.gif";
    const QXResource named = QXFindNamedResource("CvPc", name);
    EXPECT_EQ(text_of(QXLockResource(named)), "b");
    QXFreeResource(named);

    // Libraries b and c still hold two places, so this fills the table, and the same library may
    // be opened many times.
    std::array<ResourceFile, max_resource_files - 2> more;
    for (ResourceFile& library : more)
        EXPECT_TRUE(library.Open("a.dll"));
    EXPECT_FALSE(a.Open("a.dll"));
}

TEST_F(SystemServices, TimersCountDownAndFreeTheirSlots)
{
    for (const int no_slot : {1, 0, 17})
        ResetTimer(no_slot);
    std::vector<std::pair<int, int>> calls;
    const auto note = [&calls](int slot, int remaining) { calls.emplace_back(slot, remaining); };
    // Within 1300 ms slot 1 runs at 400 and 800 and is then free; slot 2 runs at 500 and 1000 and
    // keeps reporting -1. A timer with a count of 0 is never called, yet it holds its slot, so the
    // table is full until slot 1 ends.
    QXAddTimer(note, 400, 2);
    QXAddTimer(note, 500, repeat_forever);
    for (int slot = 3; slot <= timer_slot_count; ++slot)
        EXPECT_EQ(QXAddTimer(note, 100, 0), slot);
    EXPECT_EQ(QXAddTimer(note, 100, 1), 0);
    pump_for(1300);
    EXPECT_THAT(calls, ElementsAre(std::pair(1, 1), std::pair(2, -1), std::pair(1, 0), std::pair(2, -1)));
    EXPECT_EQ(QXAddTimer(note, 100, 1), 1);
}

TEST_F(SystemServices, WaitingLetsNoTimerInAndDoesNotWrap)
{
    bool called = false;
    QXAddTimer([&called](int, int) { called = true; }, 10, 1);
    const std::uint32_t start = QXTicks();
    // A negative wait returns at once. The unit of QXWait is not a tick: 2500 of them last 2400
    // ticks.
    QXWait(-5);
    QXWait(2500);
    EXPECT_NEAR(QXTicks() - start, 40 * 60, 1);
    EXPECT_FALSE(called);
}

TEST_F(SystemServices, APseudoThreadRunsOnceMoreAfterAStopRequest)
{
    int steps = 0;
    // The step returns true to be called again. A stop for slot 0 leaves it running, and a stop
    // for its own slot lets one more step through before the slot is free.
    const int slot = QXStartPseudoThread([&steps] { return ++steps > 0; });
    QXStopPseudoThread(0);
    pump_until([&steps] { return steps == 3; });
    QXStopPseudoThread(slot);
    QXPumpAll();
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(QXStartPseudoThread([] { return false; }), slot);
}

TEST(RandomStreams, EachKeepsItsOwnState)
{
    reset_process_state();
    // The state goes from 1 to 1 * 1103515245 + 12345 = 1103527590. Dividing by 65536 gives 16838,
    // and 16838 % 100 is 38.
    EXPECT_EQ(QXRandom(100), 38);
    EXPECT_EQ(QXGetRandomSeed(), 1103527590U);
    for (int stream = 0; stream < 4; ++stream) {
        EXPECT_EQ(QXNewRandomStream(), stream);
        // A new stream is selected at once and starts from 0, so a single draw leaves 12345 in it,
        // which the last check finds in stream 3.
        QXRandom(1);
    }
    EXPECT_EQ(QXNewRandomStream(), no_random_stream);
    QXSetRandomSeed(5);
    // The 6 must show up neither in the state outside the streams, which stays 5, nor in stream 3.
    // Selecting 4, one past the last stream, leads back to that outside state.
    QXSetStreamSeed(6);
    QXSelectRandomStream(4);
    EXPECT_EQ(QXGetRandomSeed(), 5U);
    QXSelectRandomStream(3);
    EXPECT_EQ(QXGetRandomSeed(), 12345U);
}

TEST(RandomStreams, EveryDrawButOfNothingAdvancesTheState)
{
    reset_process_state();
    EXPECT_EQ(QXRandom(0), 0);
    EXPECT_EQ(QXGetRandomSeed(), 1U);
    EXPECT_EQ(QXRandom(1), 0);
    EXPECT_EQ(QXGetRandomSeed(), 1103527590U);

    // Each pair starts from the seed 1, so the draw is 16838 reduced to the range.
    const std::tuple<int, int, int> ranges[] = {{3, 3, 3}, {10, 19, 18}, {-5, 5, 3}, {0, 65534, 16838}};
    for (const auto& [low, high, drawn] : ranges) {
        QXSetRandomSeed(1);
        EXPECT_EQ(QXRandomRange(low, high), drawn) << low << ".." << high;
    }
}

TEST(VList, TheCursorFollowsEachChange)
{
    char a = 0, b = 0, c = 0;
    VList list;
    list.Append(&b);
    list.Insert(&a);
    EXPECT_EQ(list.Prev(), nullptr);
    list.Insert(&c);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Find(&b), &b);
    // A removal leaves the cursor on an element that remains, first c and then a, until the list
    // is empty.
    list.RemoveCurrent();
    EXPECT_EQ(list.Current(), &c);
    list.RemoveCurrent();
    EXPECT_EQ(list.Current(), &a);
    list.RemoveCurrent();
    EXPECT_TRUE(list.IsEmpty());
}

TEST_F(SystemServices, AProgramStartsWithoutAShell)
{
    EXPECT_FALSE(QXLaunchProgram("no-such-program-anywhere"));
    // Quotes group words, but the semicolon is an ordinary character here; a shell would have
    // ended the command at it.
    ASSERT_TRUE(QXLaunchProgram(R"(touch "two words" a;b)"));
    while (host::last_started_program_runs())
        std::this_thread::yield();
    EXPECT_TRUE(is_file("two words") && is_file("a;b"));
}

TEST_F(SystemServices, AFileThatCannotBeWrittenOpensForReading)
{
    // Unlike a file without the permission, a running program resists even the superuser.
    DiskFile file("/proc/self/exe", FileMode::Open);
    // The first of the four bytes is not a letter, so the comparison starts at the second.
    std::string magic(4, ' ');
    ASSERT_TRUE(QXReadFile(file, magic.data(), 4));
    EXPECT_EQ(magic.substr(1), "ELF");
    EXPECT_FALSE(file.writable);
    // Even a write of no bytes fails on a file opened for reading.
    EXPECT_FALSE(QXWriteFile(file, "", 0));
}

} // namespace
} // namespace qor::test
