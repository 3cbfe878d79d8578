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
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            while (write_game_file(path, false))
                ++nations[human].treasury;
            _exit(1);
        }
        usleep(moments() % 20'000);
        kill(saver, SIGKILL);
        int status = 0;
        waitpid(saver, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "a save failed, in round " << round;
        ASSERT_EQ(read_game_file(path), LoadResult::Loaded) << "in round " << round;
    }
    EXPECT_GT(nations[human].treasury, 0) << "no save was ever completed";
}

} // namespace
} // namespace qor
