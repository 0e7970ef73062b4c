// SOUND_NAME: enumerator names.
#include "audio/SOUND_NAME.h"

namespace pellmark {

const char* ToString(SOUND_NAME name) {
    switch (name) {
        case PICK_UP_BLOCK:
            return "PICK_UP_BLOCK";
        case LEVEL_RESOLVED:
            return "LEVEL_RESOLVED";
        case PUT_BLOCK:
            return "PUT_BLOCK";
        case WORLD_CLICK:
            return "WORLD_CLICK";
        case BUTTON_CLICK:
            return "BUTTON_CLICK";
    }
    return "?";
}

}  // namespace pellmark
