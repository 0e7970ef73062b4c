// FrameInput: the pointer and back key as seen by one frame, fed by the back-end or a script.
#pragma once

#include "platform/Input.h"

namespace pellmark {

class FrameInput : public IInput {
public:
    explicit FrameInput(const IScreen& screen) : m_screen(screen) {}

    // Pointer position in screen pixels, origin top left, y down.
    void MovePointer(Vector2 position) { m_position = position; }
    Vector2 PointerPosition() const { return m_position; }
    void Press();
    // A release that arrives in the same frame as its press is kept for the next frame, so that
    // every press is seen for at least one frame.
    void Release();
    void SetBackKeyHeld(bool held) { m_backHeld = held; }
    // Whether the player holds the back key, whoever has taken it.
    bool BackKeyHeldByPlayer() const { return m_backHeld; }
    // While taken (by something over the scene, such as a full-screen ad) the scene sees the
    // back key as not held.
    void SetBackKeyTaken(bool taken) { m_backTaken = taken; }
    // Clears this frame's edges; called by the engine after each frame.
    void EndFrame();

    Vector3 MousePosition() const override;
    bool IsPointerHeld() const override { return m_held; }
    bool PointerWentDown() const override { return m_wentDown; }
    bool PointerWentUp() const override { return m_wentUp; }
    bool IsBackKeyHeld() const override { return m_backHeld && !m_backTaken; }

private:
    const IScreen& m_screen;
    Vector2 m_position;
    bool m_held = false;
    bool m_wentDown = false;
    bool m_wentUp = false;
    bool m_releasePending = false;
    bool m_backHeld = false;
    bool m_backTaken = false;
};

}  // namespace pellmark
