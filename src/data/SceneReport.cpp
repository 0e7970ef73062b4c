// SceneReport: shared bindings and the scene-independent part of the `state` object.
#include "data/SceneReport.h"

#include <nlohmann/json.hpp>

#include "data/ProgressState.h"
#include "data/XML_Manager.h"
#include "foundation/AppIdentifier.h"
#include "foundation/ScreenSize.h"

namespace pellmark {

SceneReport::SceneReport(Platform& platform) : SceneComponent(platform) {
    ScreenSize::Bind(&platform.screen);
    AppIdentifier::Bind(&platform.app);
    XML_Manager::Bind(platform);
}

void SceneReport::DescribeState(nlohmann::json& state) const {
    state["clickables"] = nlohmann::json::array();
    DescribeProgress(state);
}

}  // namespace pellmark
