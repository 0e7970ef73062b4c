// Block_my: one square piece of the level's picture; lies in a board cell or a tray slot, is
// pressed, dragged, dropped and exchanged, glides to its new place and turns in quarter turns.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "pieces/LevelItem.h"

namespace pellmark {

class Board;
class Board_PlaceOnBlock;
class BlockBorder;
class BlocksManager;
class BlocksPanel;
class PlaceOnBlocksPanel;

class Block_my : public LevelItem {
public:
    enum class RotQueue { LEFT = 0, RIGHT = 1 };

    // Starts in no place: the tray's first fill puts it into a slot.
    Block_my(IGame* game, Board* board, int id, BlockBorder* border, std::string textureName,
             Vector2 correctPosOnBoard, BlockRotation rotation, int blockSize);

    // True only for a PRESSED or TAP on the piece.
    bool onTouchEvent(MyTouchEventType type, Vector2 pos);
    bool onTouchEventForBorder(MyTouchEventType type, Vector2 pos);

    // How a piece goes into a cell.
    struct BoardMove {
        // The tray's gap, when the piece came from a slot, closes at once rather than with the
        // pieces behind it gliding up.
        bool withoutAnim = false;
        // The piece glides into the cell, else it is put there at once.
        bool withBlockChangePosAnim = false;
    };
    // How a piece goes into a tray slot.
    struct PanelMove {
        // Put there at once, the tray not closed up; else the slot glides it in and the tray
        // closes up behind.
        bool withoutAnim = false;
        // The slot's glide starts at x `startingAnimXpos` rather than where the piece is.
        bool overrideStartingPos = false;
        float startingAnimXpos = 0.0f;
        // Without the slot's glide: the piece glides in on its own.
        bool newPosWithAnim = false;
    };

    // Puts the piece into a cell, empties the slot or cell it came from (closing the tray's gap)
    // and asks the board whether the level is resolved.
    void MoveToBoard(Board_PlaceOnBlock* place, BoardMove how);
    // The two moves with their flags in a row, in the order the game's design names them.
    void MoveToBoard(Board_PlaceOnBlock* place, bool withoutAnim, bool withBlockChangePosAnim) {
        MoveToBoard(place, BoardMove{withoutAnim, withBlockChangePosAnim});
    }
    // Puts the piece into a tray slot; no resolution check.
    void MoveToBlockPanel(PlaceOnBlocksPanel* place, PanelMove how);
    void MoveToBlockPanel(PlaceOnBlocksPanel* place, bool withoutAnim, bool overrideStartingPos,
                          float startingAnimXpos, bool newPosWithAnim) {
        MoveToBlockPanel(
            place, PanelMove{withoutAnim, overrideStartingPos, startingAnimXpos, newPosWithAnim});
    }
    // Starts a glide to `pos` at 150 ms per 100 pixels, drawn above the pieces at rest. With a
    // `carrier` (a tray slot, which the row scrolls) the target moves along with it.
    void SetPositionWithAnim(Vector2 pos, const Item* carrier = nullptr);
    // Ends a glide where the piece is now.
    void StopGlide();
    // Where the piece rests in the place it is linked to: its slot's position + the frame margin
    // or its cell's position; its own position while it has no place.
    Vector2 RestPosition() const;
    // Lets go of a press or drag in progress and sends the piece to its place; for the level's
    // end, after which no touch reaches the pieces.
    void LetGo();

    // Queues a quarter turn; each turn takes 200 ms and they follow one another.
    void RotateToRight() { m_rotationQueue.push_back(RotQueue::RIGHT); }
    void RotateToLeft() { m_rotationQueue.push_back(RotQueue::LEFT); }
    // Sets the rotation at once, without a turn; the queue and a running turn are left alone.
    void SetRotation(BlockRotation rot);
    // The rotation a running turn ends at.
    BlockRotation GetRotation() const { return m_rotInEnum; }
    // 0 for ROT_0 and anything outside ROT_90 … ROT_270.
    static float GetRotationInRadians(BlockRotation rot);

    void SetMarked(bool marked);
    // A press on the piece is in progress.
    bool IsHolded() const { return m_hold.has_value(); }
    bool IsOnBoard() const { return m_placeOnBoard != nullptr; }
    bool IsMarked() const { return m_bIsMarked; }
    // The press has taken the piece along: it follows the finger.
    bool IsDraged() const { return m_hold && m_hold->lifted; }
    int GetId() const { return m_id; }
    Vector2 GetCorrectPosOnBoard() const { return m_correctPosOnBoard; }
    // The occupied cell's (column, row); (0, 0) off the board.
    Vector2 GetPosOnBoard() const;
    PlaceOnBlocksPanel* PlaceOnBlockPanel() const { return m_placeOnBlocksPanel; }
    Board_PlaceOnBlock* PlaceOnBlockOnBoard() const { return m_placeOnBoard; }
    // Forgets the slot; the slot's own link stays.
    void ClearPlaceOnBlocksPanel() { m_placeOnBlocksPanel = nullptr; }

    // A turn or a glide is running.
    bool IsTurning() const { return m_animTimer > 0; }
    bool IsGliding() const { return m_newPos_animTimer > 0; }
    // The angle drawn now, in degrees, clockwise.
    float CurrentRotationInDeg() const { return m_rotationInRad * 57.29578f; }
    float TargetRotationInDeg() const { return m_targetRotInDeg; }
    size_t QueuedTurns() const { return m_rotationQueue.size(); }

    Vector2 Position() const override { return position; }
    // Moves the selection frame along while this is the selected piece.
    void SetPosition(Vector2 v) override;
    // Turn step, then glide step, with the frame's milliseconds.
    void Update(TimeSpan elapsedTime) override;
    void Init() override {}
    void LoadContent() override;
    // Drawn turned about its centre into blockSize × blockSize, untinted, whatever Hide says.
    void Draw() override;
    // The drawn square: (blockSize, blockSize), with or without the picture.
    Vector2 TextureSize() const override;
    // Hit where it is drawn: the square of TextureSize, edges included.
    bool IsFingerOnIt(Vector2 clickPos) const override;

private:
    // A press on the piece, from PRESSED to RELEASED.
    struct Hold {
        // The finger's offset from the piece's corner at the press; a piece that follows the
        // finger keeps it, so it stays under the finger where it was pressed.
        Vector2 grabOffset;
        // A drag has taken the piece along. Its release drops it; a press that never took it
        // turns it instead (in a level with rotation).
        bool lifted = false;
    };

    // One handler per touch event; only a press or a tap on the piece takes the event.
    bool OnPressed(Vector2 pos);
    bool OnTapped(Vector2 pos);
    void OnDragged(Vector2 pos);
    void OnReleased(Vector2 pos);
    // The first drag step that takes the piece along: it is selected, with the pick-up sound,
    // and the selection frame shows round it, also for a piece from the tray.
    void Lift();
    void OnTap(bool playSound);
    // Glides back onto its place if something left it elsewhere.
    void SettleOnPlace();
    void AdjustPosAfterDrop();
    void ChangePosWithBlock(Block_my* b);
    void UpdatePositionWithAnim(int frameTime);
    void MakeRotateToRight();
    void MakeRotateToLeft();
    void StartTurn(float degrees);
    void UpdateRotationInEnum();
    void UpdateRotation(int time);
    // The frame sits W outside the piece on every side.
    void PlaceBorderAtPiece();
    BlocksManager& Manager() const;
    pellmark::BlocksPanel& Tray() const;

    int blockSize;
    int m_id;
    Vector2 m_correctPosOnBoard;
    Board* board;
    BlockBorder* m_border;
    Board_PlaceOnBlock* m_placeOnBoard = nullptr;
    PlaceOnBlocksPanel* m_placeOnBlocksPanel = nullptr;
    // Selected: the selection frame with the rotate buttons stands round it.
    bool m_bIsMarked = false;
    // The press in progress; none between presses.
    std::optional<Hold> m_hold;
    // Where the glide under way ends.
    Vector2 m_newPosWithAnim;
    // Milliseconds left of the glide, and its whole length.
    int m_newPos_animTimer = 0;
    int m_newPos_animTimer_wholeTime = 0;
    // The item the glide's target moves with, and the target's offset from it.
    const Item* m_glideCarrier = nullptr;
    Vector2 m_glideOffset;
    // A glide lasts this many milliseconds per 100 pixels of distance.
    static constexpr int m_newPos_animTimeFor100px = 150;
    // Half the piece's size, and the point it turns round: its centre on the screen.
    Vector2 m_origin;
    Vector2 m_pivot;

    // The rotation in quarter turns, as the save files keep it.
    BlockRotation m_rotInEnum = BlockRotation::ROT_0;
    float m_rotationInRad = 0.0f;
    float m_actualRotInDeg = 0.0f;
    float m_targetRotInDeg = 0.0f;
    float m_startingRotInDeg = 0.0f;
    // A quarter turn takes this many milliseconds; the timer holds what is left of the turns
    // queued.
    static constexpr int m_animTime = 200;
    int m_animTimer = 0;
    std::deque<RotQueue> m_rotationQueue;
};

}  // namespace pellmark
