// FramePacer: when the window loop runs its next frame. While anything moves, frames come about
// 60 times a second; once the screen has been still for half a second the loop rests, waking for
// the next frame only when input arrives or a tenth of a second has passed, so that a still screen
// costs almost nothing and the game's own timers still run.
#pragma once

#include <SDL.h>

namespace pellmark::sdl {

class FramePacer {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    static constexpr double kRestSeconds = 0.1;
    static constexpr int kStillFramesBeforeRest = 30;

    // How long to wait after a frame: at least `atLeast` seconds, then, when resting, up to
    // `restUntil` seconds after the frame began unless input arrives first.
    struct Wait {
        double atLeast = 0.0;
        double restUntil = 0.0;
        friend bool operator==(const Wait&, const Wait&) = default;
    };

    // Counts the frame just run: whether it was presented, and how long it has taken so far.
    Wait FrameDone(bool presented, double secondsSinceFrameStart);
    bool Resting() const { return m_stillFrames >= kStillFramesBeforeRest; }

    // Sleeps as the wait says; the events that arrive stay queued for the next frame.
    static void Sleep(const Wait& wait, double secondsSinceFrameStart);

private:
    int m_stillFrames = 0;
};

}  // namespace pellmark::sdl
