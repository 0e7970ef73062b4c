// The click of game-scene buttons: a press on a shown button plays BUTTON_CLICK; a hidden button
// becomes pressed silently, and neither a tap nor a press beside the button clicks.
#include <gtest/gtest.h>

#include "audio/SoundManager.h"
#include "foundation/Textures.h"
#include "items/Button.h"
#include "platform/RecordingAudio.h"
#include "support/GameSceneFixture.h"

namespace pellmark {
namespace {

class ButtonClickTest : public test::GameSceneFixture {
protected:
    ButtonClickTest() {
        fake.resources.AddClip(Sounds::ButtonClick, 0.2f);
        // At 100 by 50 with the button placed at 0,0, the point 50,25 lies on it and 150,25 lies
        // beyond its right edge.
        fake.resources.AddTexture("pic", 100, 50);
        SoundManager::Instance().InitSounds(true, effects.get(), nullptr);
    }

    // Although declared below the constructor, this member is initialised before the constructor's
    // body runs, so effects.get() is valid there. The base fixture, and with it the fake platform,
    // is built earlier still.
    std::unique_ptr<IAudioSource> effects = fake.audio.CreateSource();
};

TEST_F(ButtonClickTest, OnlyAPressOnAShownButtonClicks) {
    struct Case {
        MyTouchEventType type;
        Vector2 pos;
        bool hidden;
        bool pressed;
        bool clicked;
    };
    // The first two rows differ only in hidden, and the first and last only in the event type, so
    // each pair isolates one condition for the click. The tap still leaves the button pressed.
    const Case cases[] = {
        {MyTouchEventType::PRESSED, {50, 25}, false, true, true},
        {MyTouchEventType::PRESSED, {50, 25}, true, true, false},
        {MyTouchEventType::PRESSED, {150, 25}, false, false, false},
        {MyTouchEventType::TAP, {50, 25}, false, true, false},
    };
    auto& recorded = dynamic_cast<RecordingAudioSource&>(*effects);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.type)) + (c.hidden ? " hidden" : " shown"));
        // Each case gets a new button, so a pressed state cannot leak from the row before.
        Button* button = game->Create<Button>(EDrawPriority::PREVIEW, std::string("pic"),
                                              std::nullopt, Vector2{0, 0});
        button->LoadContent();
        button->SetHide(c.hidden);
        button->onTouchEvent(c.type, c.pos);
        EXPECT_EQ(button->IsPressed(), c.pressed);
        // Taking the one-shots also empties the record; otherwise the click of the first row would
        // show up in the second.
        EXPECT_EQ(recorded.TakeOneShots(), c.clicked ? std::vector<std::string>{Sounds::ButtonClick}
                                                     : std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace pellmark
