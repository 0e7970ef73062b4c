// RecordingAudio: clips play in simulated time over the frame clock, as the song sequence needs
// them to: positions follow the clock, paused sources do not play, a clip ends once its length has
// passed and stays ended until it is played again.
#include "platform/RecordingAudio.h"

#include <gtest/gtest.h>

#include "platform/FrameClock.h"
#include "support/FakePlatform.h"

namespace pellmark {
namespace {

class RecordingAudioTest : public ::testing::Test {
protected:
    FrameClock clock;
    RecordingAudio audio{clock};
    std::unique_ptr<IAudioSource> source = audio.CreateSource();
    test::FakeClip song{"songs/a", 10.0f};
};

TEST_F(RecordingAudioTest, PositionFollowsTheClockWhilePlayingAndStandsWhilePaused) {
    source->SetClip(&song);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    clock.Advance(2.0f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 2.0f);

    source->Pause();
    clock.Advance(3.0f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 2.0f);

    source->SetTime(7.5f);  // positioned while paused
    EXPECT_FLOAT_EQ(source->Time(), 7.5f);
    source->Play();
    clock.Advance(1.0f);
    EXPECT_FLOAT_EQ(source->Time(), 8.5f);

    source->SetTime(1.0f);  // positioned while playing
    clock.Advance(0.5f);
    EXPECT_FLOAT_EQ(source->Time(), 1.5f);
}

TEST_F(RecordingAudioTest, ClipEndsWhenItsLengthHasPassedAndIsNotRevivedByANewPosition) {
    source->SetClip(&song);
    source->Play();
    clock.Advance(10.5f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0f);

    // Positioning an ended clip, as a song start does before it sets the clip, starts nothing.
    source->SetTime(4.0f);
    clock.Advance(1.0f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 4.0f);

    // Playing an ended clip starts it again from its beginning.
    source->SetTime(0.0f);
    clock.Advance(20.0f);
    source->Play();
    clock.Advance(1.0f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 1.0f);
}

TEST_F(RecordingAudioTest, PlayingAnEndedClipWithoutRepositioningStartsFromItsBeginning) {
    source->SetClip(&song);
    source->SetTime(6.0f);
    source->Play();
    clock.Advance(5.0f);  // ran out at 10 s
    source->Play();
    clock.Advance(1.0f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 1.0f);
}

}  // namespace
}  // namespace pellmark
