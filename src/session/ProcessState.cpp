// ProcessState: binds and resets the game's class-level state in one fixed order.
#include "session/ProcessState.h"

#include <stdexcept>

#include "audio/SoundManager.h"
#include "data/LevelsLockManager.h"
#include "data/XML_Manager.h"
#include "foundation/AppIdentifier.h"
#include "foundation/SceneHandOver.h"
#include "foundation/ScreenSize.h"

namespace pellmark {

ProcessState::ProcessState(Platform& platform) : m_platform(platform) {
    // Refused before anything is touched: a constructor that throws runs no destructor, so the
    // living owner's bindings and s_alive stay as they are.
    if (s_alive) {
        throw std::logic_error("a second ProcessState while one still owns the game's state");
    }
    s_alive = true;
    // Clears whatever was left at class level before this owner came, so that Bind starts from a
    // known state.
    Reset();
    Bind();
}

ProcessState::~ProcessState() {
    Reset();
    s_alive = false;
}

void ProcessState::Relaunch() {
    Reset();
    Bind();
}

void ProcessState::Bind() {
    ScreenSize::Bind(&m_platform.screen);
    AppIdentifier::Bind(&m_platform.app);
    XML_Manager::Bind(m_platform);
    SoundManager::Bind(m_platform.resources, m_platform.log);
}

void ProcessState::Reset() {
    SoundManager::Reset();
    // LevelsLockManager and SceneHandOver have no step in Bind, which hands them nothing of the
    // platform; they are only cleared here.
    LevelsLockManager::Reset();
    XML_Manager::Reset();
    AppIdentifier::Reset();
    ScreenSize::Reset();
    SceneHandOver::Reset();
}

}  // namespace pellmark
