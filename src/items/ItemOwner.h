// ItemOwner: what an item asks of the level controller whose item list holds it: its place in
// that list and the platform it loads and draws with.
#pragma once

#include "platform/Platform.h"

namespace pellmark {

class Item;

class ItemOwner {
public:
    virtual ~ItemOwner() = default;

    // Item list bookkeeping, called by the items themselves.
    virtual void AddToComponents(Item* item) = 0;
    virtual void RemoveFromComponents(Item* item) = 0;
    virtual void RefreshDrawPriority() = 0;

    virtual Platform& GetPlatform() const = 0;
};

}  // namespace pellmark
