// ProcessState: binds and resets the game's class-level state in one fixed order.
#include "session/ProcessState.h"

#include "audio/SoundManager.h"
#include "data/LevelsLockManager.h"
#include "data/XML_Manager.h"
#include "foundation/AppIdentifier.h"
#include "foundation/SceneHandOver.h"
#include "foundation/ScreenSize.h"

namespace pellmark {

ProcessState::ProcessState(Platform& platform) {
    // Reset must come before Bind: it clears what an earlier session left behind, and in the other
    // order it would undo the new bindings.
    Reset();
    Bind(platform);
}

ProcessState::~ProcessState() {
    Reset();
}

void ProcessState::Bind(Platform& platform) {
    ScreenSize::Bind(&platform.screen);
    AppIdentifier::Bind(&platform.app);
    XML_Manager::Bind(platform);
    SoundManager::Bind(platform.resources, platform.log);
}

void ProcessState::Reset() {
    SoundManager::Reset();
    // The progression and the hand-over record have no step in Bind, so Reset is what keeps them
    // from carrying over into the next session.
    LevelsLockManager::Reset();
    XML_Manager::Reset();
    AppIdentifier::Reset();
    ScreenSize::Reset();
    SceneHandOver::Reset();
}

}  // namespace pellmark
