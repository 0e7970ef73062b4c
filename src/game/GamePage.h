// GamePage: host of the game scene; turns the pointer into touch events for the level
// controller and drives it every frame and GUI pass.
#pragma once

#include <memory>

#include "foundation/Enums.h"
#include "platform/Platform.h"

namespace pellmark {

class Game;

class GamePage : public SceneComponent {
public:
    explicit GamePage(Platform& platform);
    ~GamePage() override;

    // Index of the level to play within world 0; set by the menu, kept across scene switches.
    static inline int selectedLevelId = 0;

    void Start() override;
    void Update() override;
    void OnGUI() override;
    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnDisable() override;
    void OnScreenSizeChanged() override;
    void DescribeState(nlohmann::json& state) const override;

    Vector3 ConvertMousePos(Vector3 mousePos) const;
    bool IsMouseOnScreen(Vector3 mousePos) const;
    void UpdateDrag();

    Game* GetGame() const { return game.get(); }

protected:
    // Hands one touch event to the level controller.
    virtual void SendTouch(MyTouchEventType type, Vector2 pos, float flickLength);

private:
    // The release step: TAP for a short press without movement, then always RELEASED.
    void Release();
    Vector2 ConvertedPointer() const;

    std::unique_ptr<Game> game;
    Vector2 m_mousePrevPos;
    static constexpr float m_clickTime = 0.3f;
    float m_clickTimer = 0.0f;
    bool m_isMouseDown = false;
    bool m_isDragActive = false;
};

}  // namespace pellmark
