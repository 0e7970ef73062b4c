// HeadlessRun: a scripted run without a window or sound device; frames advance as the script
// says and `shot` draws the last frame into a PNG.
#pragma once

#include "platform/sdl/GameRun.h"

namespace pellmark::sdl {

class HeadlessRun : public GameRun {
public:
    using GameRun::GameRun;

    // 0 at the end of the script, at `quit` or when the game quits; 2 for a malformed line or a
    // script that cannot be read; 1 when a command fails; 128 + the signal's number when SIGTERM
    // or SIGINT stopped it. An unfinished level's pieces are saved whichever way it ends.
    int Run() override;
};

}  // namespace pellmark::sdl
