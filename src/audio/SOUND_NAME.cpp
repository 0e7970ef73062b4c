// SOUND_NAME: enumerator names.
#include "audio/SOUND_NAME.h"

namespace pellmark {

// Maps each enumerator to a string literal, which the caller need not free. A number cast to the
// enum without an enumerator, such as 5, gives "?".
const char* ToString(SOUND_NAME name) {
    switch (name) {
        case SOUND_NAME::PICK_UP_BLOCK:
            return "PICK_UP_BLOCK";
        case SOUND_NAME::LEVEL_RESOLVED:
            return "LEVEL_RESOLVED";
        case SOUND_NAME::PUT_BLOCK:
            return "PUT_BLOCK";
        case SOUND_NAME::WORLD_CLICK:
            return "WORLD_CLICK";
        case SOUND_NAME::BUTTON_CLICK:
            return "BUTTON_CLICK";
    }
    return "?";
}

}  // namespace pellmark
