// WindowedRun: the game in a window of a fixed size, played with the mouse or by touch, until the
// window is closed or the game quits.
#pragma once

#include "platform/sdl/GameRun.h"

namespace pellmark::sdl {

class WindowedRun : public GameRun {
public:
    using GameRun::GameRun;

    // 0 when the window was closed or the game quit, 1 when there is no display to open a
    // window on, 128 + the signal's number after SIGTERM or SIGINT. An unfinished level's
    // pieces are saved when the run ends and whenever the window loses the focus. Throws
    // std::runtime_error when SDL cannot make the window.
    int Run() override;
};

}  // namespace pellmark::sdl
