// RedrawGateTest: which frames the window draws, and which window events make it draw again.
#include "platform/sdl/RedrawGate.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/sdl/SdlTestSupport.h"

namespace pellmark::sdl::test {
namespace {

// Two pictures and a GUI pass over them as a scene would record it.
class RedrawGateTest : public ::testing::Test {
protected:
    // Builds the same three commands on each call: 0 is the background, 1 the faded and turned
    // piece, 2 the label. The cases below edit them by these indexes through std::get, which
    // throws when the kind does not match, so a new draw call here must go after the label or the
    // indexes must follow. The optional change runs last, so what it draws lands on top.
    DrawList Frame(const std::function<void(RecordingGui&)>& change = {}) {
        RecordingGui gui;
        gui.BeginPass();
        gui.DrawTexture({0, 0, 480, 800}, background.get());
        gui.SetColor({1.0f, 1.0f, 1.0f, 0.5f});
        gui.RotateAroundPivot(90.0f, {60, 60});
        gui.DrawTexture({40, 40, 40, 40}, piece.get());
        // The turn and the fade are undone before the label, so that they apply to the piece
        // alone.
        gui.SetTransform({});
        gui.SetColor(Color::White());
        gui.Label({0, 700, 480, 50}, "Level 3");
        if (change) {
            change(gui);
        }
        return gui.Recorded();
    }

    // The textures are made once per test, not per frame: the recorded commands hold bare pointers
    // to them, so two calls of Frame() name the same pictures and can compare equal. They must
    // outlive the lists that point at them.
    std::unique_ptr<SdlTexture> background = MakeTexture(SolidSurface(2, 2, {0, 0, 0, 255}));
    std::unique_ptr<SdlTexture> piece = MakeTexture(SolidSurface(2, 2, {9, 9, 9, 255}));
    RedrawGate gate;
};

// The gate starts with nothing shown, so even the first frame counts as a change. The lists are
// built anew each time, which means equality has to come from their contents.
TEST_F(RedrawGateTest, AStillFrameIsPresentedOnceAndThenSkipped) {
    EXPECT_TRUE(gate.ShouldPresent(Frame()));
    EXPECT_FALSE(gate.ShouldPresent(Frame()));
    EXPECT_FALSE(gate.ShouldPresent(Frame()));
}

TEST_F(RedrawGateTest, AnyChangeInWhatTheFrameShowsIsPresented) {
    // Each case is a frame that differs from Frame() in one thing a player could see.
    struct Case {
        const char* what;
        std::function<DrawList()> frame;
    };
    const Case cases[] = {
        {"a piece moved by a pixel",
         [&] {
             DrawList list = Frame();
             std::get<TextureDraw>(list.commands[1]).rect.x += 1.0f;
             return list;
         }},
        {"another picture in the same place",
         [&] {
             DrawList list = Frame();
             // The place, tint and turn stay as they were, so only the texture pointer tells the
             // two frames apart.
             std::get<TextureDraw>(list.commands[1]).texture = background.get();
             return list;
         }},
        {"a fade step",
         [&] {
             DrawList list = Frame();
             // The piece is recorded with an alpha of 0.5, so this is a step of 0.01: small
             // differences must count too, or a slow fade would stand still on the screen.
             std::get<TextureDraw>(list.commands[1]).tint.a = 0.51f;
             return list;
         }},
        {"a turn step",
         [&] {
             DrawList list = Frame();
             std::get<TextureDraw>(list.commands[1]).rotation = 91.0f;
             return list;
         }},
        {"a label's text",
         [&] {
             DrawList list = Frame();
             std::get<LabelDraw>(list.commands[2]).text = "Level 4";
             return list;
         }},
        {"a label's size",
         [&] {
             DrawList list = Frame();
             std::get<LabelDraw>(list.commands[2]).style.fontSize += 1;
             return list;
         }},
        {"one more thing drawn on top",
         [&] {
             return Frame([&](RecordingGui& gui) { gui.DrawTexture({0, 0, 1, 1}, piece.get()); });
         }},
        {"the same things in another order",
         [&] {
             DrawList list = Frame();
             // The commands are the same, but the piece now comes before the full-screen
             // background and is covered by it, so order has to be part of the comparison.
             std::swap(list.commands[0], list.commands[1]);
             return list;
         }},
        {"nothing drawn at all", [] { return DrawList{}; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A gate of its own for each case, so that the frame left by the case before cannot decide
        // the result.
        RedrawGate fresh;
        // An assertion, not an expectation: unless Frame() was taken as the shown picture, the
        // checks after it would prove nothing.
        ASSERT_TRUE(fresh.ShouldPresent(Frame()));
        EXPECT_TRUE(fresh.ShouldPresent(c.frame()));
        // The changed frame is now the one shown: it is not drawn twice, and going back is a
        // change.
        EXPECT_FALSE(fresh.ShouldPresent(c.frame()));
        EXPECT_TRUE(fresh.ShouldPresent(Frame()));
    }
}

// Handle() makes the gate forget that the picture is up to date for one frame only: the equal
// frame is presented once, then skipped again. An event that spoils nothing, such as mouse motion,
// leaves it skipping.
TEST_F(RedrawGateTest, ASpoiledWindowDrawsTheSameFrameOnceMore) {
    ASSERT_TRUE(gate.ShouldPresent(Frame()));
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    gate.Handle(exposed);
    EXPECT_TRUE(gate.ShouldPresent(Frame()));
    EXPECT_FALSE(gate.ShouldPresent(Frame()));

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    gate.Handle(motion);
    EXPECT_FALSE(gate.ShouldPresent(Frame()));
}

SDL_Event WindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    return event;
}

SDL_Event OfType(SDL_EventType type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

// Spoils() is asked directly, without a gate, so each event is judged by itself and no earlier
// frame matters.
TEST(RedrawGateEventsTest, EventsThatSpoilTheShownPictureAndThoseThatDoNot) {
    struct Case {
        const char* what;
        SDL_Event event;
        bool spoils;
    };
    const Case cases[] = {
        {"exposed", WindowEvent(SDL_WINDOWEVENT_EXPOSED), true},
        {"shown", WindowEvent(SDL_WINDOWEVENT_SHOWN), true},
        {"resized", WindowEvent(SDL_WINDOWEVENT_RESIZED), true},
        {"size changed", WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED), true},
        {"maximized", WindowEvent(SDL_WINDOWEVENT_MAXIMIZED), true},
        {"restored", WindowEvent(SDL_WINDOWEVENT_RESTORED), true},
        {"focus gained", WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), true},
        {"focus lost", WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), true},
        {"moved to another display", WindowEvent(SDL_WINDOWEVENT_DISPLAY_CHANGED), true},
        {"render targets reset", OfType(SDL_RENDER_TARGETS_RESET), true},
        {"render device reset", OfType(SDL_RENDER_DEVICE_RESET), true},
        {"moved", WindowEvent(SDL_WINDOWEVENT_MOVED), false},
        {"hidden", WindowEvent(SDL_WINDOWEVENT_HIDDEN), false},
        {"pointer entered", WindowEvent(SDL_WINDOWEVENT_ENTER), false},
        {"close asked", WindowEvent(SDL_WINDOWEVENT_CLOSE), false},
        {"mouse motion", OfType(SDL_MOUSEMOTION), false},
        {"finger down", OfType(SDL_FINGERDOWN), false},
        {"key down", OfType(SDL_KEYDOWN), false},
        {"quit", OfType(SDL_QUIT), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RedrawGate::Spoils(c.event), c.spoils) << c.what;
    }
}

}  // namespace
}  // namespace pellmark::sdl::test
