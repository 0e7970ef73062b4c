// BackKeyLatch: the phone's back key as both scene hosts read it: the back action runs once, in
// the first frame after the key is let go, unless the key was held past the hold time in the
// frame of the release.
#pragma once

namespace pellmark {

class BackKeyLatch {
public:
    // The menu holds the key for up to 1 s, the game scene for up to 2 s.
    explicit BackKeyLatch(float holdTime) : m_backButton_time(holdTime) {}

    // Once a frame with the frame's delta in seconds and whether the key is down now; true in
    // the frame the back action is due.
    bool Update(float deltaTime, bool keyHeld);

private:
    // The key went down and has not been let go of or held too long since.
    bool m_backButton_pressed = false;
    float m_backButton_time;
    // Seconds the key has been held.
    float m_backButton_timer = 0.0f;
};

}  // namespace pellmark
