// ProcessState: one reset takes every singleton and hand-over field back to the start of a run,
// a relaunch makes the singletons usable again on the platform's services, and only one owns the
// state at a time.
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

TEST_F(ProcessStateTest, RelaunchIsANewLaunchOnTheSameData) {
    PlayAWhile();
    fake.Relaunch();

    EXPECT_EQ(XML_Manager::Instance().DifficultLevelsList().at(0).levels.size(), 3u);
    EXPECT_NO_THROW(AppIdentifier::currentApp());
    EXPECT_EQ(SceneHandOver::selectedLevelId, 0);
}

// A second owner would bind the singletons to its own platform, and the first to go would
// reset them under the other.
TEST_F(ProcessStateTest, ASecondOwnerIsRefusedAndTheFirstKeepsItsState) {
    PlayAWhile();
    EXPECT_THROW(ProcessState{fake.platform()}, std::logic_error);

    EXPECT_NE(XML_Manager::InstanceIfCreated(), nullptr);
    EXPECT_EQ(SceneHandOver::selectedLevelId, 2);
    EXPECT_NO_THROW(AppIdentifier::currentApp());
}

// Once the owner has gone, a new one may take the state over, as a session after a session does.
TEST(ProcessStateOwner, ANewOwnerFollowsOneThatHasGone) {
    { test::FakePlatform first; }
    EXPECT_NO_THROW(test::FakePlatform{});
}

}  // namespace
}  // namespace pellmark
