// MenuFixture: the menu scene running on the fake platform, with the menu's pictures at their
// design sizes, a catalogue and progress record arranged by the test, and the pointer, the back
// key and the frames driven from the test.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "data/SaveData.h"
#include "menu/CLevelsWindow.h"
#include "menu/CMainMenu.h"
#include "menu/COtherGames.h"
#include "menu/CWindowsManager.h"
#include "support/FakePlatform.h"
#include "support/ScreenCase.h"

namespace pellmark::test {

// Picture sizes of the fixture, in pixels.
inline constexpr int kPictureW = 300;  // carousel pictures and promoted apps
inline constexpr int kPictureH = 400;
inline constexpr int kLevelBtn = 44;

// The five shapes the game is played on: the design's, two taller phones, a tall big one, and a
// 3 : 4 tablet.
inline const ScreenCase kScreens[] = {
    {480, 800}, {720, 1280}, {1080, 1920}, {1440, 2560}, {768, 1024}};

// Equal to a thousandth of a pixel, for places reached by float arithmetic.
::testing::AssertionResult RectNear(const Rect& actual, const Rect& expected);

class MenuFixture : public ::testing::Test {
protected:
    explicit MenuFixture(int width = 480, int height = 800);
    // Every frame must have run without an error reaching the engine.
    ~MenuFixture() override;

    // One letter a level of world 0: 'o' an ordinary level, 's' one the catalogue keeps locked.
    void SetLevels(const std::string& levels);
    // The progress record as the menu will find it (the first-run record until changed).
    SaveData& Record();
    // The saved state of each level, one letter a level: L locked, I locked with information,
    // O open, R resolved.
    void SetStates(const std::string& states);

    // Starts the menu scene at `first`, as the way back from a level or a fresh launch does.
    void StartMenu(EWindowName first = EWindowName::MainMenu);

    void Frame(float seconds = 0.016f) { fake.engine.RunFrame(seconds); }
    void Frames(int n, float seconds = 0.016f);
    // Press and lift on one spot, a frame each.
    void Tap(Vector2 p);
    // Press at `from`, then `steps` frames each moving the pointer `dx` to the side; lifts at the
    // end when `lift`.
    void Drag(Vector2 from, float dx, int steps, bool lift = true);
    void Lift();

    CWindowsManager& Manager();
    CMainMenu& Main();
    CLevelsWindow& Levels();
    COtherGames& Other();
    std::string Window() { return ToString(Manager().CurrentWindow()); }
    std::string Scene() const { return fake.engine.CurrentSceneName(); }
    // The scripted run's `state`; the effects it reports are kept for Sounds().
    nlohmann::json State();
    // The effects played since the last call, by name.
    std::vector<std::string> Sounds();
    // The clickable of that name in the state, as a rectangle; fails the test when missing.
    Rect Clickable(const std::string& name);
    bool HasClickable(const std::string& name);
    static Vector2 Centre(const Rect& r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }

    FakePlatform fake;
    Vector2 m_pointer;
    std::vector<std::string> m_heard;
};

}  // namespace pellmark::test
