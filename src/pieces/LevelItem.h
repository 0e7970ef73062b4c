// LevelItem: an item that asks its level controller for more than its place in the item list:
// the level's parts, its state and its end.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "items/Item.h"
#include "pieces/IGame.h"

namespace pellmark {

class LevelItem : public Item {
protected:
    LevelItem(IGame* owner, EDrawPriority priority, std::optional<std::string> name, Vector2 pos,
              std::optional<Color> tint = std::nullopt)
        : Item(owner, priority, std::move(name), pos, tint), game(owner) {}

    // The same controller as Item's, seen whole; it hides Item's narrower view of it.
    IGame* game;
};

}  // namespace pellmark
