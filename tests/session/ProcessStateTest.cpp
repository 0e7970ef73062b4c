// ProcessState: one reset takes every singleton and hand-over field back to the start of a run,
// and one bind makes the singletons usable again on the platform's services.
#include "session/ProcessState.h"

#include <gtest/gtest.h>

#include "audio/SoundManager.h"
#include "data/XML_Manager.h"
#include "foundation/AppIdentifier.h"
#include "foundation/SceneHandOver.h"
#include "support/DataFixture.h"

namespace pellmark {
namespace {

class ProcessStateTest : public test::DataFixture {
protected:
    ProcessStateTest() { SetCatalogue({"ooo"}); }

    // A run under way: both singletons made, every hand-over field away from its start value.
    void PlayAWhile() {
        XML_Manager::Instance().LoadSavedData();
        SoundManager::Instance();
        SceneHandOver::selectedLevelId = 2;
        SceneHandOver::adsBannerHeight = 50.0f;
        SceneHandOver::showWindowOnStart = EWindowName::Levels;
        SceneHandOver::m_prevLevelIdOnScreen = 2;
        SceneHandOver::currentSongProgress = 12.5f;
    }
};

TEST_F(ProcessStateTest, ResetDropsTheSingletonsAndTheBoundServicesAndPutsBackTheHandOver) {
    PlayAWhile();
    ProcessState::Reset();

    EXPECT_EQ(XML_Manager::InstanceIfCreated(), nullptr);
    EXPECT_EQ(SoundManager::InstanceIfCreated(), nullptr);
    EXPECT_THROW(XML_Manager::Instance(), std::logic_error);
    EXPECT_THROW(AppIdentifier::currentApp(), UnknownAppError);
    EXPECT_EQ(SceneHandOver::selectedLevelId, 0);
    EXPECT_EQ(SceneHandOver::adsBannerHeight, 0.0f);
    EXPECT_EQ(SceneHandOver::showWindowOnStart, EWindowName::SplashScreen);
    EXPECT_EQ(SceneHandOver::m_prevLevelIdOnScreen, -1);
    EXPECT_EQ(SceneHandOver::currentSongProgress, 0.0f);
}

TEST_F(ProcessStateTest, BindAfterResetIsANewLaunchOnTheSameData) {
    PlayAWhile();
    ProcessState::Reset();
    ProcessState::Bind(fake.platform());

    EXPECT_EQ(XML_Manager::Instance().DifficultLevelsList().at(0).levels.size(), 3u);
    EXPECT_NO_THROW(AppIdentifier::currentApp());
    EXPECT_EQ(SceneHandOver::selectedLevelId, 0);
}

}  // namespace
}  // namespace pellmark
