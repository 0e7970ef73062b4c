// CSplashScreen: the first window of a run: one picture for 1.5 seconds, then the main menu.
#pragma once

#include "menu/CWindow_base.h"

namespace pellmark {

class CSplashScreen : public CWindow_base {
public:
    explicit CSplashScreen(Platform& platform);

    // Counts the time shown and opens the main menu once it is over.
    void Update() override;

    float Timer() const { return m_timer; }

private:
    static constexpr float m_time = 1.5f;
    float m_timer = 0.0f;
};

}  // namespace pellmark
