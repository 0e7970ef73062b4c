// ScreenSize: the screen metrics every layout is computed from, read once from the platform at
// first use and fixed for the rest of the run. Sizes are designed for a 480-pixel-wide screen and
// multiplied by Scale.
#pragma once

#include "platform/Input.h"

namespace pellmark {

class ScreenSize {
public:
    static int Width();
    static int Height();
    static float Scale();

    // The platform's pointer position (origin bottom left) in screen coordinates (origin top left).
    static Vector3 FromPointer(Vector3 pointer);
    // Strictly inside the screen, in screen coordinates.
    static bool Contains(Vector3 p);

    // The screen the metrics are read from at first use.
    static void Bind(const IScreen* screen);
    // Forgets the metrics and the bound screen, so that a test starts fresh.
    static void Reset();

private:
    static void ComputeOnce();

    static inline const IScreen* s_screen = nullptr;
    static inline bool s_computed = false;
    static inline int s_width = 0;
    static inline int s_height = 0;
    // The screen's width over the 480-pixel design width.
    static inline float s_scale = 0.0f;
};

// Layout constants.
class Const {
public:
    // Margin in pixels that the selection frame and the tray slots leave around a piece.
    static int PlaceOnBlockPanel_BoardWdth();
    static constexpr int TimeSleepToShowDimnessAndNextLevelPanel = 300;
    static constexpr int TimeToShowNextLevelBtn = 600;
    static constexpr int TopPanelHeight = 49;
    static constexpr int TimeToShowTopPanel = 500;

    static void Reset() {
        s_boardWidthComputed = false;
        s_boardWidth = 0;
    }

private:
    static inline bool s_boardWidthComputed = false;
    static inline int s_boardWidth = 0;
};

}  // namespace pellmark
