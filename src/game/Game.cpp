// Game: the item list with its frame step and GUI pass.
#include "game/Game.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "audio/SoundManager_SceneObject.h"
#include "game/Board.h"
#include "game/GamePage.h"
#include "game/Item.h"
#include "menu/MenuScene.h"
#include "pieces/BlocksManager.h"

namespace pellmark {

Game::Game(int levelId, GamePage* page) : gamePage(page), actualLevelId(levelId) {}

Game::~Game() {
    ClearItems();
}

Platform& Game::GetPlatform() const {
    return gamePage->GetPlatform();
}

void Game::AddToComponents(Item* item) {
    itemsList.push_back(item);
}

void Game::RemoveFromComponents(Item* item) {
    std::erase(itemsList, item);
}

int Game::CompareByDrawPriority(const Item& i1, const Item& i2) {
    return static_cast<int>(i1.DrawPriority()) - static_cast<int>(i2.DrawPriority());
}

void Game::ClearItems() {
    itemsList.clear();
    m_ownedItems.clear();
}

void Game::LoadContent() {
    for (Item* item : itemsList) {
        item->LoadContent();
    }
}

void Game::Init() {
    blockDrawing = false;
    isLevelResolved = false;
    for (Item* item : itemsList) {
        item->Init();
    }
}

void Game::Update(TimeSpan elapsedTime) {
    // By index, so that an item made during the step is updated in the same frame.
    for (size_t i = 0; i < itemsList.size(); ++i) {
        itemsList[i]->Update(elapsedTime);
    }
    UpdateBackButton();
}

void Game::UpdateBackButton() {
    const Platform& platform = GetPlatform();
    if (m_backButton_pressed) {
        m_backButton_timer += platform.clock.DeltaTime();
        if (m_backButton_timer > m_backButton_time) {
            m_backButton_pressed = false;
            m_backButton_timer = 0.0f;
        }
    }
    if (platform.input.IsBackKeyHeld()) {
        m_backButton_pressed = true;
    } else if (m_backButton_pressed) {
        m_backButton_pressed = false;
        m_backButton_timer = 0.0f;
        OnBackBtnPressed();
    }
}

void Game::OnBackBtnPressed() {
    ExitGamePage();
}

void Game::ExitGamePage() {
    // The song goes on in the menu where it is now.
    SoundManager_SceneObject::SetCurrentSongProgress(
        SoundManager::Instance().GetCurrentSongProgress());
    GetPlatform().scenes.LoadScene(kMenuSceneName);
}

void Game::Draw() {
    if (blockDrawing) {
        return;
    }
    if (drawPriorityHasChange) {
        std::stable_sort(itemsList.begin(), itemsList.end(), [](const Item* a, const Item* b) {
            return CompareByDrawPriority(*a, *b) < 0;
        });
        drawPriorityHasChange = false;
    }
    for (Item* item : itemsList) {
        item->Draw();
    }
}

void Game::onTouchEvent(MyTouchEventType, Vector2, float) {}

void Game::CreateBaseObject(int) {}

void Game::LoadLevel(int, int) {}

void Game::NextLevel() {}

void Game::SetLevelResolved(bool isResolved) {
    isLevelResolved = isResolved;
}

void Game::ShowNextLevelPanel() {}

void Game::ShowRateAppPanel() {}

void Game::LogAnalytics() {}

void Game::SaveBlocksPosition() {}

int Game::GetLevelCount() const {
    return 0;
}

std::string Game::GetAuthorName(int) const {
    return {};
}

std::string Game::GetPaintingName(int) const {
    return {};
}

void Game::setBannerHeight(float) {}

void Game::DescribeState(nlohmann::json&) const {}

std::string Game::PreviewPath(int difficultLevelId, int levelId) {
    return "Images/diff_" + std::to_string(difficultLevelId + 1) + "/lvl" +
           std::to_string(levelId + 1) + "/preview";
}

}  // namespace pellmark
