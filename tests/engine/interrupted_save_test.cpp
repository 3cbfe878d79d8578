/*
 * Checks that a saved game on disk stays loadable when the saving process is killed at an
 * arbitrary moment, and when two processes save under one name at once. Both tests fork, so the
 * children change their own copies of the game tables and share only the file with the parent. The
 * parent judges the result by loading or decoding that file.
 */
#include "base/files.h"
#include "base/numbers.h"
#include "engine/files/game_file.h"
#include "model/files/saved_game.h"
#include "support/rules/rules_test.h"

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace qor {
namespace {

using InterruptedSave = test::RulesTest;

TEST_F(InterruptedSave, NeverLeavesAFileThatWillNotLoad)
{
    for (int x = 0; x < map_width; x += 2)
        place_unit(UnitTypeId::Militia, human, x, 10);
    const std::string path = folder.path("GAME.SAV");
    ASSERT_TRUE(write_game_file(path, false));

    // Default seeding gives the same series of delays in each run, though the point a save has
    // reached when the signal arrives still varies.
    std::minstd_rand moments;
    for (int round = 0; round < 100; ++round) {
        std::array<int, 2> saved{};
        ASSERT_EQ(pipe(saved.data()), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            while (write_game_file(path, false) && write(saved[1], "!", 1) == 1)
                ++nations[human].treasury;
            _exit(1);
        }
        // Once a save is complete the saver is surely at work, however busy the machine is.
        close(saved[1]);
        char sign = 0;
        // The parent has closed its own writing end, so if the saver dies before its first save,
        // this read returns 0 instead of blocking for good.
        EXPECT_EQ(read(saved[0], &sign, 1), 1);
        usleep(moments() % 10'000);
        kill(saver, SIGKILL);
        int status = 0;
        waitpid(saver, &status, 0);
        close(saved[0]);
        // Only a failed save or a failed pipe write leads the saver to _exit, so an end by signal
        // shows that it was still saving when killed.
        ASSERT_TRUE(WIFSIGNALED(status)) << "a save failed, in round " << round;
        ASSERT_EQ(read_game_file(path), LoadResult::Loaded) << "in round " << round;
    }
}

TEST_F(InterruptedSave, TwoCopiesSavingOneNameEachLeaveAWholeGame)
{
    // The three games differ only in the treasury, so their files are also of one length.
    const std::string path = folder.path("GAME.SAV");
    const auto treasury_saved = [&] {
        const auto contents = read_file(path);
        SavedGame saved;
        if (!contents || decode_saved_game(*contents, saved) != LoadResult::Loaded)
            return -1;
        // A whole game gives 1000, 1001 or 1002, so the -1 used for a missing or damaged file
        // cannot be mistaken for one.
        return int{saved.nations[human].treasury};
    };
    nations[human].treasury = 1000;
    ASSERT_TRUE(write_game_file(path, false));

    constexpr int saves = 150;
    constexpr int failed_save = 1;
    constexpr int left_no_whole_game = 2;
    std::array<pid_t, 2> writers{};
    for (int copy = 0; copy < 2; ++copy) {
        writers[copy] = fork();
        ASSERT_GE(writers[copy], 0);
        if (writers[copy] == 0) {
            nations[human].treasury = wrap_i16(1001 + copy);
            int faults = 0;
            for (int save = 0; save < saves; ++save) {
                // The faults are bits, so a status of 3 means both kinds occurred. A treasury of
                // 1000 counts as a fault here, since this copy's own save has already replaced the
                // first file.
                if (!write_game_file(path, false))
                    faults |= failed_save;
                // The other copy may have renamed its file over this one since: either game is whole.
                else if (const int treasury = treasury_saved(); treasury != 1001 && treasury != 1002)
                    faults |= left_no_whole_game;
            }
            _exit(faults);
        }
    }

    int reads = 0;
    int unreadable = 0;
    std::array<int, 2> statuses{};
    std::array<bool, 2> done{};
    while (!done[0] || !done[1]) {
        ++reads;
        if (const int treasury = treasury_saved(); treasury < 1000 || treasury > 1002)
            ++unreadable;
        // WNOHANG keeps the reads going while the writers run. A writer already collected must not
        // be waited for again, hence the test of done first.
        for (int copy = 0; copy < 2; ++copy)
            done[copy] = done[copy] || waitpid(writers[copy], &statuses[copy], WNOHANG) == writers[copy];
    }
    for (const int status : statuses)
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "a copy ended with " << WEXITSTATUS(status)
            << ": 1 a save failed, 2 a save reported done left no whole game";
    EXPECT_EQ(unreadable, 0) << "of " << reads << " reads";
}

} // namespace
} // namespace qor
