#include "engine/files/game_file.h"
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
        EXPECT_EQ(read(saved[0], &sign, 1), 1);
        usleep(moments() % 10'000);
        kill(saver, SIGKILL);
        int status = 0;
        waitpid(saver, &status, 0);
        close(saved[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "a save failed, in round " << round;
        ASSERT_EQ(read_game_file(path), LoadResult::Loaded) << "in round " << round;
    }
}

} // namespace
} // namespace qor
