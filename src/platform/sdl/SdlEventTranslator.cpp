// SdlEventTranslator: mouse, touch and keys to FrameInput.
#include "platform/sdl/SdlEventTranslator.h"

namespace pellmark::sdl {

void SdlEventTranslator::Pump() {
    BeginFrame();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        Handle(event);
    }
}

void SdlEventTranslator::BeginFrame() {
    m_backWentDown = false;
    if (m_backReleasePending) {
        m_backReleasePending = false;
        m_input.SetBackKeyHeld(false);
    }
}

void SdlEventTranslator::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            m_quit = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                m_quit = true;
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                m_suspend = true;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            m_suspend = true;
            break;
        // SDL also reports a touch as mouse events from SDL_TOUCH_MOUSEID; the finger events
        // below already carry it.
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                m_input.MovePointer(
                    {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                m_input.MovePointer(
                    {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
                if (event.type == SDL_MOUSEBUTTONDOWN) {
                    m_input.Press();
                } else {
                    m_input.Release();
                }
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // Fingers that SDL makes up from the mouse are the mouse, handled above.
            if (event.tfinger.touchId != SDL_MOUSE_TOUCHID) {
                HandleFinger(event.tfinger, event.type);
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event.key);
            break;
        default:
            break;
    }
}

void SdlEventTranslator::HandleFinger(const SDL_TouchFingerEvent& finger, Uint32 type) {
    if (type == SDL_FINGERDOWN && !m_finger) {
        m_finger = finger.fingerId;
    }
    if (m_finger != finger.fingerId) {
        return;  // only the first finger down is the pointer
    }
    m_input.MovePointer({finger.x * static_cast<float>(m_screen.Width()),
                         finger.y * static_cast<float>(m_screen.Height())});
    if (type == SDL_FINGERDOWN) {
        m_input.Press();
    } else if (type == SDL_FINGERUP) {
        m_input.Release();
        m_finger.reset();
    }
}

void SdlEventTranslator::HandleKey(const SDL_KeyboardEvent& key) {
    if (!IsBackKey(key.keysym.scancode)) {
        return;
    }
    if (key.type == SDL_KEYDOWN) {
        m_input.SetBackKeyHeld(true);
        m_backReleasePending = false;
        m_backWentDown = m_backWentDown || !key.repeat;
    } else if (m_backWentDown) {
        // A phone's back button sends its press and release together; keep it held for one
        // frame so the game sees it.
        m_backReleasePending = true;
    } else {
        m_input.SetBackKeyHeld(false);
    }
}

}  // namespace pellmark::sdl
