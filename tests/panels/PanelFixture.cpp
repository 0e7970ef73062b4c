// PanelFixture: scene start, board and progress helpers.
#include "panels/PanelFixture.h"

#include <nlohmann/json.hpp>

#include "data/LevelsLockManager.h"
#include "data/XML_Manager.h"
#include "foundation/Textures.h"
#include "game/GamePage.h"
#include "game/GameScene.h"
#include "items/Text.h"
#include "menu/MenuScene.h"
#include "support/GameLevels.h"

namespace pellmark::test {

// Prepares the fake platform for panel tests, starts the game scene on it and offers small helpers
// for boards, progress, frames and checks. The constructor registers levels, pictures, the click
// sound and both scenes, and StartGame then runs the game scene and fills in the shared game
// pointer. MakeBoard, MarkResolved and the parts check all go through that pointer, so StartGame
// has to come first. The pointer is borrowed from the scene's page and is not freed here.
void AddPanelPictures(FakeResources& resources, int levels) {
    struct Picture {
        const char* path;
        int width;
        int height;
    };
    const Picture pictures[] = {
        {"nextLevelPanel/nextLevelPanel_bgd", 480, 600},
        {"nextLevelPanel/nextLevelPanel_btnBack_released", 160, 90},
        {"nextLevelPanel/nextLevelPanel_btnBack_pressed", 160, 90},
        {"nextLevelPanel/nextLevelPanel_btnNextLevel_released", 241, 90},
        {"nextLevelPanel/nextLevelPanel_btnNextLevel_pressed", 241, 90},
        {"rateAppPanel/btn_rate_released", 241, 90},
        {"rateAppPanel/btn_rate_pressed", 241, 90},
        {"rateAppPanel/btn_later_released", 160, 90},
        {"rateAppPanel/btn_later_pressed", 160, 90},
        {"rateAppPanel/rate_dialog", 480, 185},
    };
    for (const Picture& picture : pictures) {
        resources.AddTexture(picture.path, picture.width, picture.height);
    }
    for (int level = 1; level <= levels; ++level) {
        resources.AddTexture("Images/diff_1/lvl" + std::to_string(level) + "/preview", 200, 200);
    }
}

PanelFixture::PanelFixture(int width, int height) : fake(width, height) {
    AddGameLevels(fake, std::vector<TestLevel>(10));
    fake.resources.AddClip(Sounds::ButtonClick, 0.2f);
    AddPanelPictures(fake.resources, 10);
    // Registering only makes the scene known by name; nothing runs until StartGame, so a test can
    // still prepare the fake platform first.
    fake.engine.RegisterScene(kGameSceneName, BuildGameScene);
    // The menu is another part's business; leaving for it only needs the scene to exist.
    fake.engine.RegisterScene(kMenuSceneName, [](Scene&, Platform&) {});
}

// The app id and the selected level are set before the engine starts the scene, so they are
// already in place when it is built.
void PanelFixture::StartGame(int levelId, const std::string& appId) {
    fake.app.appId = appId;
    GamePage::selectedLevelId = levelId;
    fake.engine.Start(kGameSceneName);
    const GamePage* page = fake.engine.FindObject("Game")->GetComponent<GamePage>();
    game = page == nullptr ? nullptr : page->GetGame();
    ASSERT_NE(game, nullptr) << "the game scene did not start";
}

Board* PanelFixture::MakeBoard(int boardSize, int cellSize) {
    Level level;
    level.boardSize = boardSize;
    // The board joins the game's item list. When MakeBoard is written as an argument of MakePanel,
    // it runs before MakePanel notes its first position, so the board is not counted among the
    // panel's items.
    Board* board = game->Create<Board>("board/tlo");
    board->Create(game, level, cellSize);
    return board;
}

void PanelFixture::ExpectHiddenTransparentParts(size_t first,
                                                const std::vector<ExpectedPart>& expected) {
    const std::vector<Item*> parts(game->ItemsList().begin() + static_cast<long>(first),
                                   game->ItemsList().end());
    // Stops here on a different count, since the loop below indexes both lists with the same
    // number.
    ASSERT_EQ(parts.size(), expected.size());
    for (size_t i = 0; i < parts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(parts[i]->DrawPriority(), expected[i].priority);
        EXPECT_EQ(parts[i]->TextureName(), expected[i].texture);
        EXPECT_TRUE(parts[i]->Hide());
        // A text keeps its visible colour in its style, so the item colour is checked only for the
        // other parts.
        if (const auto* text = dynamic_cast<const Text*>(parts[i])) {
            EXPECT_EQ(text->Style().textColor, kClear);
        } else {
            EXPECT_EQ(parts[i]->GetColor(), kClear);
        }
    }
}

void PanelFixture::MarkResolved(int levelId) {
    LevelsLockManager::MarkResolvedLevel(game, XML_Manager::Instance().LoadSavedData(), 0, levelId);
}

void PanelFixture::Frame(int ms) {
    // The engine takes seconds, so 300 ms is passed as 0.3.
    fake.engine.RunFrame(static_cast<float>(ms) / 1000.0f);
}

nlohmann::json PanelFixture::State() const {
    return fake.engine.State();
}

Vector2 Centre(const Button& button) {
    // Uses the drawn size, not the picture's: a back button of 161 × 91 at (35, 673) gives (115.5,
    // 718.5).
    return button.Position() + button.TextureSize() * 0.5f;
}

}  // namespace pellmark::test
