// Item: texture loading, drawn size, drawing and hit test.
#include "items/Item.h"

#include <cmath>

#include "foundation/ScreenSize.h"
#include "items/ItemOwner.h"
#include "items/Math_my.h"

namespace pellmark {

// Ties an item's lifetime to its owner's list: the constructor enters it and the destructor
// removes it, so the owner must outlive the item. Until LoadContent has found a texture, the item
// has size (0, 0) and draws nothing. Drawing and hit testing use the same position and
// TextureSize, so the picture and its touch area agree.
Item::Item(ItemOwner* owner, EDrawPriority priority, std::optional<std::string> name, Vector2 pos,
           std::optional<Color> tint)
    : game(owner) {
    game->AddToComponents(this);
    color = tint.value_or(Color::White());
    textureName = std::move(name);
    position = pos;
    drawPriority = priority;
}

Item::~Item() {
    game->RemoveFromComponents(this);
}

void Item::SetDrawPriority(EDrawPriority priority) {
    if (priority == drawPriority) {
        return;
    }
    game->RefreshDrawPriority();
    drawPriority = priority;
}

float Item::ScaledLength(int pixels) {
    const float v = ScreenSize::Scale() * static_cast<float>(pixels);
    const float truncated = std::trunc(v);
    // At scale 1.5, 41 pixels give 61.5 and become 62, 40 give exactly 60 and become 61, and 200
    // give 300 and stay 300.
    return std::fmod(v, 100.0f) != 0.0f ? truncated + 1.0f : truncated;
}

Vector2 Item::TextureSize() const {
    if (texture == nullptr) {
        return {0.0f, 0.0f};
    }
    return {ScaledLength(texture->Width()), ScaledLength(texture->Height())};
}

void Item::Update(TimeSpan) {}

void Item::LoadContent() {
    if (textureName) {
        texture = game->GetPlatform().resources.LoadTexture(*textureName);
    }
}

void Item::Draw() {
    if (texture == nullptr || hide) {
        return;
    }
    IGui& gui = game->GetPlatform().gui;
    const Color previous = gui.GetColor();
    gui.SetColor(color);
    gui.DrawTexture(Math_my::GetRect(position, TextureSize(), 1.0f), texture);
    gui.SetColor(previous);
}

bool Item::IsFingerOnIt(Vector2 p) const {
    // The hide flag is not consulted, so callers must check it themselves if a hidden item should
    // not react.
    return Math_my::IsVectorInsideBox(position, TextureSize(), p);
}

}  // namespace pellmark
