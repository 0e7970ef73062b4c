// Game: the controller of one level of the game scene. It builds the level from the catalogue,
// owns every item of the scene, runs their frame step in list order, draws them sorted by draw
// priority, routes touches and carries out the level's end.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/BackKeyLatch.h"
#include "foundation/Enums.h"
#include "foundation/TimeSpan.h"
#include "pieces/IGame.h"
#include "platform/Platform.h"

namespace pellmark {

class Board;
class BlocksManager;
class BlocksPanel;
class Button;
class GamePage;
class Item;
class NextLevelPanel;
class PromptDialog;
class RateAppPanel;
class XML_Manager;
struct Level;

class Game : public IGame {
public:
    // Builds the level's fixed objects (CreateBaseObject); the host runs the rest of the build.
    Game(int levelId, GamePage* gamePage);
    ~Game() override;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    void Adopt(std::unique_ptr<Item> item) override { m_ownedItems.push_back(std::move(item)); }

    // The build of one level: CreateBaseObject, LoadLevel, LoadContent, Init.
    // Board, piece set, level-end panels, hint dialog and solution picture of level `levelId`.
    void CreateBaseObject(int levelId);
    // The level's tray, board grid and pieces. An index outside the catalogue throws.
    void LoadLevel(int difficultLevelId, int levelId);
    void LoadContent();
    // Ready for play: panels hidden, all pieces in the tray, then the saved positions restored.
    void Init();
    // Drops the solved level's items and builds the level the progression rules chose.
    void NextLevel() override;

    // Item list bookkeeping, called by the items themselves.
    void AddToComponents(Item* item) override;
    void RemoveFromComponents(Item* item) override;
    void RefreshDrawPriority() override { drawPriorityHasChange = true; }
    static int CompareByDrawPriority(const Item& i1, const Item& i2);

    // Frame step: every item in list order, then the back key.
    void Update(TimeSpan elapsedTime);
    // GUI pass: re-sorts by draw priority when asked to, then draws in list order.
    void Draw();

    // Hint dialog first (it swallows everything while shown), then, while the level is in play,
    // the solution picture, the tray and the pieces, then the level-end panels.
    void onTouchEvent(MyTouchEventType type, Vector2 pos, float flickLength);

    // The back key: the back action runs once, in the first frame after the key is let go,
    // unless the key was held past 2 s in the frame of the release.
    void UpdateBackButton();
    // Closes the hint dialog if it is shown, else leaves the scene.
    void OnBackBtnPressed();

    // The level end: records the level resolved, opens what follows, writes the progress file,
    // plays the success sound and shows a level-end panel. A write that fails is logged and the
    // level end goes on; the record is written at the next chance. False only hides the
    // next-level panel.
    void SetLevelResolved(bool isResolved) override;
    void ShowNextLevelPanel() override;
    void ShowRateAppPanel();
    // Logs the whole minutes the level took.
    void LogAnalytics();

    // Saves the piece positions of an open level in which a piece was touched.
    void SaveBlocksPosition();
    // Saves the pieces of a level that is not resolved, as leaving it does. A write that fails
    // is logged; the board is kept in memory and written at the next chance.
    void SaveUnfinishedLevel();
    // Leaves the game scene for the menu, saving an unfinished level's pieces and carrying the
    // song's position. The player leaves even when the pieces cannot be written.
    void ExitGamePage() override;

    // Catalogue lookups in world 0.
    int GetLevelCount() const;
    std::string GetAuthorName(int levelId) const;
    std::string GetPaintingName(int levelId) const;

    // The level the next-level panel offers after level `levelId`: the next one while it lies
    // below the world's level count less its stayLocked levels, else -1.
    int NextLevelIdOf(int levelId) const;

    // The game scene's start hands over the banner's height here, the one place a layout by the
    // banner would read it; the level's layout does not depend on it, so it does nothing.
    void setBannerHeight(float height);

    // Drops every item.
    void ClearItems();

    // Read-only views.
    pellmark::BlocksPanel* BlocksPanel() const override { return m_blocksPanel; }
    bool IsLevelResolved() const override { return isLevelResolved; }
    BlocksManager* BlockManager() const override { return m_blocksManager.get(); }
    int BlockSize() const override { return m_blockSize; }
    int ActualLevelId() const override { return actualLevelId; }
    int ActualDillLevelId() const override { return actualDifficultLevelId; }
    Item* PreviewBgd() const override { return m_previewBgd; }
    pellmark::Board* GetBoard() const { return board; }
    Button* Preview() const { return m_preview; }
    PromptDialog* GetPromptDialog() const { return m_promptDialog; }
    pellmark::NextLevelPanel* GetNextLevelPanel() const { return nextLevelPanel; }
    pellmark::RateAppPanel* GetRateAppPanel() const { return rateAppPanel; }
    const std::vector<Item*>& ItemsList() const { return itemsList; }
    bool DrawPriorityHasChange() const { return drawPriorityHasChange; }
    float LevelStartTime() const { return levelStartTime; }

    // Write-only setting.
    void SetBlockDrawing(bool block) { blockDrawing = block; }

    Platform& GetPlatform() const override;
    GamePage* GetGamePage() const { return gamePage; }

private:
    const Level& LevelOfWorld0(int levelId) const;
    // Puts back the pieces saved at the last visit of an unresolved level.
    void RestoreBlocksPosition();
    // The side of a cell and a piece for a board of n × n: see LoadLevel.
    int BlockSizeFor(int n);

    GamePage* gamePage;
    // The drawing and update order; the items themselves are owned by m_ownedItems.
    std::vector<Item*> itemsList;
    std::vector<std::unique_ptr<Item>> m_ownedItems;
    // The previous level's items, kept until the next frame step once NextLevel has replaced
    // them, since the call may come from one of them.
    std::vector<std::unique_ptr<Item>> m_droppedItems;
    std::unique_ptr<pellmark::BlocksManager> m_blocksManager;
    XML_Manager* xml_manager = nullptr;
    pellmark::Board* board = nullptr;
    bool isLevelResolved = false;
    bool drawPriorityHasChange = true;
    pellmark::NextLevelPanel* nextLevelPanel = nullptr;
    pellmark::RateAppPanel* rateAppPanel = nullptr;
    pellmark::BlocksPanel* m_blocksPanel = nullptr;
    PromptDialog* m_promptDialog = nullptr;
    int m_blockSize = 0;
    // The level being played ("actual" as in current), by index within its world.
    int actualLevelId;
    // The world of the level being played.
    int actualDifficultLevelId = 0;
    // The least gap left between the board's bottom and the tray, in 480-wide design pixels.
    static constexpr float kBoardGapAboveTray = 6.0f;
    // Draw draws nothing while set: from the build until Init has laid the level out.
    bool blockDrawing = true;
    Button* m_preview = nullptr;
    // The frame behind the solution picture.
    Item* m_previewBgd = nullptr;
    // The clock's seconds since start when the level was built; the analytics' minutes count from
    // it.
    float levelStartTime = 0.0f;
    BackKeyLatch m_backKey{2.0f};
};

}  // namespace pellmark
