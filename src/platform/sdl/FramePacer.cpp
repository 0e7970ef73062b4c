// FramePacer: the frame period, the rest after a still half second, and the sleep between frames.
#include "platform/sdl/FramePacer.h"

#include <algorithm>

namespace pellmark::sdl {
namespace {

Uint32 Milliseconds(double seconds) {
    return static_cast<Uint32>(std::max(0.0, seconds) * 1000.0);
}

}  // namespace

FramePacer::Wait FramePacer::FrameDone(bool presented, double secondsSinceFrameStart) {
    m_stillFrames = presented ? 0 : std::min(m_stillFrames + 1, kStillFramesBeforeRest);
    Wait wait{std::max(0.0, kFrameSeconds - secondsSinceFrameStart), 0.0};
    if (Resting()) {
        wait.restUntil = kRestSeconds;
    }
    return wait;
}

void FramePacer::Sleep(const Wait& wait, double secondsSinceFrameStart) {
    if (const Uint32 ms = Milliseconds(wait.atLeast); ms > 0) {
        SDL_Delay(ms);
    }
    // Frames never come closer than the frame period, however fast input arrives; a resting
    // loop then waits for input, which ends the rest at once.
    const double rest = wait.restUntil - secondsSinceFrameStart - wait.atLeast;
    if (const Uint32 ms = Milliseconds(rest); wait.restUntil > 0.0 && ms > 0) {
        SDL_WaitEventTimeout(nullptr, static_cast<int>(ms));
    }
}

}  // namespace pellmark::sdl
