// ScreenSize: one-time computation of the screen metrics.
#include "foundation/ScreenSize.h"

#include <stdexcept>

namespace pellmark {

// Only y is flipped: on a screen 800 pixels high, a pointer y of 100 becomes 700.
Vector3 ScreenSize::FromPointer(Vector3 pointer) {
    return {pointer.x, static_cast<float>(Height()) - pointer.y, pointer.z};
}

bool ScreenSize::Contains(Vector3 p) {
    return 0.0f < p.x && p.x < static_cast<float>(Width()) && 0.0f < p.y &&
           p.y < static_cast<float>(Height());
}

// Metrics already computed stay as they are until Reset. The screen is not owned and must stay
// valid until the first read.
void ScreenSize::Bind(const IScreen* screen) {
    s_screen = screen;
}

void ScreenSize::Reset() {
    s_screen = nullptr;
    s_computed = false;
    s_width = 0;
    s_height = 0;
    s_scale = 0.0f;
    // The margin cached there derives from Scale, so it would go stale if only the metrics were
    // cleared.
    Const::Reset();
}

void ScreenSize::ComputeOnce() {
    if (s_computed) {
        return;
    }
    if (s_screen == nullptr) {
        throw std::logic_error("ScreenSize read before a screen was bound");
    }
    s_width = s_screen->Width();
    s_height = s_screen->Height();
    s_scale = static_cast<float>(s_width) / 480.0f;
    s_computed = true;
}

int ScreenSize::Width() {
    ComputeOnce();
    return s_width;
}

int ScreenSize::Height() {
    ComputeOnce();
    return s_height;
}

float ScreenSize::Scale() {
    ComputeOnce();
    return s_scale;
}

int Const::PlaceOnBlockPanel_BoardWdth() {
    if (!s_boardWidthComputed) {
        // The cast truncates: a 720-pixel-wide screen has scale 1.5, and 4.5 becomes 4.
        s_boardWidth = static_cast<int>(ScreenSize::Scale() * 3.0f);
        s_boardWidthComputed = true;
    }
    return s_boardWidth;
}

}  // namespace pellmark
