// GameSceneFixture: a running game scene on the fake platform, playing level 0 of a small
// catalogue, for tests of items and the controller.
#pragma once

#include <gtest/gtest.h>

#include "game/Game.h"
#include "game/GamePage.h"
#include "support/FakePlatform.h"
#include "support/GameLevels.h"

namespace pellmark::test {

class GameSceneFixture : public ::testing::Test {
protected:
    explicit GameSceneFixture(int width = 480, int height = 800,
                              const std::vector<test::TestLevel>& levels = {test::TestLevel{}},
                              bool withPictures = true)
        : fake(width, height) {
        AddGameLevels(fake, levels, withPictures);
        fake.engine.RegisterScene("GameScene", [](Scene& s, Platform& p) {
            s.AddObject("Game").AddComponent<GamePage>(p);
        });
        fake.engine.Start("GameScene");
        const GamePage* page = fake.engine.FindObject("Game")->GetComponent<GamePage>();
        game = page == nullptr ? nullptr : page->GetGame();
    }

    // Runs one frame of the scene: items updated, then drawn.
    void Frame(float seconds = 0.016f) { fake.engine.RunFrame(seconds); }

    FakePlatform fake;
    Game* game = nullptr;
};

}  // namespace pellmark::test
