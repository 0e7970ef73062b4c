// SceneReport: the scene-independent part of the `state` object.
#include "data/SceneReport.h"

#include <nlohmann/json.hpp>

#include "data/XML_Manager.h"

namespace pellmark {

// Fills the common part of the state object and then hands over to the derived scene's
// DescribeScene. The clickables array is created first, so it already exists when the scene adds
// its own part.
SceneReport::SceneReport(Platform& platform) : SceneComponent(platform) {}

void SceneReport::DescribeState(nlohmann::json& state) const {
    state["clickables"] = nlohmann::json::array();
    DescribeProgress(state);
    DescribeScene(state);
}

void DescribeProgress(nlohmann::json& state) {
    const XML_Manager* manager = XML_Manager::InstanceIfCreated();
    const SaveData* data = manager != nullptr ? manager->SavedDataIfLoaded() : nullptr;
    // A missing manager also ends here, so manager can be used without another null check below.
    if (data == nullptr) {
        return;
    }
    nlohmann::json levels = nlohmann::json::array();
    // Calling front() on an empty list is undefined, so a record without worlds reports an empty
    // levels array.
    if (!data->difficultLevels.empty()) {
        for (const LevelSaveData& level : data->difficultLevels.front().levels) {
            levels.push_back(ToString(level.state));
        }
    }
    state["progress"] = {{"sound", data->isSoundEnabled},           {"music", data->isMusicEnabled},
                         {"lastSongIndex", data->lastSongIndex},    {"appRated", data->appRated},
                         {"unsaved", manager->HasUnsavedChanges()}, {"levels", std::move(levels)}};
}

}  // namespace pellmark
