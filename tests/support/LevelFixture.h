// LevelFixture: the game scene as it ships (controller, sound component, scripted-run state) on
// the fake platform over a small catalogue, with pointer gestures and lookups of pieces and
// cells, for tests that play a level by touches.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "audio/SOUND_NAME.h"
#include "game/Game.h"
#include "support/FakePlatform.h"
#include "support/GameLevels.h"

namespace pellmark {
class Block_my;
class BlocksManager;
class BlocksPanel;
class Board;
class Board_PlaceOnBlock;
}  // namespace pellmark

namespace pellmark::test {

class LevelFixture : public ::testing::Test {
protected:
    explicit LevelFixture(std::vector<TestLevel> levels = {TestLevel{}}, int width = 480,
                          int height = 800, std::uint64_t seed = 1);

    // Starts the game scene at level `levelId` of world 0 (as the menu would hand it over).
    void StartLevel(int levelId = 0);
    void Frame(float seconds = 0.016f) { fake.engine.RunFrame(seconds); }
    void Frames(int n, float seconds = 0.016f);
    // Runs frames until no piece turns or glides and the tray's row is at rest (two seconds
    // at most).
    void Settle();

    // Pointer gestures in screen pixels; each step is one frame.
    void Down(Vector2 p);
    void MoveTo(Vector2 p);
    void Up();
    // A short press without movement: PRESSED, TAP, RELEASED.
    void Tap(Vector2 p);
    // A press at `from`, moved to `to` in `steps` equal steps (by default steps of at most 20
    // pixels, as a finger moves from frame to frame), and released there; a piece grabbed at
    // `from` is dropped with the same offset at `to`.
    void Drag(Vector2 from, Vector2 to, int steps = 0);

    // One touch event straight to the controller, without the pointer's timing.
    void Send(MyTouchEventType type, Vector2 pos);
    // Presses the piece in its middle and moves the finger 60 pixels up, 20 a frame, which
    // lifts it even out of the tray; events straight to the controller.
    void Lift(Block_my& piece);
    // Lifts the piece, moves the finger on to `to`, 20 pixels a frame, and lets go there.
    void LiftAndDrop(Block_my& piece, Vector2 to);

    Game& GameRef() const;
    BlocksManager& Pieces() const;
    Block_my& Piece(int id) const;
    Board& BoardRef() const;
    BlocksPanel& Tray() const;
    // The piece in the tray slot at `index`, counted in screen order.
    Block_my& PieceInSlot(int index) const;
    // Where a press takes the piece: the middle of its drawn square.
    Vector2 CentreOf(const Block_my& piece) const;
    Vector2 CellCentre(Vector2 cell) const;
    // The board cell at column and row `grid`.
    Board_PlaceOnBlock& Cell(Vector2 grid) const;
    // Puts a piece on a cell directly, without a glide, the way restored pieces are put there.
    void PutOnBoard(Block_my& piece, Vector2 grid);
    // Drags the piece onto the middle of the cell and lets everything settle.
    void DropOnCell(int pieceId, Vector2 cell);
    // Lifts every piece that is not on its own cell onto it (events straight to the controller)
    // and turns every turned one home with the clockwise button, until the level is resolved.
    void Solve();

    nlohmann::json State() const;
    // The effects played since the last call.
    std::vector<SOUND_NAME> TakeSounds() const;
    // The progress record as the game holds it.
    LevelSaveDataState LevelState(int levelId) const;

    FakePlatform fake;
    std::vector<TestLevel> m_levels;
};

}  // namespace pellmark::test
