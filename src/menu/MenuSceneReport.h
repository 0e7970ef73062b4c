// MenuSceneReport: the menu scene's `state` object: the visible window and what it shows, the
// sounds, and every pressable thing as a clickable. It reads the scene's host and its windows
// through their public getters.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "data/SceneReport.h"

namespace pellmark {

class MenuSceneReport : public SceneReport {
public:
    using SceneReport::SceneReport;

protected:
    // "window" from the host on the same object and, for each visible window, what it shows:
    // the main menu's, the levels window's and the other-games window's fields and clickables;
    // then "sounds" and "song".
    void DescribeScene(nlohmann::json& state) const override;
};

}  // namespace pellmark
