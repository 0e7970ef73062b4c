// IGame: what the items of the game scene ask of the level controller that owns them: their place
// in its item list, the platform, the level's parts they work with and the level's end.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "items/Item.h"
#include "platform/Platform.h"

namespace pellmark {

class BlocksManager;
class BlocksPanel;

class IGame {
public:
    virtual ~IGame() = default;

    // Makes an item; its constructor lists it at the end of the item list. The game owns it.
    template <class T, class... Args>
    T* Create(Args&&... args) {
        auto item = std::make_unique<T>(this, std::forward<Args>(args)...);
        T* raw = item.get();
        Adopt(std::move(item));
        return raw;
    }
    // Takes over an item made by Create.
    virtual void Adopt(std::unique_ptr<Item> item) = 0;

    // Item list bookkeeping, called by the items themselves.
    virtual void AddToComponents(Item* item) = 0;
    virtual void RemoveFromComponents(Item* item) = 0;
    virtual void RefreshDrawPriority() = 0;

    virtual Platform& GetPlatform() const = 0;

    // The level's parts.
    virtual BlocksManager* BlockManager() const = 0;
    virtual pellmark::BlocksPanel* BlocksPanel() const = 0;
    // The frame of the solution picture.
    virtual Item* PreviewBgd() const = 0;
    virtual int BlockSize() const = 0;
    virtual int ActualLevelId() const = 0;
    // The current level's world ("Dill", like "Diff", is the world): a getter, it changes
    // nothing.
    virtual int ActualDillLevelId() const = 0;
    virtual bool IsLevelResolved() const = 0;

    // The level's end and what follows it.
    virtual void SetLevelResolved(bool isResolved) = 0;
    virtual void ShowNextLevelPanel() = 0;
    virtual void NextLevel() = 0;
    virtual void ExitGamePage() = 0;

    // "Images/diff_<world + 1>/lvl<level + 1>/preview".
    static std::string PreviewPath(int difficultLevelId, int levelId);
};

}  // namespace pellmark
