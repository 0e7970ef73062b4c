// GameSceneReport: the game scene's `state` object, built from the host's, the level
// controller's and the items' public getters.
#include "game/GameSceneReport.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "audio/SoundState.h"
#include "foundation/ScreenSize.h"
#include "game/Game.h"
#include "game/GamePage.h"
#include "items/Button.h"
#include "items/Text.h"
#include "panels/NextLevelPanel.h"
#include "panels/PanelLayout.h"
#include "panels/RateAppPanel.h"
#include "pieces/BlockBorder.h"
#include "pieces/Block_my.h"
#include "pieces/BlocksManager.h"
#include "pieces/BlocksPanel.h"
#include "pieces/Board.h"
#include "pieces/PlaceOnBlocksPanel.h"
#include "pieces/PromptDialog.h"
#include "platform/StateReport.h"

namespace pellmark {

// Builds a snapshot of the game scene as JSON through getters alone. DescribeScene looks up the
// host on its own object and passes the level controller, if there is one, to DescribeLevel, which
// writes the board, pieces, tray and hint and then calls the two panel functions. Those two share
// the "panel" entry, so their order decides which panel is reported. Clickables are added along
// the way, each only under the conditions in which it is offered for pressing.
void GameSceneReport::DescribeScene(nlohmann::json& state) const {
    if (const GamePage* host = Owner()->GetComponent<GamePage>()) {
        const Game* game = host->GetGame();
        // Without a level controller the level falls back to the menu's choice, and "resolved" is
        // false.
        state["level"] = game ? game->ActualLevelId() : GamePage::selectedLevelId;
        state["resolved"] = game && game->IsLevelResolved();
        if (game) {
            DescribeLevel(*game, state);
        }
    }
    DescribeSounds(state);
}

namespace {

// The size comes from the caller because a turned button needs its sides swapped; the position is
// the top-left corner.
Rect ItemRect(const Item& item, Vector2 size) {
    const Vector2 p = item.Position();
    return {p.x, p.y, size.x, size.y};
}

// A button's hit box: its drawn size, the sides swapped while it is turned a quarter.
Rect ButtonRect(const Button& button) {
    Vector2 size = button.TextureSize();
    // Rounding absorbs the error of the radian value: 270 degrees is about 4.712, which gives 3,
    // an odd count, so a 100 by 60 button is reported as 60 by 100. At 180 degrees the count is 2
    // and the sides stay.
    const float quarterTurns = std::round(button.Rotation() / 1.5707964f);
    if (static_cast<int>(quarterTurns) % 2 != 0) {
        size = {size.y, size.x};
    }
    return ItemRect(button, size);
}

// Something can be pressed only where it lies on the screen, at least in part: a tray piece that
// the row has carried far past the edge cannot.
void AddClickableOnScreen(nlohmann::json& state, const std::string& name, const Rect& rect) {
    const float width = static_cast<float>(ScreenSize::Width());
    const float height = static_cast<float>(ScreenSize::Height());
    // Touching an edge from outside does not count: a piece 50 wide at x = -50 ends at 0 and is
    // left out, while at x = -49 it is listed.
    if (rect.x < width && rect.x + rect.width > 0.0f && rect.y < height &&
        rect.y + rect.height > 0.0f) {
        AddClickable(state, name, rect);
    }
}

// The casts drop any fraction, so the vector should hold whole cell numbers.
nlohmann::json GridPos(Vector2 v) {
    return nlohmann::json::array({static_cast<int>(v.x), static_cast<int>(v.y)});
}

}  // namespace

void DescribeLevel(const Game& game, nlohmann::json& state) {
    // The board, tray, block manager and hint dialog are dereferenced unchecked, so the level must
    // have them all before this is called.
    const Board& board = *game.GetBoard();
    const BlocksPanel& tray = *game.BlocksPanel();
    const BlocksManager& blocks = *game.BlockManager();
    const PromptDialog& hint = *game.GetPromptDialog();
    const Vector2 corner = board.PosOfLeftCorner();
    state["board"] = {
        {"size", board.SizeX()}, {"cell", game.BlockSize()}, {"x", corner.x}, {"y", corner.y}};

    // Hide() asks whether the dialog is hidden, so an open hint takes the level out of play just
    // as a resolved level does.
    const bool inPlay = !game.IsLevelResolved() && hint.Hide();
    const auto& slots = tray.PlacesOnScreen();
    const Block_my* selected = blocks.BlockActualMarked();
    nlohmann::json pieces = nlohmann::json::array();
    for (const Block_my* piece : blocks.Blocks()) {
        // The slot is an index into the places on screen, so slot 2 is the third entry of the
        // tray's "slots" below. It stays null for a piece without a place or whose place is not
        // among them.
        nlohmann::json slot = nullptr;
        const PlaceOnBlocksPanel* place = piece->PlaceOnBlockPanel();
        const auto found = std::find(slots.begin(), slots.end(), place);
        if (place != nullptr && found != slots.end()) {
            slot = static_cast<int>(found - slots.begin());
        }
        const Vector2 p = piece->Position();
        // A piece off the board has a null "cell". "turning" stays true while turns are still
        // queued, and "gliding" also covers a piece whose tray place is moving, so both false
        // means that neither the piece nor its place is under way.
        pieces.push_back({
            {"id", piece->GetId()},
            {"correct", GridPos(piece->GetCorrectPosOnBoard())},
            {"cell", piece->IsOnBoard() ? GridPos(piece->GetPosOnBoard()) : nlohmann::json()},
            {"slot", slot},
            {"rotation", ToString(piece->GetRotation())},
            {"turning", piece->IsTurning() || piece->QueuedTurns() > 0},
            {"gliding", piece->IsGliding() || (place != nullptr && place->IsGliding())},
            {"selected", piece == selected},
            {"held", piece->IsHolded()},
            {"x", p.x},
            {"y", p.y},
        });
    }
    state["pieces"] = std::move(pieces);

    const Vector2 trayPos = tray.Position();
    const Vector2 traySize = tray.TextureSize();
    nlohmann::json slotRects = nlohmann::json::array();
    for (const PlaceOnBlocksPanel* slot : slots) {
        const Vector2 p = slot->Position();
        const Vector2 size = slot->TextureSize();
        slotRects.push_back({{"x", p.x}, {"y", p.y}, {"w", size.x}, {"h", size.y}});
    }
    state["tray"] = {{"x", trayPos.x},
                     {"y", trayPos.y},
                     {"w", traySize.x},
                     {"h", traySize.y},
                     {"moving", tray.IsMoving()},
                     {"slots", std::move(slotRects)}};

    const Text* hintText = hint.GetText();
    state["hint"] = {{"shown", !hint.Hide()},
                     {"text", hintText != nullptr ? hintText->Textt() : std::string()},
                     {"closable", hint.AllowClose()}};

    // The hint is listed whenever it is shown, even if "closable" is false.
    if (!hint.Hide()) {
        AddClickable(state, "hint", ItemRect(hint, hint.TextureSize()));
    }
    // Both panels come before the early return below, since their buttons matter once the level is
    // resolved. The rate-app panel goes second so that it can overwrite the entry of the panel
    // beneath it.
    DescribeNextLevelPanel(*game.GetNextLevelPanel(), state);
    DescribeRateAppPanel(*game.GetRateAppPanel(), state);
    if (!inPlay) {
        return;
    }
    AddClickableOnScreen(state, "preview", ButtonRect(*game.Preview()));
    for (const Block_my* piece : blocks.Blocks()) {
        AddClickableOnScreen(state, "piece-" + std::to_string(piece->GetId()),
                             ItemRect(*piece, piece->TextureSize()));
    }
    AddClickableOnScreen(state, "tray", ItemRect(tray, traySize));
    const BlockBorder* border = blocks.BorderForActiveBlock();
    // The checks on the right button stand for both, so the two rotate buttons have to exist and
    // be shown together.
    if (border != nullptr && border->RotateRightButton() != nullptr &&
        !border->RotateRightButton()->Hide()) {
        AddClickableOnScreen(state, "rotate-right", ButtonRect(*border->RotateRightButton()));
        AddClickableOnScreen(state, "rotate-left", ButtonRect(*border->RotateLeftButton()));
    }
}

void DescribeNextLevelPanel(const NextLevelPanel& panel, nlohmann::json& state) {
    if (panel.Hide()) {
        // A hidden panel writes null only if the key is missing, so it never wipes out an entry
        // made by another panel.
        if (!state.contains("panel")) {
            state["panel"] = nullptr;
        }
        return;
    }
    // A null entry counts as unclaimed, so this works whether or not another hidden panel was
    // described first.
    if (!state.contains("panel") || state["panel"].is_null()) {
        const bool existNextLevel = panel.ExistNextLevel();
        state["panel"] = {
            {"name", existNextLevel ? "next-level" : "finish"},
            {"author", panel.AuthorText().Textt()},
            {"title", panel.PaintingNameText().Textt()},
            {"nextLevel", existNextLevel ? nlohmann::json(panel.LevelToStart()) : nlohmann::json()},
            {"opacity", panel.GetColor().a},
        };
    }
    // While StartShowing() holds, the panel is reported with its opacity but none of its buttons
    // is offered.
    if (panel.StartShowing()) {
        return;
    }
    if (!panel.NextLevelButton().Hide()) {
        AddClickable(state, "next-level", PanelLayout::HitRect(panel.NextLevelButton()));
    }
    AddClickable(state, "back", PanelLayout::HitRect(panel.BackButton()));
}

void DescribeRateAppPanel(const RateAppPanel& panel, nlohmann::json& state) {
    // A panel that is hiding with its animation no longer counts as open, although Hide() is still
    // false then.
    const bool open = !panel.Hide() && !panel.HideWithAnim();
    if (open) {
        // Drawn above the next-level panel, it is the one the player deals with.
        state["panel"] = {{"name", "rate-app"}, {"opacity", panel.GetColor().a}};
    } else if (!state.contains("panel")) {
        state["panel"] = nullptr;
    }
    if (open) {
        AddClickable(state, "rate-now", PanelLayout::HitRect(panel.RateNowButton()));
    }
    // "later" needs FadingIn() as well, whereas "rate-now" is listed for as long as the panel is
    // open.
    if (open && panel.FadingIn()) {
        AddClickable(state, "later", PanelLayout::HitRect(panel.MaybeLaterButton()));
    }
}

}  // namespace pellmark
