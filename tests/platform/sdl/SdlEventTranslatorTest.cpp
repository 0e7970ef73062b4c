// SdlEventTranslatorTest: mouse, touch and keys arriving as SDL events drive one pointer and the
// back key.
#include "platform/sdl/SdlEventTranslator.h"

#include <gtest/gtest.h>

namespace pellmark::sdl::test {
namespace {

// Feeds hand-made SDL events to a SdlEventTranslator and reads the outcome from the FrameInput
// behind it, on a fixed screen of 480 by 800. Mouse positions are given in pixels, finger
// positions as fractions of the screen. Tests group their events into frames, and each new frame
// first closes the one before, so answers that hold for one frame can be checked after the call.
// The translator remembers things between frames, such as which finger is the pointer, so the
// order of frames within a test matters.
class Screen480x800 : public IScreen {
public:
    int Width() const override { return 480; }
    int Height() const override { return 800; }
};

// The which argument tells a real mouse from a copy that SDL makes of a touch, marked
// SDL_TOUCH_MOUSEID.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so each kind has to be filled through its own member. Anything but
    // motion is taken as a button event, and for motion the button argument is dropped.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
        e.button.which = which;
    }
    return e;
}

// The touch argument names the device; SDL_MOUSE_TOUCHID there marks a finger that SDL made up
// from the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Scancode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.keysym.scancode = key;
    // SDL sends further key-down events while a key stays pressed and marks them with this flag.
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

class SdlEventTranslatorTest : public ::testing::Test {
protected:
    // One frame of the engine: the events, then the frame's end.
    void Frame(std::initializer_list<SDL_Event> events) {
        // Ending the old frame here, and not after the events, keeps the new frame open while the
        // test checks it. The first call merely closes an empty frame.
        EndFrame();
        for (const auto& e : events) {
            translator.Handle(e);
        }
    }
    void EndFrame() {
        input.EndFrame();
        translator.BeginFrame();
    }
    Vector2 Pointer() const { return input.PointerPosition(); }

    // Members are built from top to bottom, and the input and the translator need the ones above
    // them.
    Screen480x800 screen;
    FrameInput input{screen};
    SdlEventTranslator translator{input, screen};
};

TEST_F(SdlEventTranslatorTest, LeftMouseButtonPressesMovesAndReleasesThePointer) {
    Frame({Mouse(SDL_MOUSEBUTTONDOWN, 10, 20)});
    EXPECT_TRUE(input.PointerWentDown());
    EXPECT_EQ(Pointer(), Vector2(10, 20));
    Frame({Mouse(SDL_MOUSEMOTION, 30, 40)});
    EXPECT_TRUE(input.IsPointerHeld());
    EXPECT_EQ(Pointer(), Vector2(30, 40));
    // The release is at a new place, 35, 45 and not 30, 40, so the up event's own position has to
    // be used.
    Frame({Mouse(SDL_MOUSEBUTTONUP, 35, 45)});
    EXPECT_TRUE(input.PointerWentUp());
    EXPECT_EQ(Pointer(), Vector2(35, 45));
}

SDL_Event Window(Uint8 windowEvent) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = windowEvent;
    return e;
}

// The app may not come back after these: each asks once for the game to keep what it has.
TEST_F(SdlEventTranslatorTest, BackgroundAndLostFocusAskOnceToSuspendAndClosingToQuit) {
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    for (const SDL_Event& event : {background, Window(SDL_WINDOWEVENT_FOCUS_LOST)}) {
        Frame({event});
        EXPECT_TRUE(translator.TakeSuspendRequest());
        // Taking the request clears it, so one loss of focus cannot suspend the game twice.
        EXPECT_FALSE(translator.TakeSuspendRequest());
        EXPECT_FALSE(translator.QuitRequested());
    }
    // Coming back and plain mouse movement must not raise a request.
    Frame({Window(SDL_WINDOWEVENT_FOCUS_GAINED), Mouse(SDL_MOUSEMOTION, 1, 1)});
    EXPECT_FALSE(translator.TakeSuspendRequest());
    Frame({Window(SDL_WINDOWEVENT_CLOSE)});
    EXPECT_TRUE(translator.QuitRequested());
}

TEST_F(SdlEventTranslatorTest, OtherMouseButtonsDoNothing) {
    Frame({Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT)});
    EXPECT_FALSE(input.IsPointerHeld());
}

TEST_F(SdlEventTranslatorTest, TouchIsScaledToTheScreenAndNotDoubledByItsMouseCopy) {
    // SDL follows each finger event with a made-up mouse event.
    Frame({Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f),
           Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)});
    EXPECT_TRUE(input.PointerWentDown());
    // 0.5 * 480 = 240 and 0.25 * 800 = 200. Had the mouse copy been let through, the pointer would
    // be at 1, 1.
    EXPECT_EQ(Pointer(), Vector2(240, 200));
    Frame({Finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f),
           Mouse(SDL_MOUSEMOTION, 1, 1, 0, SDL_TOUCH_MOUSEID)});
    EXPECT_EQ(Pointer(), Vector2(120, 400));
    Frame({Finger(SDL_FINGERUP, 7, 0.25f, 0.5f),
           Mouse(SDL_MOUSEBUTTONUP, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)});
    EXPECT_TRUE(input.PointerWentUp());
    EXPECT_EQ(Pointer(), Vector2(120, 400));
}

TEST_F(SdlEventTranslatorTest, OnlyTheFirstFingerDownIsThePointer) {
    // The second finger lands while the first still holds the pointer, so its position is ignored.
    Frame({Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f)});
    Frame({Finger(SDL_FINGERMOTION, 2, 0.9f, 0.9f), Finger(SDL_FINGERUP, 2, 0.9f, 0.9f)});
    // Neither the second finger's move nor its lifting touches the pointer, which stays at 0.5 *
    // 480 and 0.5 * 800.
    EXPECT_TRUE(input.IsPointerHeld());
    EXPECT_EQ(Pointer(), Vector2(240, 400));
    Frame({Finger(SDL_FINGERUP, 1, 0.5f, 0.5f)});
    EXPECT_TRUE(input.PointerWentUp());
    // With the first finger gone, the next finger down takes over.
    Frame({Finger(SDL_FINGERDOWN, 2, 0.0f, 1.0f)});
    EXPECT_TRUE(input.PointerWentDown());
    // The fraction 1 maps to the full 800, one past the last pixel row, 799.
    EXPECT_EQ(Pointer(), Vector2(0, 800));
}

TEST_F(SdlEventTranslatorTest, FingersMadeUpFromTheMouseAreIgnored) {
    Frame({Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)});
    EXPECT_FALSE(input.IsPointerHeld());
}

TEST_F(SdlEventTranslatorTest, EscapeAndThePhoneBackButtonAreTheBackKey) {
    for (const SDL_Scancode key : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK}) {
        Frame({Key(SDL_KEYDOWN, key)});
        EXPECT_TRUE(input.IsBackKeyHeld());
        // A repeat has to leave the key held. The release after it also gives the next key of the
        // loop a fresh start.
        Frame({Key(SDL_KEYDOWN, key, true)});
        EXPECT_TRUE(input.IsBackKeyHeld());
        Frame({Key(SDL_KEYUP, key)});
        EXPECT_FALSE(input.IsBackKeyHeld());
    }
    Frame({Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE)});
    EXPECT_FALSE(input.IsBackKeyHeld());
}

TEST_F(SdlEventTranslatorTest, BackKeyPressedAndReleasedInOneFrameIsHeldForThatFrame) {
    Frame({Key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK), Key(SDL_KEYUP, SDL_SCANCODE_AC_BACK)});
    // Code that asks once a frame would miss such a short press if the release took effect at
    // once.
    EXPECT_TRUE(input.IsBackKeyHeld());
    // An empty frame is enough to let the key go; no further event is needed.
    Frame({});
    EXPECT_FALSE(input.IsBackKeyHeld());
}

TEST_F(SdlEventTranslatorTest, ClosingTheWindowAsksToQuit) {
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    Frame({close});
    EXPECT_TRUE(translator.QuitRequested());

    // A fresh translator, because the first already reports a quit and would hide whether SDL_QUIT
    // has any effect.
    SdlEventTranslator other(input, screen);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    other.Handle(quit);
    EXPECT_TRUE(other.QuitRequested());
}

}  // namespace
}  // namespace pellmark::sdl::test
