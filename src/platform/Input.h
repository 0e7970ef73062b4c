// Input: the primary pointer and the back key, as the game reads them during a frame.
#pragma once

#include "platform/Geometry.h"

namespace pellmark {

class IInput {
public:
    virtual ~IInput() = default;
    // Pointer position in pixels with the origin at the bottom left and y up.
    virtual Vector3 MousePosition() const = 0;
    virtual bool IsPointerHeld() const = 0;
    // True only in the frame in which the pointer went down, or went up.
    virtual bool PointerWentDown() const = 0;
    virtual bool PointerWentUp() const = 0;
    // The back key (Escape, or the phone's back button) is held in this frame.
    virtual bool IsBackKeyHeld() const = 0;
};

class IScreen {
public:
    virtual ~IScreen() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
};

class IClock {
public:
    virtual ~IClock() = default;
    // Seconds of the current frame.
    virtual float DeltaTime() const = 0;
    // Seconds since the run started.
    virtual float TimeSinceStart() const = 0;
};

}  // namespace pellmark
