// Item: base of everything the game scene draws; listed in its controller's item list from birth.
#pragma once

#include <optional>
#include <string>

#include "foundation/Enums.h"
#include "foundation/TimeSpan.h"
#include "platform/Geometry.h"
#include "platform/Resources.h"

namespace pellmark {

class ItemOwner;

class Item {
public:
    // Lists the item in game's item list before anything else; a null texture name means the
    // item has no picture.
    Item(ItemOwner* game, EDrawPriority drawPriority, std::optional<std::string> textureName,
         Vector2 position, std::optional<Color> color = std::nullopt);
    // Takes the item off the list again (also when a derived constructor throws).
    virtual ~Item();
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    virtual Color GetColor() const { return color; }
    virtual void SetColor(Color c) { color = c; }
    // Whether the item is hidden (a question, not a command: `if (!dialog->Hide())` reads "if
    // the dialog is shown"); SetHide hides or shows it.
    virtual bool Hide() const { return hide; }
    virtual void SetHide(bool h) { hide = h; }
    virtual EDrawPriority DrawPriority() const { return drawPriority; }
    // Asks the controller for a re-sort when the value changes.
    virtual void SetDrawPriority(EDrawPriority priority);
    // The drawn size: the texture's pixel size scaled to the screen; (0, 0) without a texture.
    virtual Vector2 TextureSize() const;
    virtual Vector2 Position() const { return position; }
    virtual void SetPosition(Vector2 p) { position = p; }
    virtual void Update(TimeSpan elapsedTime);
    virtual void Init() {}
    virtual void LoadContent();
    virtual void Draw();
    // Inclusive on all four edges of the drawn rectangle.
    virtual bool IsFingerOnIt(Vector2 clickPos) const;

    const std::optional<std::string>& TextureName() const { return textureName; }
    const Texture* GetTexture() const { return texture; }

    // A texture's pixel length on screen: the scaled length truncated, plus one unless the
    // scaled length is an exact multiple of 100.
    static float ScaledLength(int pixels);

protected:
    std::optional<std::string> textureName;
    const Texture* texture = nullptr;
    Vector2 position;
    // The level controller, seen as the owner of the item list; the parts of a level that ask it
    // for more hold it whole as well.
    ItemOwner* game;
    EDrawPriority drawPriority;
    Color color;
    bool hide = false;
};

}  // namespace pellmark
