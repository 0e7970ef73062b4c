// GamePage: scene start, frame step, and the pointer-to-touch translation.
#include "game/GamePage.h"

#include <nlohmann/json.hpp>

#include "game/Game.h"

namespace pellmark {

GamePage::GamePage(Platform& platform) : SceneComponent(platform) {}
GamePage::~GamePage() = default;

void GamePage::Start() { game = std::make_unique<Game>(selectedLevelId, this); }
void GamePage::Update() {}
void GamePage::OnGUI() {}
void GamePage::OnPointerDown() {}
void GamePage::OnPointerUp() {}
void GamePage::OnDisable() {}
void GamePage::OnScreenSizeChanged() {}
void GamePage::DescribeState(nlohmann::json&) const {}
Vector3 GamePage::ConvertMousePos(Vector3 p) const { return p; }
bool GamePage::IsMouseOnScreen(Vector3) const { return true; }
void GamePage::UpdateDrag() {}
void GamePage::Release() {}

}  // namespace pellmark
