// Game: the level's build (block size, next level, the solution picture), the routing of
// touches past the hint and the solution picture, the level's end with what it records, opens,
// plays and shows, the next level built in place, and what leaving the level saves.
#include "game/Game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "data/BlocksPositionFile.h"
#include "data/XML_Manager.h"
#include "game/GamePage.h"
#include "game/GameScene.h"
#include "items/Button.h"
#include "menu/MenuScene.h"
#include "panels/NextLevelPanel.h"
#include "panels/RateAppPanel.h"
#include "pieces/BlockBorder.h"
#include "pieces/Block_my.h"
#include "pieces/BlocksManager.h"
#include "pieces/BlocksPanel.h"
#include "pieces/Board.h"
#include "pieces/PromptDialog.h"
#include "support/LevelFixture.h"
#include "support/TempDir.h"

namespace pellmark {
namespace {

using test::TestLevel;

// Small levels, quick to solve.
std::vector<TestLevel> Levels(int count, int boardSize = 2) {
    return std::vector<TestLevel>(static_cast<size_t>(count), TestLevel{boardSize});
}

// A screen size, a board of boardSize by boardSize cells, and the cell side in pixels that the
// game should choose for them.
struct BlockSizeCase {
    int width;
    int height;
    int boardSize;
    int blockSize;
};

class BlockSizeTest : public test::LevelFixture,
                      public ::testing::WithParamInterface<BlockSizeCase> {
protected:
    // GetParam() can already be read in a fixture's constructor, so the level is built on the
    // case's screen before the test body runs, and the body only measures.
    BlockSizeTest()
        : LevelFixture({TestLevel{GetParam().boardSize}}, GetParam().width, GetParam().height) {
        StartLevel();
    }
};

// On 480 x 800 with 3 cells the width is the limit, because 65 % of 800 is 520: 480 / 3 is 160,
// which gains a pixel and becomes 161. On 600 x 1000 the division gives 200, a whole hundred,
// which stays as it is.
TEST_P(BlockSizeTest, FillsTheWidthOr65PercentOfTheHeightGainingAPixelOffTheHundreds) {
    EXPECT_EQ(GameRef().BlockSize(), GetParam().blockSize);
    EXPECT_EQ(BoardRef().cellsWidthAndHeight, GetParam().blockSize);
    EXPECT_FLOAT_EQ(BoardRef().GetPlaceOnBlock({0, 0})->TextureSize().x,
                    static_cast<float>(GetParam().blockSize));
    // The board ends above the tray's band and the solution picture's frame.
    const nlohmann::json state = State();
    // Read from the state instead of worked out here, so the check holds for whatever height the
    // tray takes on the case's screen.
    const float trayTop = state["tray"]["y"].get<float>();
    const float boardBottom = BoardRef().PosOfRightCorner().y;
    EXPECT_LT(boardBottom, trayTop);
    for (const auto& c : state["clickables"]) {
        if (c["name"] == "preview") {
            EXPECT_LT(boardBottom, c["y"].get<float>());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, BlockSizeTest,
                         ::testing::Values(BlockSizeCase{1080, 1920, 4, 271},
                                           BlockSizeCase{720, 1280, 4, 181},
                                           BlockSizeCase{600, 1000, 3, 200},
                                           BlockSizeCase{480, 800, 3, 161},
                                           // Squat: 65 % of 600 is 390, but the tray begins
                                           // higher: the cells shrink to end above it.
                                           BlockSizeCase{800, 600, 2, 115},
                                           // 3:4: 65 % of 1024 is 665 (cells of 134), the same.
                                           BlockSizeCase{768, 1024, 5, 127}));

// Both arguments are indices from zero while the folders count from one, so world 1 and level 9
// give diff_2 and lvl10.
TEST(GamePreviewPath, CountsWorldAndLevelFromOne) {
    EXPECT_EQ(Game::PreviewPath(0, 2), "Images/diff_1/lvl3/preview");
    EXPECT_EQ(Game::PreviewPath(1, 9), "Images/diff_2/lvl10/preview");
}

class GameTest : public test::LevelFixture {
protected:
    // Three 3 x 3 levels without rotation. Only the first has a hint text, so tests that start it
    // must close or hide the hint before touches reach the pieces, while levels 1 and 2 can be
    // played at once.
    explicit GameTest(std::vector<TestLevel> levels = {TestLevel{3, false, "Read me"}, TestLevel{3},
                                                       TestLevel{3}})
        : LevelFixture(std::move(levels)) {}

    PromptDialog& Hint() const { return *GameRef().GetPromptDialog(); }
    // Gives null both when the page is absent and when the page holds no game, so a test can ask
    // about a level that failed to build. The scene's "Game" object itself must exist, as it is
    // dereferenced without a check.
    Game* GameOrNull() const {
        const GamePage* page = fake.engine.FindObject("Game")->GetComponent<GamePage>();
        return page == nullptr ? nullptr : page->GetGame();
    }
    std::string PositionsFile() const {
        return (fake.dataDir / BlocksPositionInWorld::FileNameFor(0)).string();
    }
};

TEST_F(GameTest, ALevelThatCannotBeBuiltIsLoggedAndTheSceneRunsOnWithoutIt) {
    // Level 7 is not in the catalogue.
    StartLevel(7);
    ASSERT_EQ(GameOrNull(), nullptr);
    // Searching from the end but only at position 0 makes rfind a test for how the line starts.
    // The same line must also name the level, so an unrelated start error does not satisfy the
    // check.
    bool logged = false;
    for (const std::string& line : fake.log.lines) {
        logged = logged || (line.rfind("error in Start", 0) == 0 &&
                            line.find("level 7") != std::string::npos);
    }
    EXPECT_TRUE(logged);
    // A touch and some frames with no game behind the page: the scene has to get through both
    // before its state is read.
    Tap({200, 200});
    Frames(3);
    const nlohmann::json state = State();
    // The state still reports the level that was asked for, but it has no "pieces" entry at all,
    // so a reader must test for the key before using it.
    EXPECT_EQ(state["level"], 7);
    EXPECT_EQ(state["resolved"], false);
    EXPECT_FALSE(state.contains("pieces"));
}

TEST_F(GameTest, NextLevelIsCountedAgainstTheLevelsThatAreNotStayLocked) {
    std::vector<TestLevel> levels = Levels(10);
    levels[3].stayLocked = true;
    levels[9].stayLocked = true;
    // Replaces the fixture's three levels with ten, and has to come before StartLevel so that the
    // game counts the new catalogue.
    fake.resources.AddText("xml/levels", test::GameCatalogueXml(levels));
    StartLevel();
    // Two of the ten levels are stayLocked, so a next index must be below 8. Only their number
    // matters here, not their place: level 3 is one of them, yet 6 still leads to 7, and 7 leads
    // to -1.
    EXPECT_EQ(GameRef().NextLevelIdOf(6), 7);
    EXPECT_EQ(GameRef().NextLevelIdOf(7), -1) << "8 is not below 10 - 2";
    EXPECT_EQ(GameRef().NextLevelIdOf(0), 1);
}

TEST_F(GameTest, WhileTheHintIsShownOnlyAPressOrALateTapClosesIt) {
    StartLevel();
    // Guards the rest of the test: with the hint already hidden, the early tap would go to the
    // piece and the checks below would mean something else.
    ASSERT_FALSE(Hint().Hide());
    Block_my& piece = PieceInSlot(0);
    // An early tap is swallowed without closing the hint; nothing else sees it.
    Send(MyTouchEventType::TAP, CentreOf(piece));
    EXPECT_FALSE(Hint().Hide());
    EXPECT_FALSE(piece.IsMarked());
    // TakeSounds also empties the list, so the same check further down covers only what was played
    // after this point.
    EXPECT_EQ(TakeSounds(), std::vector<SOUND_NAME>{});

    // A press closes it at once; the tap and the release of that press reach the game, but the
    // piece under the finger was not pressed, so the tap does not pick it up.
    Tap(CentreOf(piece));
    EXPECT_TRUE(Hint().Hide());
    EXPECT_FALSE(piece.IsHolded());
    EXPECT_FALSE(piece.IsMarked());
    EXPECT_EQ(TakeSounds(), std::vector<SOUND_NAME>{});
    EXPECT_TRUE(Pieces().AllowToMoveBlockFromBLockPanel()) << "released in the tray";
}

TEST_F(GameTest, ALateTapClosesTheHint) {
    StartLevel();
    // Ten frames of 0.1 s make one second, after which the hint accepts a tap. The test before
    // this one sends its tap without that wait and sees it swallowed.
    Frames(10, 0.1f);
    ASSERT_TRUE(Hint().AllowClose());
    Send(MyTouchEventType::TAP, {240, 300});
    EXPECT_TRUE(Hint().Hide());
}

TEST_F(GameTest, TheBackKeyFirstClosesTheHintThenLeaves) {
    StartLevel();
    // One press of the key: a frame with it held and a frame with it up. Without the second frame
    // the next call would look like the same press going on.
    auto back = [this] {
        fake.SetBackKeyHeld(true);
        Frame();
        fake.SetBackKeyHeld(false);
        Frame();
    };
    back();
    EXPECT_TRUE(Hint().Hide());
    EXPECT_EQ(fake.engine.CurrentSceneName(), kGameSceneName);
    back();
    // One more frame for the requested scene change to take place before the scene's name is read.
    Frame();
    EXPECT_EQ(fake.engine.CurrentSceneName(), kMenuSceneName);
}

TEST_F(GameTest, APressOnTheSolutionPictureReachesNeitherTrayNorPieces) {
    StartLevel();
    Hint().SetHide(true);
    const Button& preview = *GameRef().Preview();
    const Vector2 onPreview = preview.Position() + preview.TextureSize() * 0.5f;
    // The flag serves as a marker. A press that reaches the tray clears it, as the last press of
    // this test shows, so finding it still set proves that the picture kept the press to itself.
    Tray().SetLastClickWasFlick(true);
    Send(MyTouchEventType::PRESSED, onPreview);
    EXPECT_TRUE(Tray().LastClickWasFlick()) << "the tray did not see the press";
    // The rest of that press does reach the tray.
    Send(MyTouchEventType::RELEASED, onPreview);
    EXPECT_TRUE(Pieces().AllowToMoveBlockFromBLockPanel());
    // A press elsewhere in the tray's band does reach it.
    Send(MyTouchEventType::PRESSED, onPreview + Vector2{0, 80});
    EXPECT_FALSE(Tray().LastClickWasFlick());
    Send(MyTouchEventType::RELEASED, onPreview + Vector2{0, 80});
}

TEST_F(GameTest, SolvingRecordsTheLevelOpensTheNextAndShowsTheNextLevelPanel) {
    StartLevel();
    Hint().SetHide(true);
    Frames(60, 1.0f);  // a minute and then some on the level
    Solve();

    ASSERT_TRUE(GameRef().IsLevelResolved());
    // Solving level 0 opens just the one after it: level 1 becomes OPEN while level 2 stays
    // LOCKED.
    EXPECT_EQ(LevelState(0), LevelSaveDataState::RESOLVED);
    EXPECT_EQ(LevelState(1), LevelSaveDataState::OPEN);
    EXPECT_EQ(LevelState(2), LevelSaveDataState::LOCKED);
    // Read from the data directory and not from the manager, so the check fails if the progress
    // was changed only in memory.
    const std::string saved = test::ReadWholeFile(fake.dataDir / "PellmarkSaveData.xml");
    EXPECT_NE(saved.find("RESOLVED"), std::string::npos) << saved;
    std::vector<SOUND_NAME> sounds = TakeSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), SOUND_NAME::LEVEL_RESOLVED), 1);
    EXPECT_FALSE(GameRef().GetNextLevelPanel()->Hide());
    EXPECT_TRUE(GameRef().GetRateAppPanel()->Hide());
    EXPECT_TRUE(Pieces().BorderForActiveBlock()->Hide());
    // The index of the world that holds the next level, here world 0. It is -1 when no level
    // follows, as after the world's last one.
    EXPECT_EQ(GameRef().ActualDillLevelId(), 0);
    EXPECT_TRUE(fake.log.Contains("resolved level at: 1"));

    // Solved: the board and the tray take no touches any more, and the level ends only once.
    Block_my& piece = Piece(4);
    const Vector2 before = piece.Position();
    LiftAndDrop(piece, CellCentre({0, 0}));
    EXPECT_EQ(piece.Position(), before);
    // A sideways drag inside the tray's band, which on this screen runs from y 553 to 744. During
    // play such a drag scrolls the row.
    Send(MyTouchEventType::PRESSED, {300, 740});
    Send(MyTouchEventType::DRAG, {200, 740});
    Send(MyTouchEventType::RELEASED, {200, 740});
    EXPECT_FALSE(Tray().IsMoving());
    // Asks the board once more about a level that is already solved. A second end would show up as
    // a second LEVEL_RESOLVED sound, because the first was taken above.
    BoardRef().CheckIfLevelIsResolved();
    EXPECT_EQ(TakeSounds(), std::vector<SOUND_NAME>{});
}

TEST_F(GameTest, TheNextLevelIsBuiltInPlaceAndTheOldItemsGoAtTheNextFrame) {
    StartLevel();
    Hint().SetHide(true);
    Solve();
    // Counted before the probe is added, so the number stands for the items of a level alone and
    // can be compared with the new level's.
    const size_t itemsOfALevel = GameRef().ItemsList().size();

    // An item of the old level notes when it is dropped.
    struct Probe : Item {
        Probe(IGame* g, bool* dropped)
            : Item(g, EDrawPriority::BOARD_BGD, std::nullopt, {}), m_dropped(dropped) {}
        // The flag belongs to the test and is written through a pointer, so it can still be read
        // after the item itself is gone.
        ~Probe() override { *m_dropped = true; }
        bool* m_dropped;
    };
    bool dropped = false;
    GameRef().Create<Probe>(&dropped);
    GameRef().NextLevel();
    EXPECT_FALSE(dropped) << "the call may come from one of the old items";
    EXPECT_EQ(GameRef().ActualLevelId(), 1);
    EXPECT_FALSE(GameRef().IsLevelResolved());
    // Equal counts show that the new items replaced the old ones in the list instead of joining
    // them, although the old ones are still alive until the next frame.
    EXPECT_EQ(GameRef().ItemsList().size(), itemsOfALevel);
    EXPECT_TRUE(GameRef().DrawPriorityHasChange());
    EXPECT_EQ(Pieces().Blocks().size(), 9u);
    for (const Block_my* piece : Pieces().Blocks()) {
        EXPECT_NE(piece->PlaceOnBlockPanel(), nullptr);
        // A piece's picture is chosen by the cell it belongs on, not by its place in the tray. The
        // level argument is the index 1, which the preview path below shows as lvl2.
        EXPECT_EQ(piece->TextureName(), BlocksManager::BlockTexturePath(
                                            0, 1, static_cast<int>(piece->GetCorrectPosOnBoard().x),
                                            static_cast<int>(piece->GetCorrectPosOnBoard().y)));
    }
    EXPECT_EQ(GameRef().Preview()->TextureName(), "Images/diff_1/lvl2/preview");
    EXPECT_TRUE(GameRef().GetNextLevelPanel()->Hide());
    Frame();
    EXPECT_TRUE(dropped);
    EXPECT_EQ(State()["level"], 1);

    // The next level is played like the first.
    Solve();
    EXPECT_TRUE(GameRef().IsLevelResolved());
    EXPECT_EQ(LevelState(1), LevelSaveDataState::RESOLVED);
    EXPECT_EQ(LevelState(2), LevelSaveDataState::OPEN);
}

// The end panel still appears after the last of the three levels, so the missing successor can be
// told only from the -1.
TEST_F(GameTest, SolvingTheWorldsLastLevelLeavesNoNextWorld) {
    StartLevel(2);
    Solve();
    ASSERT_TRUE(GameRef().IsLevelResolved());
    EXPECT_FALSE(GameRef().GetNextLevelPanel()->Hide());
    EXPECT_EQ(GameRef().ActualDillLevelId(), -1);
}

TEST_F(GameTest, LeavingAfterMovingAPieceSavesTheOpenLevelsPieces) {
    StartLevel();
    Hint().SetHide(true);
    // No file may exist yet, otherwise finding one at the end would not prove that leaving wrote
    // it.
    ASSERT_FALSE(std::filesystem::exists(PositionsFile()));
    LiftAndDrop(PieceInSlot(0), CellCentre({2, 1}));
    GameRef().ExitGamePage();

    BlocksPositionInWorld* saved = XML_Manager::Instance().Load_BlocksPositionInTheWorld(0);
    ASSERT_NE(saved, nullptr);
    // The saved world has an entry for each of its three levels. Only the one that was played
    // carries positions; the other two remain marked as default.
    ASSERT_EQ(saved->levelsList.size(), 3u);
    EXPECT_FALSE(saved->levelsList[0].isDefault);
    ASSERT_TRUE(saved->levelsList[0].blocksPosition.has_value());
    EXPECT_EQ(*saved->levelsList[0].blocksPosition, Pieces().GetBlocksPosition());
    EXPECT_TRUE(saved->levelsList[1].isDefault);
    EXPECT_FALSE(saved->levelsList[2].blocksPosition.has_value());
    EXPECT_TRUE(std::filesystem::exists(PositionsFile()));
}

// One visit: the level started, whether a piece is moved and whether the level is solved before
// leaving. The text in what becomes part of the test's name.
struct LeaveCase {
    const char* what;
    int level;
    bool touch;
    bool solve;
};

class LeaveWithoutSavingTest : public test::LevelFixture,
                               public ::testing::WithParamInterface<LeaveCase> {
protected:
    LeaveWithoutSavingTest() : LevelFixture({TestLevel{3}, TestLevel{3}, TestLevel{3}}) {}
};

// Saving needs a moved piece on an open, unsolved level. Each case breaks one of these conditions,
// and the file is compared as a whole text, so even a rewrite that only adds entries would be
// noticed.
TEST_P(LeaveWithoutSavingTest, PositionsOfAnEarlierVisitStayAsTheyWere) {
    const LeaveCase& c = GetParam();
    // An earlier visit left piece 0 on a cell of level 1.
    std::vector<BlocksPositionInLevel> levels(3);
    // Only the middle entry is filled in; levels 0 and 2 keep their defaults. Level 1 is not
    // started in any of the cases, so its positions have to survive visits to its neighbours.
    levels[1] = {1, false,
                 std::vector<BlockPositionToSave>{{0, true, {2, 2}, BlockRotation::ROT_0}}};
    const std::string earlier = BlocksPositionFile::Write(BlocksPositionInWorld(0, levels));
    const auto file = fake.dataDir / BlocksPositionInWorld::FileNameFor(0);
    test::WriteWholeFile(file, earlier);

    StartLevel(c.level);
    if (c.touch) {
        LiftAndDrop(PieceInSlot(0), CellCentre({1, 1}));
    }
    if (c.solve) {
        Solve();
    }
    GameRef().ExitGamePage();
    EXPECT_EQ(test::ReadWholeFile(file), earlier);
}

// Level 2 is still locked when it is started directly.
INSTANTIATE_TEST_SUITE_P(Visits, LeaveWithoutSavingTest,
                         ::testing::Values(LeaveCase{"untouched", 0, false, false},
                                           LeaveCase{"solved", 0, true, true},
                                           LeaveCase{"not open", 2, true, false}),
                         [](const auto& instance) {
                             std::string name = instance.param.what;
                             // GoogleTest does not accept spaces in parameter names, so "not open"
                             // becomes "not_open".
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

// The app's id, the level solved, whether the app was already rated, and whether the rate prompt
// is then expected in place of the next-level panel.
struct RateCase {
    const char* app;
    int levelNumber;  // counted from 1
    bool rated;
    bool ratePanel;
};

class RateAppChoiceTest : public test::LevelFixture,
                          public ::testing::WithParamInterface<RateCase> {
protected:
    RateAppChoiceTest() : LevelFixture(Levels(12)) {
        fake.app.appId = GetParam().app;
        StartLevel(GetParam().levelNumber - 1);
        // Set after the level has started but before it is solved. The rated case gets no prompt,
        // so the choice between the panels reads this value at the level's end, not at its start.
        XML_Manager::Instance().LoadSavedData().appRated = GetParam().rated;
    }
};

// With the first two app ids the prompt comes after levels 6, 9 and 12 but not after 3, which is a
// third level but too early. Being rated suppresses it, and so does the id in the last case, even
// at level 6. Exactly one of the two panels is shown each time.
TEST_P(RateAppChoiceTest, RatePromptComesAfterEveryThirdLevelFromTheSixthUntilRated) {
    Solve();
    ASSERT_TRUE(GameRef().IsLevelResolved());
    EXPECT_EQ(GameRef().GetRateAppPanel()->Hide(), !GetParam().ratePanel);
    EXPECT_EQ(GameRef().GetNextLevelPanel()->Hide(), GetParam().ratePanel);
}

INSTANTIATE_TEST_SUITE_P(Levels, RateAppChoiceTest,
                         ::testing::Values(RateCase{"zelmo.moravel2", 3, false, false},
                                           RateCase{"zelmo.moravel2", 5, false, false},
                                           RateCase{"zelmo.moravel2", 6, false, true},
                                           RateCase{"zelmo.moravel2", 7, false, false},
                                           RateCase{"zelmo.moravel2", 8, false, false},
                                           RateCase{"zelmo.moravel2", 9, false, true},
                                           RateCase{"zelmo.ormund", 12, false, true},
                                           RateCase{"zelmo.moravel2", 9, true, false},
                                           RateCase{"zelmo.kestrin", 6, false, false}));

class StayLockedOpeningTest : public test::LevelFixture {
protected:
    StayLockedOpeningTest() : LevelFixture(WithStayLocked()) {}
    static std::vector<TestLevel> WithStayLocked() {
        std::vector<TestLevel> levels = Levels(10);
        // The last two of ten levels, indices 8 and 9, so the limit for a next level is again 10 -
        // 2 = 8 and level 7 is the last that can be reached by playing on.
        levels[8].stayLocked = true;
        levels[9].stayLocked = true;
        return levels;
    }
};

TEST_F(StayLockedOpeningTest, LevelsBehindAStayLockedOneOpenButResolvedOnesStayResolved) {
    StartLevel(7);
    // Stands for progress made earlier. Opening the levels behind level 7 must skip this one,
    // because setting it to OPEN would take its solved state away.
    XML_Manager::Instance().LoadSavedData().WorldAt(0).LevelAt(9).state =
        LevelSaveDataState::RESOLVED;
    Solve();
    EXPECT_EQ(LevelState(7), LevelSaveDataState::RESOLVED);
    EXPECT_EQ(LevelState(8), LevelSaveDataState::OPEN);
    EXPECT_EQ(LevelState(9), LevelSaveDataState::RESOLVED) << "progress already made is kept";
    EXPECT_EQ(GameRef().ActualDillLevelId(), -1) << "no level follows a stayLocked one";
}

// Level 8 is stayLocked itself, and solving it leaves level 9 LOCKED. The stayLocked levels open
// when level 7, the one in front of them, is solved.
TEST_F(StayLockedOpeningTest, ALastLevelThatIsStayLockedOpensNothing) {
    StartLevel(8);
    Solve();
    EXPECT_EQ(LevelState(8), LevelSaveDataState::RESOLVED);
    EXPECT_EQ(LevelState(9), LevelSaveDataState::LOCKED);
}

}  // namespace
}  // namespace pellmark
