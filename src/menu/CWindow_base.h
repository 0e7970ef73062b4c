// CWindow_base: a window of the menu scene: its name, whether it shows, and a full-screen
// background that keeps the 480 × 800 design's aspect ratio.
#pragma once

#include "foundation/Enums.h"
#include "platform/Platform.h"

namespace pellmark {

class CWindow_base {
public:
    CWindow_base(Platform& platform, EWindowName name, const char* textureBgd);
    virtual ~CWindow_base() = default;
    CWindow_base(const CWindow_base&) = delete;
    CWindow_base& operator=(const CWindow_base&) = delete;

    // Once at scene start, after every window exists.
    virtual void Init() {}
    // Every frame while visible.
    virtual void Update() {}
    // Every GUI pass while visible; draws the background, so windows call it first.
    virtual void DrawGui();
    virtual void onTouchEvent(MyTouchEventType /*type*/, Vector2 /*pos*/, float /*flickLength*/) {}
    virtual void OnBackKeyPressed() {}

    bool IsVisible() const { return m_isVisible; }
    void SetVisible(bool visible) { m_isVisible = visible; }
    EWindowName GetWindowName() const { return m_name; }
    const Rect& BackgroundRect() const { return m_bgdRect; }

    // Where a 480 × 800 background covers a screen of `width` × `height`: full height and cut at
    // both sides on screens narrower than 3 : 5, else full width and running past the bottom.
    static Rect BackgroundRectFor(int width, int height);

protected:
    Platform& m_platform;
    const Texture* m_textureBgd;
    Rect m_bgdRect;
    EWindowName m_name;
    bool m_isVisible = false;
};

}  // namespace pellmark
