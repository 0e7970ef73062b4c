// SaveRetry: the scene component that writes what failed writes left in memory only, at every
// scene start and whenever the app may be stopped (after waiting for the writes still going on
// in the background), so that nothing the player did is lost once the storage takes writes
// again.
#pragma once

#include "platform/Platform.h"

namespace pellmark {

class SaveRetry : public SceneComponent {
public:
    using SceneComponent::SceneComponent;

    void Start() override;
    // Comes after the scene's own components, which may just have failed to save.
    void OnSuspend() override;
};

}  // namespace pellmark
