// PlayArea: the area is at most 3:4 wide, 9:16 tall and kWidest wide, centred clear of the insets.
#include "platform/PlayArea.h"

#include <algorithm>

namespace pellmark {

PlayArea PlayArea::On(int displayWidth, int displayHeight, SafeInsets insets) {
    // The area stands in the display's middle, as SDL centres it: an inset on one side keeps the
    // same strip free on the other.
    const int freeWidth = std::max(1, displayWidth - 2 * std::max({insets.left, insets.right, 0}));
    const int freeHeight =
        std::max(1, displayHeight - 2 * std::max({insets.top, insets.bottom, 0}));
    const int width = std::max(1, std::min({freeWidth, kWidest, freeHeight * 3 / 4}));
    const int height = std::max(1, std::min(freeHeight, width * 16 / 9));
    return {(displayWidth - width) / 2, width, height, (displayHeight - height) / 2};
}

}  // namespace pellmark
