// PlayArea: the column is the widest of at most 3/4 of the display's height and kWidest.
#include "platform/PlayArea.h"

#include <algorithm>

namespace pellmark {

PlayArea PlayArea::On(int displayWidth, int displayHeight) {
    const int width = std::max(1, std::min({displayWidth, kWidest, displayHeight * 3 / 4}));
    return {(displayWidth - width) / 2, width, displayHeight};
}

}  // namespace pellmark
