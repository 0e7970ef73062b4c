// BlocksPanel: the scrolling ring of tray slots; decides whether a drag lifts a piece or scrolls.
#pragma once

#include <string>
#include <vector>

#include "pieces/LevelItem.h"
#include "platform/Random.h"

namespace pellmark {

class Block_my;
class BlocksManager;
class PlaceOnBlocksPanel;

class BlocksPanel : public LevelItem {
public:
    BlocksPanel(IGame* game, std::string textureName, int boardCellCount, int levelId, int diffId);

    // Makes the n² slots, all at the tray's position for now.
    void AddPlacesForBlocks_GameBegining(IGame* game, int boardCellCount);
    void PreInit();
    void OnGameStart(int boardCellCount, const std::vector<Block_my*>& blocks);
    // Lines the slots up from the tray's left edge, neighbours overlapping by the frame margin.
    void SetStartPosition();
    // Every piece into a random slot; the last piece always gets the last slot.
    void FillBlocksPanel_GameBegining(const std::vector<Block_my*>& blocks);
    // Follows a press that begins in the tray's band: small movements do nothing, a movement
    // up from a piece lifts it, anything else scrolls. Always false.
    bool onTouchEvent(MyTouchEventType type, Vector2 pos, float flickLength);
    // Closes the gaps in creation order so that the empty slots end up last.
    void ReorganizeBlocksPos(bool withoutAnim);
    // The first slot in screen order whose rectangle holds `point` (edges included), or null.
    PlaceOnBlocksPanel* GetPlaceOnBlockNearestToVector(Vector2 point) const;
    PlaceOnBlocksPanel* GetPlaceOnBlockWithTheMinXPos() const;
    PlaceOnBlocksPanel* GetPlaceOnBlockWithTheMaxXPos() const;
    int PlaycesOnBlocksCount() const { return static_cast<int>(m_playcesOnBlocks.size()); }

    // A press that began in the band is still the tray's: it has not been decided yet, or it
    // scrolls. A piece in a slot does not follow such a press.
    bool FollowsPress() const { return m_pressPos != Vector2{0.0f, 0.0f}; }
    bool LastClickWasFlick() const { return m_bLastClickWasFlick; }
    void SetLastClickWasFlick(bool flick) { m_bLastClickWasFlick = flick; }
    // The row is still gliding from a flick.
    bool IsMoving() const { return m_flickLength != 0.0f; }
    float FlickLength() const { return m_flickLength; }
    // The slots in screen order, left to right.
    const std::vector<PlaceOnBlocksPanel*>& PlacesOnScreen() const { return m_playcesOnBlocks; }
    // The slots in the order they were made.
    const std::vector<PlaceOnBlocksPanel*>& PlacesToReorganize() const {
        return m_playcesOnBlocks_ToReorganize;
    }

    // The row's glide: moves by a share of the momentum, wraps round, and lets the momentum
    // decay until it stops below 2 pixels.
    void Update(TimeSpan elapsedTime) override;
    // Lines the row up with the solution picture's frame.
    void Init() override;
    // Puts the tray's bottom edge at 93 % of the screen height.
    void LoadContent() override;

private:
    int GetRandomIndexAndDeleteIt(std::vector<int>& list);
    void UpdatePos(float dx);
    // Slots that leave the screen on one side come back at the other end.
    void WrapAround();
    void MoveBlockToLeft();
    void MoveBlockToRight();
    bool InBand(Vector2 pos) const;
    // Once the finger is 40 px from the press: true when the press scrolls the row, false while
    // it is undecided or when it lifts the held piece.
    bool DecideScroll(BlocksManager& manager, Vector2 pos);

    // The slots are items, owned by the controller; in screen order, left to right.
    std::vector<PlaceOnBlocksPanel*> m_playcesOnBlocks;
    // The same slots in the order they were made, the order pieces close up in.
    std::vector<PlaceOnBlocksPanel*> m_playcesOnBlocks_ToReorganize;
    // The board's side in cells (the level's `boardSize`), not its number of cells: the tray
    // makes the square of it in slots, one for each piece.
    int m_boardCellCount;
    // The slots' top edge in screen pixels.
    int m_playesOnBlocksPosY = 0;
    Random m_rand;
    // Where the press in the band began; (0, 0) when none is followed (or a piece took it).
    Vector2 m_pressPos;
    Vector2 m_lastFingerPos;
    // The press followed has been decided as a scroll, and stays one until its release.
    bool m_pressScrolls = false;
    // The sideways drag still to glide off, in pixels; its sign is the direction.
    float m_flickLength = 0.0f;
    // The glide runs towards the left (the flick length is below 0).
    bool m_flickInRight = false;
    // The glide stops once less than this many pixels are left of it.
    static constexpr float m_flickTime = 2.0f;
    // The press in progress has scrolled the row.
    bool m_bLastClickWasFlick = false;
};

}  // namespace pellmark
