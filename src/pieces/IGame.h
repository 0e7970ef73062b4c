// IGame: the level controller as the parts of a level see it: the owner of their items, the
// maker of new ones, the level's parts they work with and the level's end.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "items/Item.h"
#include "items/ItemOwner.h"

namespace pellmark {

class BlocksManager;
class BlocksPanel;

class IGame : public ItemOwner {
public:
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
