// Game: the controller of one level of the game scene. It owns every item of the scene, runs
// their frame step in list order and draws them sorted by draw priority.
#pragma once

#include <memory>
#include <vector>

#include "foundation/Enums.h"
#include "foundation/TimeSpan.h"
#include "platform/Platform.h"

namespace pellmark {

class GamePage;
class Item;

class Game {
public:
    Game(int levelId, GamePage* gamePage);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Makes an item; its constructor lists it at the end of the item list. The game owns it.
    template <class T, class... Args>
    T* Create(Args&&... args) {
        auto item = std::make_unique<T>(this, std::forward<Args>(args)...);
        T* raw = item.get();
        m_ownedItems.push_back(std::move(item));
        return raw;
    }

    // Item list bookkeeping, called by the items themselves.
    void AddToComponents(Item* item);
    void RemoveFromComponents(Item* item);
    void RefreshDrawPriority() { drawPriorityHasChange = true; }
    static int CompareByDrawPriority(const Item& i1, const Item& i2);

    void LoadContent();
    void Init();
    // Frame step: every item in list order.
    void Update(TimeSpan elapsedTime);
    // GUI pass: re-sorts by draw priority when asked to, then draws in list order.
    void Draw();
    void onTouchEvent(MyTouchEventType type, Vector2 pos, float flickLength);

    // The back key: the back action runs once, in the first frame after the key is let go,
    // unless the key was held past 2 s in the frame of the release.
    void UpdateBackButton();
    void OnBackBtnPressed();
    // Leaves the game scene for the menu, carrying the song's position.
    void ExitGamePage();

    // Drops every item.
    void ClearItems();

    const std::vector<Item*>& ItemsList() const { return itemsList; }
    bool DrawPriorityHasChange() const { return drawPriorityHasChange; }
    void SetBlockDrawing(bool block) { blockDrawing = block; }
    int ActualLevelId() const { return actualLevelId; }
    bool IsLevelResolved() const { return isLevelResolved; }

    Platform& GetPlatform() const;
    GamePage* GetGamePage() const { return gamePage; }

private:
    GamePage* gamePage;
    // The drawing and update order; the items themselves are owned by m_ownedItems.
    std::vector<Item*> itemsList;
    std::vector<std::unique_ptr<Item>> m_ownedItems;
    bool isLevelResolved = false;
    bool drawPriorityHasChange = true;
    int actualLevelId;
    bool blockDrawing = true;
    bool m_backButton_pressed = false;
    float m_backButton_time = 2.0f;
    float m_backButton_timer = 0.0f;
};

}  // namespace pellmark
