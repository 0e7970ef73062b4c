// SceneReport: opens the `state` object with the parts every scene has: the list of clickables that
// the scene's own parts fill in and the progress record. Each scene's report derives from it and
// adds the rest.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/Platform.h"

namespace pellmark {

class SceneReport : public SceneComponent {
public:
    explicit SceneReport(Platform& platform);

    // An empty "clickables" list and "progress", then what the scene adds.
    void DescribeState(nlohmann::json& state) const final;

protected:
    // The scene's own part of the `state` object; nothing in a scene without a report of its own.
    virtual void DescribeScene(nlohmann::json& /*state*/) const {}
};

// Adds "progress": {"sound", "music", "lastSongIndex", "appRated", "unsaved" (a failed write
// left something in memory only), "levels": [state names of world 0]} once the progress record
// exists; creates neither the record nor the singleton.
void DescribeProgress(nlohmann::json& state);

}  // namespace pellmark
