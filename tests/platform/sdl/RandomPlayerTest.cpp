// RandomPlayerTest: the randomised player on every level of the shipped game and three screen
// shapes, and the seeds it found faults with, kept as regression cases.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/sdl/RandomPlayer.h"

namespace pellmark::sdl::test {
namespace {

constexpr int kLevels = 20;

struct Shape {
    int width;
    int height;
};

// A phone at the design size, a big phone, and a 3:4 tablet whose height limits the block.
constexpr Shape kShapes[] = {{480, 800}, {1080, 1920}, {768, 1024}};

std::string Describe(const PlayerRun& run) {
    return std::to_string(run.width) + "x" + std::to_string(run.height) + "_level" +
           std::to_string(run.level) + "_seed" + std::to_string(run.seed);
}

void PlayAndReport(const PlayerRun& run) {
    RandomPlayer player(run);
    const std::string broken = player.Play();
    if (broken.empty()) {
        return;
    }
    // The script is also left beside the test, for the replay.
    const std::string file = "random-player-" + Describe(run) + ".txt";
    std::ofstream(file) << player.Replay();
    ADD_FAILURE() << broken << "\n(written to " << file << ")\n" << player.Replay();
}

class RandomPlayerTest : public ::testing::TestWithParam<PlayerRun> {};

TEST_P(RandomPlayerTest, EveryTouchLandsWhereThePlayerSeesIt) {
    PlayAndReport(GetParam());
}

std::string Name(const ::testing::TestParamInfo<PlayerRun>& info) {
    return Describe(info.param);
}

// Every level on every shape; two levels a shape, other ones on each, also with the back key,
// which leaves through the menu (whose pictures take their time to load) and comes back to the
// pieces where they were left.
std::vector<PlayerRun> EveryLevelOnEveryShape() {
    std::vector<PlayerRun> runs;
    for (int s = 0; s < static_cast<int>(std::size(kShapes)); ++s) {
        for (int level = 0; level < kLevels; ++level) {
            const bool backKey = level % 10 == 3 * s;
            runs.push_back({kShapes[s].width, kShapes[s].height, level, 1, 10, backKey});
        }
    }
    return runs;
}

INSTANTIATE_TEST_SUITE_P(Levels, RandomPlayerTest, ::testing::ValuesIn(EveryLevelOnEveryShape()),
                         Name);

// Runs that found a fault, kept once it was mended.
struct FoundFault {
    PlayerRun run;
    const char* what;
};

const FoundFault kFound[] = {
    {{480, 800, 0, 5, 10, true}, "a tray piece left selected, with the rotate buttons in the tray"},
    {{1080, 1920, 2, 4, 10, false}, "a tray piece left selected"},
    {{480, 800, 0, 3, 10, false}, "one long frame carried the row of slots off the screen"},
    {{480, 800, 2, 5, 10, false}, "one long frame carried the row of slots off the screen"},
    {{480, 800, 3, 3, 10, false},
     "a piece that glided into the scrolling tray rested off its slot"},
    {{480, 800, 5, 3, 10, false}, "a piece rested on the far side of the ring from its slot"},
    {{480, 800, 2, 6, 10, false}, "a slot's glide ended short of the slot"},
    {{1080, 1920, 4, 8, 10, false}, "a piece rested a screen away from its slot"},
    {{480, 800, 17, 3, 10, true}, "a piece rested one slot off its own"},
};

std::vector<PlayerRun> FoundRuns() {
    std::vector<PlayerRun> runs;
    for (const FoundFault& found : kFound) {
        runs.push_back(found.run);
    }
    return runs;
}

INSTANTIATE_TEST_SUITE_P(Found, RandomPlayerTest, ::testing::ValuesIn(FoundRuns()), Name);

}  // namespace
}  // namespace pellmark::sdl::test
