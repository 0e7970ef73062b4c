// StateReport: how the scene's components describe what a scripted run can see and press. Every
// pressable thing goes into the "clickables" array of the `state` object as
// {"name", "x", "y", "w", "h"}: its hit rectangle in screen pixels, origin at the top left.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/Geometry.h"

namespace pellmark {

// Lower-case, hyphenated names; things of one kind that come many at once carry their index
// after a hyphen ("piece-5", "level-3"), counted from 0 as the game counts them.
inline void AddClickable(nlohmann::json& state, const std::string& name, const Rect& rect) {
    state["clickables"].push_back(
        {{"name", name}, {"x", rect.x}, {"y", rect.y}, {"w", rect.width}, {"h", rect.height}});
}

inline nlohmann::json RectJson(const Rect& rect) {
    return {{"x", rect.x}, {"y", rect.y}, {"w", rect.width}, {"h", rect.height}};
}

}  // namespace pellmark
