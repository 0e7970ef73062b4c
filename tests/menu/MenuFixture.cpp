// MenuFixture: pictures, catalogue, record, scene start and pointer steps.
#include "menu/MenuFixture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <utility>

#include "data/XML_Manager.h"
#include "foundation/AppIdentifier.h"
#include "game/GameScene.h"
#include "menu/MenuScene.h"
#include "menu/MenuTextures.h"
#include "support/DataFixture.h"

namespace pellmark::test {

::testing::AssertionResult RectNear(const Rect& a, const Rect& e) {
    const float d = std::max({std::abs(a.x - e.x), std::abs(a.y - e.y), std::abs(a.width - e.width),
                              std::abs(a.height - e.height)});
    if (d <= 1e-3f) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << a.x << ", " << a.y << ", " << a.width << ", " << a.height << ") is not ("
           << e.x << ", " << e.y << ", " << e.width << ", " << e.height << ")";
}

MenuFixture::MenuFixture(int width, int height) : fake(width, height) {
    // Twenty ordinary levels, unless the test calls SetLevels again before StartMenu.
    SetLevels(std::string(20, 'o'));
    FakeResources& r = fake.resources;
    for (const char* bgd : {MenuTextures::SplashScreen, MenuTextures::MainMenu_Bgd,
                            MenuTextures::Levels_Bgd, MenuTextures::OtherGames_Bgd}) {
        r.AddTexture(bgd, 480, 800);
    }
    for (const char* button :
         {MenuTextures::MainMenu_Play, MenuTextures::MainMenu_PlayPressed,
          MenuTextures::MainMenu_OtherGames, MenuTextures::MainMenu_OtherGamesPressed}) {
        r.AddTexture(button, 260, 66);
    }
    for (const char* toggle : {MenuTextures::MainMenu_SoundOn, MenuTextures::MainMenu_SoundOff,
                               MenuTextures::MainMenu_MusicOn, MenuTextures::MainMenu_MusicOff}) {
        r.AddTexture(toggle, 56, 56);
    }
    for (const char* button : {MenuTextures::LevelBtn_Unactive, MenuTextures::LevelBtn_Resolved,
                               MenuTextures::LevelBtn_Unresolved}) {
        r.AddTexture(button, kLevelBtn, kLevelBtn);
    }
    for (const char* shared :
         {MenuTextures::LevelPicture_Locked, MenuTextures::LevelPicture_Unactive,
          MenuTextures::LevelPicture_Loading, MenuTextures::LevelPicture_ResolvedShine}) {
        r.AddTexture(shared, kPictureW, kPictureH);
    }
    r.AddTexture(MenuTextures::LevelPicture_Frame, kPictureW + 65, kPictureH + 65);
    // Level pictures are added for ids 0 to 19 only, so a catalogue from SetLevels should stay
    // within 20 levels.
    for (int id = 0; id < 20; ++id) {
        r.AddTexture(MenuTextures::LevelPictureUnresolved(id), kPictureW, kPictureH);
        r.AddTexture(MenuTextures::LevelPictureResolved(id), kPictureW, kPictureH);
    }
    for (const char* promo : MenuTextures::OtherGames_Pictures) {
        r.AddTexture(promo, kPictureW, kPictureH);
    }
    r.AddTexture(MenuTextures::OtherGames_GetNow, 240, 70);
    r.AddTexture(MenuTextures::OtherGames_GetNowPressed, 240, 70);
    // Before :: only types and namespaces are looked up, so Sounds here is not the member function
    // of that name.
    for (const char* effect : {Sounds::WorldClick, Sounds::ButtonClick}) {
        r.AddClip(effect, 0.2f);
    }
    for (const std::string& song : AppIdentifier::SongsList()) {
        r.AddClip(song, 90.0f);
    }
    // The game scene is needed as well, because tapping a level's picture leaves the menu for it.
    fake.engine.RegisterScene(kMenuSceneName, BuildMenuScene);
    fake.engine.RegisterScene(kGameSceneName, BuildGameScene);
}

MenuFixture::~MenuFixture() {
    for (const std::string& line : fake.log.lines) {
        // rfind from position 0 can match only at the start of the line. EXPECT is needed here, as
        // gtest's ASSERT macros cannot be used in a destructor.
        EXPECT_EQ(line.rfind("error in ", 0), std::string::npos) << line;
    }
}

void MenuFixture::SetLevels(const std::string& levels) {
    fake.resources.AddText("xml/levels", CatalogueXml({levels}));
}

SaveData& MenuFixture::Record() {
    return XML_Manager::Instance().LoadSavedData();
}

void MenuFixture::SetStates(const std::string& states) {
    auto& levels = Record().WorldAt(0).levels;
    // A failed ASSERT returns from this function only: the test goes on, marked as failed. With
    // "RORORI" six levels are required, and index 3 becomes OPEN.
    ASSERT_EQ(levels.size(), states.size());
    using enum LevelSaveDataState;
    const std::map<char, LevelSaveDataState> byLetter = {
        {'L', LOCKED}, {'I', LOCKED_BUT_WITH_INFORMATION}, {'O', OPEN}, {'R', RESOLVED}};
    for (size_t i = 0; i < states.size(); ++i) {
        const auto state = byLetter.find(states[i]);
        ASSERT_NE(state, byLetter.end()) << "no lock state has the letter " << states[i];
        levels[i].state = state->second;
    }
}

void MenuFixture::StartMenu(EWindowName first) {
    // Set before Start, because the manager picks its first window from it when the scene comes
    // up.
    CWindowsManager::showWindowOnStart = first;
    fake.engine.Start(kMenuSceneName);
}

void MenuFixture::Frames(int n, float seconds) {
    for (int i = 0; i < n; ++i) {
        Frame(seconds);
    }
}

void MenuFixture::Tap(Vector2 p) {
    m_pointer = p;
    // Press and release each get a frame of their own; without the one between them both would
    // fall into the same frame.
    fake.PointerDown(p);
    Frame();
    Lift();
}

// Drag({400, 300}, -50, 5) ends at x = 150 after seven frames: one for the press, one for each
// step, one for the lift. Without the lift the pointer stays held there, ready for further moves
// by the test.
void MenuFixture::Drag(Vector2 from, float dx, int steps, bool lift) {
    m_pointer = from;
    fake.PointerDown(from);
    Frame();
    for (int i = 0; i < steps; ++i) {
        m_pointer.x += dx;
        fake.PointerMove(m_pointer);
        Frame();
    }
    if (lift) {
        Lift();
    }
}

void MenuFixture::Lift() {
    fake.PointerUp();
    Frame();
}

CWindowsManager& MenuFixture::Manager() {
    return CWindowsManager::Find(fake.platform());
}

CMainMenu& MenuFixture::Main() {
    // Casting to a reference throws std::bad_cast for a window of another type instead of giving
    // null.
    return dynamic_cast<CMainMenu&>(*Manager().GetWindow(EWindowName::MainMenu));
}

CLevelsWindow& MenuFixture::Levels() {
    return dynamic_cast<CLevelsWindow&>(*Manager().GetWindow(EWindowName::Levels));
}

COtherGames& MenuFixture::Other() {
    return dynamic_cast<COtherGames&>(*Manager().GetWindow(EWindowName::OtherGames));
}

nlohmann::json MenuFixture::State() {
    nlohmann::json state = fake.engine.State();
    // Keeps the reported sounds, so that reading the state for something else does not lose them
    // for Sounds(). A missing list reads as null, over which the loop runs zero times.
    for (const auto& name : state["sounds"]) {
        m_heard.push_back(name);
    }
    return state;
}

std::vector<std::string> MenuFixture::Sounds() {
    // Called only to collect what was played up to now; the exchange then empties the list for the
    // next call.
    State();
    return std::exchange(m_heard, {});
}

bool MenuFixture::HasClickable(const std::string& name) {
    const nlohmann::json state = State();
    for (const auto& c : state["clickables"]) {
        if (c["name"] == name) {
            return true;
        }
    }
    return false;
}

Rect MenuFixture::Clickable(const std::string& name) {
    // The named copy keeps the JSON alive while the loop refers into it.
    const nlohmann::json state = State();
    for (const auto& c : state["clickables"]) {
        if (c["name"] == name) {
            return {c["x"], c["y"], c["w"], c["h"]};
        }
    }
    // Not fatal: the test goes on with an empty rectangle, whose centre is (0, 0).
    ADD_FAILURE() << "no clickable \"" << name << "\"";
    return {};
}

}  // namespace pellmark::test
