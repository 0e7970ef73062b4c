// The game scene's back key: it leaves for the menu once the key is let go, and the song goes on
// there where it was.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "foundation/AppIdentifier.h"
#include "game/GameScene.h"
#include "menu/MenuScene.h"
#include "support/DataFixture.h"

namespace pellmark {
namespace {

class BackKeyTest : public test::DataFixture {
protected:
    BackKeyTest() {
        SetCatalogue({"ooo"});
        for (const std::string& song : AppIdentifier::SongsList()) {
            fake.resources.AddClip(song, 90.0f);
        }
        fake.engine.RegisterScene(kGameSceneName, BuildGameScene);
        fake.engine.RegisterScene(kMenuSceneName, BuildMenuScene);
        fake.engine.Start(kGameSceneName);
    }

    void Frames(int n, float seconds = 0.1f) {
        for (int i = 0; i < n; ++i) {
            fake.engine.RunFrame(seconds);
        }
    }
    std::string Scene() const { return fake.engine.CurrentSceneName(); }
};

TEST_F(BackKeyTest, LeavesForTheLevelsWindowAfterTheKeyIsLetGoAndTheSongGoesOn) {
    Frames(20);  // two seconds into the first song
    const auto before = fake.engine.State()["song"];
    ASSERT_TRUE(before["playing"]);

    fake.SetBackKeyHeld(true);
    Frames(3);
    EXPECT_EQ(Scene(), kGameSceneName) << "nothing happens while the key is held";
    fake.SetBackKeyHeld(false);
    Frames(1);
    EXPECT_EQ(Scene(), kMenuSceneName);
    EXPECT_EQ(fake.engine.State()["window"], "Levels") << "the way back leads to the levels";

    Frames(1);
    const auto after = fake.engine.State()["song"];
    EXPECT_EQ(after["index"], before["index"]);
    EXPECT_TRUE(after["playing"]);
    EXPECT_NEAR(after["position"].get<double>(), before["position"].get<double>() + 0.5, 0.15);
}

TEST_F(BackKeyTest, ReleaseInTheFrameTheHoldPassesTwoSecondsDoesNothing) {
    fake.SetBackKeyHeld(true);
    Frames(1, 0.5f);  // marks the press
    Frames(3, 0.5f);  // 1.5 s counted since
    fake.SetBackKeyHeld(false);
    Frames(1, 0.6f);  // 2.1 s: the mark is cleared in the very frame of the release
    Frames(2);
    EXPECT_EQ(Scene(), kGameSceneName);

    // Held on past 2 s, the mark is cleared and set again in the same frame, and the timer starts
    // over: letting go a frame later leaves.
    fake.SetBackKeyHeld(true);
    Frames(6, 0.5f);
    fake.SetBackKeyHeld(false);
    Frames(1, 0.1f);
    EXPECT_EQ(Scene(), kMenuSceneName);
}

}  // namespace
}  // namespace pellmark
