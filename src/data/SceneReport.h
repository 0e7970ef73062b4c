// SceneReport: binds the class-level services both scenes share, and opens the `state` object
// with the parts every scene has: the progress record and the list of clickables that the
// scene's own parts fill in.
#pragma once

#include "platform/Platform.h"

namespace pellmark {

class SceneReport : public SceneComponent {
public:
    // Binds ScreenSize, AppIdentifier and XML_Manager to the platform, before any other
    // component of the scene is made.
    explicit SceneReport(Platform& platform);

    void DescribeState(nlohmann::json& state) const override;
};

}  // namespace pellmark
