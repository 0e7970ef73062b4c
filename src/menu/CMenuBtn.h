// CMenuBtn: a pressable picture of the menu scene; pressed while a held finger is on it, clicked
// when the finger is lifted on it.
#pragma once

#include <string>
#include <vector>

#include "foundation/Enums.h"
#include "menu/IMenuButton.h"
#include "platform/Platform.h"

namespace pellmark {

class CMenuBtn {
public:
    // Either texture may be null (a missing picture, or a button that draws its own).
    CMenuBtn(Platform& platform, std::string name, const Texture* textureReleased,
             const Texture* texturePressed);
    virtual ~CMenuBtn() = default;
    CMenuBtn(const CMenuBtn&) = delete;
    CMenuBtn& operator=(const CMenuBtn&) = delete;

    // The pressed picture's size, scaled to the screen.
    virtual Vector2 GetTextureSize() const;
    // Places the button with its top-left corner at (x, y), at its texture size.
    virtual void SetPos(float x, float y);
    // Presses on PRESSED over the button, clicks on RELEASED over a pressed button, and lets go
    // whenever the finger is elsewhere.
    virtual void onTouchEvent(MyTouchEventType type, Vector2 pos);
    // The click sound, then every listener in registration order.
    virtual void OnClick();
    virtual void DrawGui();

    const std::string& GetName() const { return m_name; }
    void AddListener(IMenuButton* listener) { m_btnListeners.push_back(listener); }
    // Strictly inside the rectangle on all four edges.
    bool IsFingerOnIt(Vector2 clickPos) const;

    const Rect& GetRect() const { return m_rect; }
    bool IsPressed() const { return m_isPressed; }

protected:
    // The texture's pixel size times the screen scale; (0, 0) for a missing texture.
    static Vector2 ScaledSize(const Texture* texture);

    Platform& m_platform;
    const Texture* m_textureReleased;
    const Texture* m_texturePressed;
    Rect m_rect;
    std::string m_name;
    std::vector<IMenuButton*> m_btnListeners;
    bool m_isPressed = false;
};

}  // namespace pellmark
