// SOUND_NAME: the sound effects the game plays by name, with their fixed numbers.
#pragma once

#include <cstdint>

namespace pellmark {

enum class SOUND_NAME : std::int32_t {
    PICK_UP_BLOCK = 1,
    LEVEL_RESOLVED = 2,
    PUT_BLOCK = 3,
    WORLD_CLICK = 4,
    BUTTON_CLICK = 7,
};

// The enumerator's name, as the `state` output spells it.
const char* ToString(SOUND_NAME name);

}  // namespace pellmark
