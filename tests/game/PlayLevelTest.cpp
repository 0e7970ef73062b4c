// Whole levels played by the pointer alone, reading only the scripted run's `state` the way a
// script does: a level with a hint and an exchange, a level with rotation, the pieces found as
// they were left after leaving and coming back, and what `state` offers to press when.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "data/XML_Manager.h"
#include "game/GamePage.h"
#include "game/GameScene.h"
#include "menu/MenuScene.h"
#include "support/LevelFixture.h"

namespace pellmark {
namespace {

using nlohmann::json;
using test::TestLevel;

class PlayLevelTest : public test::LevelFixture {
protected:
    // The hint is given with a backslash followed by the letter n, two characters, as a catalogue
    // would hold it. The game turns the pair into a real line break, which the first test checks.
    explicit PlayLevelTest(
        std::vector<TestLevel> levels = {TestLevel{3, false, "Drag the pieces\\nonto the board"},
                                         TestLevel{3, true}, TestLevel{3}})
        : LevelFixture(std::move(levels)) {}

    // The state, keeping the sounds it reports.
    json Look() {
        // Each state hands over a sound only once: the end sound is counted as one although
        // several looks follow it. Tests that count sounds must therefore use Look, since what a
        // bare State() reports would be missing from heard.
        json state = State();
        for (const auto& sound : state["sounds"]) {
            heard.push_back(sound.get<std::string>());
        }
        return state;
    }
    static std::optional<Rect> Clickable(const json& state, const std::string& name) {
        // An empty result means that nothing of that name can be pressed at the moment, which the
        // tests use as a check in its own right. Dereference it only where the item must be there.
        for (const auto& c : state["clickables"]) {
            if (c["name"] == name) {
                return Rect{c["x"], c["y"], c["w"], c["h"]};
            }
        }
        return std::nullopt;
    }
    static Vector2 Middle(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
    static Vector2 CellMiddle(const json& state, const json& cell) {
        // Cells are given as column, then row. With the board at (-1, 0) and cells of 161, cell
        // [2, 1] has its middle at x = -1 + 2.5 * 161 = 401.5 and y = 1.5 * 161 = 241.5.
        const float side = state["board"]["cell"];
        return {state["board"]["x"].get<float>() + (cell[0].get<float>() + 0.5f) * side,
                state["board"]["y"].get<float>() + (cell[1].get<float>() + 0.5f) * side};
    }
    // Frames until nothing glides, turns or scrolls.
    json LookWhenStill() {
        // Looks before it advances, so a scene already at rest costs no frame. The limit of 200
        // frames keeps a movement that does not end from hanging the test; the state returned then
        // may still be moving.
        for (int i = 0; i < 200; ++i) {
            const json state = Look();
            bool moving = state["tray"]["moving"];
            for (const auto& piece : state["pieces"]) {
                moving = moving || piece["gliding"] || piece["turning"];
            }
            if (!moving) {
                return state;
            }
            Frame();
        }
        return Look();
    }
    // A piece whose hit rectangle lies wholly on the screen.
    static bool OnScreen(const Rect& r) { return r.x >= 0 && r.x + r.width <= 480; }
    // Scrolls the row a little to the left with a finger below the slots, in the tray's band.
    void ScrollTray(const json& state) {
        // On the 480 x 800 screen this is 553 + 191 - 8 = 736, just under the slots, which end at
        // 567 + 167 = 734. The finger therefore scrolls the row without picking up a piece.
        const float y = state["tray"]["y"].get<float>() + state["tray"]["h"].get<float>() - 8;
        // The finger travels 140 pixels, less than the 164 between two slots.
        Drag({470, y}, {330, y});
    }
    // Drags every piece onto its own cell, scrolling the tray for those out of sight, until
    // every piece lies on its cell.
    json PlaceEveryPiece() {
        // Each round makes at most one drag or one scroll and then reads the state afresh, because
        // either can shift the pieces that remain. After 60 rounds the last state is returned as
        // it is, so the caller has to check what was reached.
        for (int step = 0; step < 60; ++step) {
            const json state = LookWhenStill();
            bool misplaced = false;
            for (const auto& piece : state["pieces"]) {
                // A piece in the tray has a null cell, which differs from its correct one, so it
                // counts as misplaced just like a piece on a wrong cell.
                if (piece["cell"] == piece["correct"]) {
                    continue;
                }
                misplaced = true;
                const auto rect =
                    Clickable(state, "piece-" + std::to_string(piece["id"].get<int>()));
                // Pieces partly past the edge are clickable too, so being listed is not enough. In
                // slot 1 a piece spans x 337 to 498 on a screen 480 wide and waits until the row
                // has scrolled or closed up.
                if (rect && OnScreen(*rect)) {
                    Drag(Middle(*rect), CellMiddle(state, piece["correct"]));
                    misplaced = false;  // something moved: look again
                    break;
                }
            }
            // Reached after a drag or when nothing was out of place. A fresh look decides which,
            // since the state from before the drag still shows the piece in its old place.
            if (!misplaced) {
                bool allHome = true;
                const json now = LookWhenStill();
                for (const auto& piece : now["pieces"]) {
                    allHome = allHome && piece["cell"] == piece["correct"];
                }
                if (allHome) {
                    return LookWhenStill();
                }
                continue;
            }
            // Pieces are missing from their cells but none of them is wholly in sight, so the row
            // is moved on for the next round.
            ScrollTray(state);
        }
        return LookWhenStill();
    }

    // The sounds from each Look of the test, in the order reported. It is not cleared in between,
    // so counts cover the test from its beginning.
    std::vector<std::string> heard;
};

TEST_F(PlayLevelTest, ALevelIsPlayedByTouchesFromItsHintToItsEnd) {
    StartLevel();
    json state = Look();
    ASSERT_TRUE(state["hint"]["shown"]);
    EXPECT_EQ(state["hint"]["text"], "Drag the pieces\nonto the board");
    ASSERT_TRUE(Clickable(state, "hint"));
    EXPECT_FALSE(Clickable(state, "piece-0")) << "nothing but the hint takes a press";
    Tap(Middle(*Clickable(state, "hint")));
    state = Look();
    EXPECT_FALSE(state["hint"]["shown"]);

    // Two pieces of the row: the first goes onto the second one's cell, and the second then
    // onto its own, which sends the first back into the tray.
    const auto firstSlot = std::find_if(state["pieces"].begin(), state["pieces"].end(),
                                        [](const json& p) { return p["slot"] == 0; });
    const auto secondSlot = std::find_if(state["pieces"].begin(), state["pieces"].end(),
                                         [](const json& p) { return p["slot"] == 1; });
    // Copied, because the iterators point into state and state is replaced after the first drag.
    // The ids and correct cells are still needed after that.
    const json first = *firstSlot;
    const json second = *secondSlot;
    Drag(Middle(*Clickable(state, "piece-" + std::to_string(first["id"].get<int>()))),
         CellMiddle(state, second["correct"]));
    state = LookWhenStill();
    // The pieces are listed in the order of their ids, so an id serves directly as the index.
    const json& moved = state["pieces"][first["id"].get<size_t>()];
    EXPECT_EQ(moved["cell"], second["correct"]);
    EXPECT_TRUE(moved["slot"].is_null());
    EXPECT_TRUE(moved["selected"]);

    Drag(Middle(*Clickable(state, "piece-" + std::to_string(second["id"].get<int>()))),
         CellMiddle(state, second["correct"]));
    state = LookWhenStill();
    EXPECT_EQ(state["pieces"][second["id"].get<size_t>()]["cell"], second["correct"]);
    // A cell holds one piece: the arriving one takes it, and the one that lay there gets a slot in
    // the tray again.
    EXPECT_TRUE(state["pieces"][first["id"].get<size_t>()]["cell"].is_null());
    EXPECT_FALSE(state["pieces"][first["id"].get<size_t>()]["slot"].is_null());

    state = PlaceEveryPiece();
    EXPECT_TRUE(state["resolved"]);
    EXPECT_EQ(state["progress"]["levels"][0], "RESOLVED");
    EXPECT_EQ(state["progress"]["levels"][1], "OPEN");
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "LEVEL_RESOLVED"), 1);
    EXPECT_GT(std::count(heard.begin(), heard.end(), "PICK_UP_BLOCK"), 0);
    EXPECT_GT(std::count(heard.begin(), heard.end(), "PUT_BLOCK"), 0);
    for (const char* gone : {"piece-0", "tray", "preview", "rotate-right"}) {
        EXPECT_FALSE(Clickable(state, gone)) << gone << " after the end";
    }
}

TEST_F(PlayLevelTest, ALevelWithRotationIsFinishedByTapsAndTheRotateButtons) {
    StartLevel(1);
    json state = PlaceEveryPiece();
    // The pieces now lie on their own cells, but that does not finish a level with rotation while
    // some of them are still turned.
    ASSERT_FALSE(state["resolved"]) << "unlikely: all nine started unturned";
    // A tap in the tray's band lets taps turn pieces.
    Tap({20, state["tray"]["y"].get<float>() + state["tray"]["h"].get<float>() - 4});

    bool usedTheButton = false;
    // Nine pieces need at most three quarter turns each, 27 in all, so 60 steps leave room for
    // taps that do not turn a piece.
    for (int step = 0; step < 60 && !state["resolved"]; ++step) {
        state = LookWhenStill();
        for (const auto& piece : state["pieces"]) {
            if (piece["rotation"] == "ROT_0") {
                continue;
            }
            const auto right = Clickable(state, "rotate-right");
            // The turn button belongs to the frame around the selected piece, so it is pressed
            // only when that piece is the turned one. It is used once, to cover the button, and
            // the remaining turns come from taps on the pieces.
            if (piece["selected"] && right && !usedTheButton) {
                Tap(Middle(*right));
                usedTheButton = true;
            } else {
                const Rect r = *Clickable(state, "piece-" + std::to_string(piece["id"].get<int>()));
                // Away from the frame's buttons, which stand over the neighbouring cells.
                Tap({r.x + r.width / 2, r.y + r.height / 2});
            }
            // One tap for each look: the rotations in this state are out of date as soon as
            // something has been turned.
            break;
        }
    }
    state = LookWhenStill();
    EXPECT_TRUE(state["resolved"]);
    EXPECT_EQ(state["progress"]["levels"][1], "RESOLVED");
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "LEVEL_RESOLVED"), 1);
}

TEST_F(PlayLevelTest, PiecesAreFoundWhereTheyWereLeft) {
    StartLevel(2);
    json state = Look();
    ASSERT_EQ(state["level"], 2);
    // Level 2 must be open for its pieces to be kept.
    XML_Manager::Instance().LoadSavedData().WorldAt(0).LevelAt(2).state = LevelSaveDataState::OPEN;
    const json first = *std::find_if(state["pieces"].begin(), state["pieces"].end(),
                                     [](const json& p) { return p["slot"] == 0; });
    Drag(Middle(*Clickable(state, "piece-" + std::to_string(first["id"].get<int>()))),
         CellMiddle(state, json::array({2, 2})));
    state = LookWhenStill();
    // After the first piece has left, the row closes up and another piece takes slot 0, so the
    // same search finds a different one.
    const json second = *std::find_if(state["pieces"].begin(), state["pieces"].end(),
                                      [](const json& p) { return p["slot"] == 0; });
    Drag(Middle(*Clickable(state, "piece-" + std::to_string(second["id"].get<int>()))),
         CellMiddle(state, json::array({0, 1})));
    // Copied before leaving, as the reference for the comparison after the scene has been built
    // anew.
    const json left = LookWhenStill()["pieces"];

    // This level has no hint to close, so a single press of the back key leaves for the menu, and
    // leaving is what saves the pieces.
    fake.SetBackKeyHeld(true);
    Frame();
    fake.SetBackKeyHeld(false);
    Frames(2);
    ASSERT_EQ(Look()["scene"], kMenuSceneName);
    fake.platform().scenes.LoadScene(kGameSceneName);
    Frames(2);

    state = LookWhenStill();
    ASSERT_EQ(state["scene"], kGameSceneName);
    for (const auto& piece : state["pieces"]) {
        const json& before = left[piece["id"].get<size_t>()];
        EXPECT_EQ(piece["cell"], before["cell"]) << piece["id"];
        // Position and rotation are compared only for pieces on the board. For those in the tray
        // it is enough that they are in the tray again; their slots are not checked. The selection
        // does not come back with the pieces.
        if (!before["cell"].is_null()) {
            EXPECT_EQ(piece["x"], before["x"]);
            EXPECT_EQ(piece["y"], before["y"]);
            EXPECT_EQ(piece["rotation"], before["rotation"]);
            EXPECT_FALSE(piece["selected"]);
        }
    }
    // Names the two cells outright, so the test cannot pass merely because both drags had failed
    // and the two visits agree on that.
    EXPECT_EQ(state["pieces"][first["id"].get<size_t>()]["cell"], json::array({2, 2}));
    EXPECT_EQ(state["pieces"][second["id"].get<size_t>()]["cell"], json::array({0, 1}));
}

TEST_F(PlayLevelTest, StateDescribesBoardTrayAndPiecesAndWhatCanBePressed) {
    StartLevel(2);
    json state = Look();
    // Three cells of 161 make 483 pixels, 3 more than the screen is wide, so the board begins at
    // -1 and also runs slightly past the right edge.
    EXPECT_EQ(state["board"], (json{{"size", 3}, {"cell", 161}, {"x", -1.0}, {"y", 0.0}}));
    json tray = state["tray"];
    const json slotRects = tray["slots"];
    tray.erase("slots");
    EXPECT_EQ(tray,
              (json{{"x", 170.0}, {"y", 553.0}, {"w", 311.0}, {"h", 191.0}, {"moving", false}}));
    // Nine slots 167 pixels wide, overlapping by the 3-pixel margin, from the tray's left edge.
    ASSERT_EQ(slotRects.size(), 9u);
    // A slot is the 161-pixel piece with a margin of 3 on both sides, 167 in all, and each starts
    // 164 after the last: 170, 334, 498 and so on.
    for (size_t k = 0; k < 9; ++k) {
        EXPECT_EQ(slotRects[k]["x"], 170.0 + 164.0 * static_cast<double>(k)) << k;
        EXPECT_EQ(slotRects[k]["y"], 567.0) << k;
        EXPECT_EQ(slotRects[k]["w"], 167.0) << k;
    }
    EXPECT_EQ(state["hint"], (json{{"shown", false}, {"text", ""}, {"closable", false}}));
    ASSERT_EQ(state["pieces"].size(), 9u);
    std::vector<int> slots;
    for (size_t k = 0; k < 9; ++k) {
        const json& piece = state["pieces"][k];
        EXPECT_EQ(piece["id"], k);
        // Ids run down a column before moving to the next, so piece 5 belongs at column 1, row 2.
        EXPECT_EQ(piece["correct"], json::array({k / 3, k % 3}));
        EXPECT_TRUE(piece["cell"].is_null());
        slots.push_back(piece["slot"]);
        EXPECT_EQ(piece["rotation"], "ROT_0");
        for (const char* flag : {"turning", "gliding", "selected", "held"}) {
            EXPECT_EQ(piece[flag], false) << flag;
        }
        EXPECT_EQ(piece["y"], 570.0);
        EXPECT_EQ(piece["x"].get<double>(),
                  slotRects[piece["slot"].get<size_t>()]["x"].get<double>() + 3.0);
        // Only what lies on the screen can be pressed: the row runs on far past its right edge.
        const auto rect = Clickable(state, "piece-" + std::to_string(k));
        // The pieces in slots 0 and 1 begin at 173 and 337 and can be pressed, while slot 2 puts
        // its piece at 501, beyond the edge. The rectangle is not cut at the screen: its width
        // stays 161 even for the piece that reaches 498.
        ASSERT_EQ(rect.has_value(), piece["x"].get<double>() < 480.0) << k;
        if (rect) {
            EXPECT_EQ(rect->x, piece["x"].get<float>());
            EXPECT_EQ(rect->width, 161.0f);
        }
    }
    // The tray's order is not fixed, so the slots are sorted first; what must hold is that each of
    // the nine is used exactly once.
    std::sort(slots.begin(), slots.end());
    EXPECT_EQ(slots, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(Clickable(state, "preview"));
    EXPECT_TRUE(Clickable(state, "tray"));
    EXPECT_FALSE(Clickable(state, "rotate-right")) << "a level without rotation";
    EXPECT_FALSE(Clickable(state, "hint"));

    // While a piece is held and dragged.
    const json first = *std::find_if(state["pieces"].begin(), state["pieces"].end(),
                                     [](const json& p) { return p["slot"] == 0; });
    Down(Middle(*Clickable(state, "piece-" + std::to_string(first["id"].get<int>()))));
    Frame();
    // The finger climbs in steps of 20 pixels up to 100. The state is not read again in between,
    // so each step is measured from the piece's original place and not from where it was dragged
    // to.
    for (float up = 20; up <= 100; up += 20) {
        MoveTo(Middle(*Clickable(state, "piece-" + std::to_string(first["id"].get<int>()))) -
               Vector2{0, up});
    }
    // Read before the finger is lifted, since "held" describes a piece only while it is under the
    // finger.
    const json held = Look()["pieces"][first["id"].get<size_t>()];
    EXPECT_TRUE(held["held"]);
    EXPECT_TRUE(held["selected"]);
    EXPECT_LT(held["y"].get<float>(), 570.0f);
    Up();
}

}  // namespace
}  // namespace pellmark
