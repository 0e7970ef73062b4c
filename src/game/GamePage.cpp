// GamePage: scene start, frame step, and the pointer-to-touch translation of the game scene.
#include "game/GamePage.h"

#include <algorithm>

#include "game/Game.h"

namespace pellmark {
namespace {

constexpr float kLongestFrameSeconds = 3600.0f;

}  // namespace

GamePage::GamePage(Platform& platform) : SceneComponent(platform) {}
GamePage::~GamePage() = default;

void GamePage::Start() {
    const int levelId = selectedLevelId;
    // The controller is kept only once its level is built, so that a level that cannot be built
    // leaves nothing half-made for the frame steps and touches that follow. It is in place while
    // the level is built because the ads ask it which level that is.
    game = std::make_unique<Game>(levelId, this);
    try {
        game->LoadLevel(0, levelId);
        game->LoadContent();
        game->Init();
    } catch (...) {
        game.reset();
        throw;
    }
    SetUpAds();
}

void GamePage::Update() {
    if (!game) {
        return;
    }
    const float delta = GetPlatform().clock.DeltaTime();
    // Whole milliseconds, truncated; a frame longer than an hour (a machine woken from sleep)
    // counts an hour, the longest a script may ask for, which keeps the count an int.
    const int ms = static_cast<int>(std::clamp(delta, 0.0f, kLongestFrameSeconds) * 1000.0f);
    game->Update(TimeSpan::FromMilliseconds(ms));
    if (m_isMouseDown) {
        m_clickTimer += delta;
        UpdateDrag();
    }
}

void GamePage::OnGUI() {
    if (game) {
        game->Draw();
    }
}

void GamePage::OnPointerDown() {
    m_isMouseDown = true;
    m_clickTimer = 0.0f;
    SendTouch(MyTouchEventType::PRESSED, PointerTracker::ScreenPointer(GetPlatform().input), 0.0f);
}

void GamePage::OnPointerUp() {
    // A release can carry the finger's last movement (a touch lifted where it has just moved):
    // that movement reaches the held piece before it is dropped.
    if (m_isMouseDown && m_pointer.FollowRelease(GetPlatform().input)) {
        m_isDragActive = true;
        SendTouch(MyTouchEventType::DRAG, PointerTracker::ScreenPointer(GetPlatform().input),
                  m_pointer.StepX());
    }
    Release();
}

void GamePage::OnDisable() {
    ReleaseAds();
}

void GamePage::OnSuspend() {
    if (game) {
        game->SaveUnfinishedLevel();
    }
}

void GamePage::OnScreenSizeChanged() {
    GetPlatform().log.Write("screen size changed");
}

void GamePage::UpdateDrag() {
    const Vector2 cur = PointerTracker::ScreenPointer(GetPlatform().input);
    switch (m_pointer.Follow(GetPlatform().input)) {
        case PointerTracker::Step::LeftScreen:
            // Leaving the screen ends the press at once; the platform's own release follows later.
            Release();
            break;
        case PointerTracker::Step::Moved:
            m_isDragActive = true;
            SendTouch(MyTouchEventType::DRAG, cur, m_pointer.StepX());
            break;
        case PointerTracker::Step::Recorded:
        case PointerTracker::Step::Stayed:
            break;
    }
}

void GamePage::Release() {
    m_pointer.Forget();
    const Vector2 pos = PointerTracker::ScreenPointer(GetPlatform().input);
    if (!m_isDragActive && m_clickTimer < m_clickTime) {
        GetPlatform().log.Write("onmouseClick");
        SendTouch(MyTouchEventType::TAP, pos, 0.0f);
    }
    SendTouch(MyTouchEventType::RELEASED, pos, 0.0f);
    m_isMouseDown = false;
    m_isDragActive = false;
    m_clickTimer = 0.0f;
}

void GamePage::SendTouch(MyTouchEventType type, Vector2 pos, float flickLength) {
    if (game) {
        game->onTouchEvent(type, pos, flickLength);
    }
}

}  // namespace pellmark
