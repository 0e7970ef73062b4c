// LevelFixture: scene start, gestures and lookups.
#include "support/LevelFixture.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "audio/SoundManager.h"
#include "data/XML_Manager.h"
#include "foundation/Textures.h"
#include "game/GamePage.h"
#include "game/GameScene.h"
#include "items/Button.h"
#include "menu/MenuScene.h"
#include "pieces/BlockBorder.h"
#include "pieces/Block_my.h"
#include "pieces/BlocksManager.h"
#include "pieces/BlocksPanel.h"
#include "pieces/Board.h"
#include "pieces/PlaceOnBlocksPanel.h"

namespace pellmark::test {

// Drives a game scene by touch for tests. The constructor only fills the fake's resources and
// registers the two scenes, so StartLevel must run before the piece and board lookups, which reach
// the game through GameRef. Touches take two routes: Down, MoveTo and Up go through the fake
// pointer and run a frame each, while Send, Lift and LiftAndDrop hand events straight to the game
// and run no frame. Settle then runs frames until the movement a gesture set off has ended.
LevelFixture::LevelFixture(std::vector<TestLevel> levels, int width, int height, std::uint64_t seed)
    : fake(width, height, seed), m_levels(std::move(levels)) {
    AddGameLevels(fake, m_levels);
    for (const char* effect : {Sounds::PickUpBlock, Sounds::PutBlock, Sounds::LevelResolved,
                               Sounds::WorldClick, Sounds::ButtonClick}) {
        fake.resources.AddClip(effect, 0.3f);
    }
    fake.engine.RegisterScene(kGameSceneName, BuildGameScene);
    fake.engine.RegisterScene(kMenuSceneName, BuildMenuScene);
}

void LevelFixture::StartLevel(int levelId) {
    // Set before Start, so that the scene finds the chosen level when it is built.
    GamePage::selectedLevelId = levelId;
    fake.engine.Start(kGameSceneName);
    // Throws away what starting the scene played, so that a test's first TakeSounds call returns
    // only effects played after the start.
    TakeSounds();
}

void LevelFixture::Frames(int n, float seconds) {
    for (int i = 0; i < n; ++i) {
        Frame(seconds);
    }
}

// Looks before it runs a frame, so a scene at rest costs none. The limit is 125 frames of 0.016 s,
// or 2 s; when it is reached the method returns without an error, even if something still moves.
// Queued turns count as movement because they have yet to be played.
void LevelFixture::Settle() {
    for (int i = 0; i < 125; ++i) {
        bool moving = GameRef().BlocksPanel()->IsMoving();
        for (const Block_my* piece : Pieces().Blocks()) {
            moving =
                moving || piece->IsTurning() || piece->QueuedTurns() > 0 || piece->IsGliding() ||
                (piece->PlaceOnBlockPanel() != nullptr && piece->PlaceOnBlockPanel()->IsGliding());
        }
        if (!moving) {
            return;
        }
        Frame();
    }
}

void LevelFixture::Down(Vector2 p) {
    fake.PointerDown(p);
    Frame();
}

void LevelFixture::MoveTo(Vector2 p) {
    fake.PointerMove(p);
    Frame();
}

void LevelFixture::Up() {
    fake.PointerUp();
    Frame();
}

void LevelFixture::Tap(Vector2 p) {
    Down(p);
    Up();
}

void LevelFixture::Drag(Vector2 from, Vector2 to, int steps) {
    if (steps <= 0) {
        // Rounds up so that no step exceeds 20 pixels: a distance of 50 gives 3 steps of about
        // 16.7. The minimum of 1 keeps a drag onto its own start from dividing by zero below.
        steps = std::max(1, static_cast<int>(std::ceil((to - from).Length() / 20.0f)));
    }
    Down(from);
    // The first frame of a press only notes where the pointer is.
    Frame();
    for (int k = 1; k <= steps; ++k) {
        MoveTo(from + (to - from) * (static_cast<float>(k) / static_cast<float>(steps)));
    }
    Up();
}

void LevelFixture::Send(MyTouchEventType type, Vector2 pos) {
    GameRef().onTouchEvent(type, pos, 0.0f);
}

void LevelFixture::Lift(Block_my& piece) {
    // Read once, because the piece may follow the finger: the three drags are measured from this
    // fixed point, so a press at y 500 drags to 480, 460 and 440.
    const Vector2 press = CentreOf(piece);
    Send(MyTouchEventType::PRESSED, press);
    for (float up : {20.0f, 40.0f, 60.0f}) {
        Send(MyTouchEventType::DRAG, press - Vector2{0.0f, up});
    }
}

void LevelFixture::LiftAndDrop(Block_my& piece, Vector2 to) {
    // The finger's place after Lift's last drag, worked out before Lift moves the piece; the steps
    // below carry on from there without a jump.
    const Vector2 from = CentreOf(piece) - Vector2{0.0f, 60.0f};
    Lift(piece);
    const int steps = std::max(1, static_cast<int>(std::ceil((to - from).Length() / 20.0f)));
    for (int k = 1; k <= steps; ++k) {
        Send(MyTouchEventType::DRAG,
             from + (to - from) * (static_cast<float>(k) / static_cast<float>(steps)));
    }
    Send(MyTouchEventType::RELEASED, to);
}

Board& LevelFixture::BoardRef() const {
    return *GameRef().GetBoard();
}

BlocksPanel& LevelFixture::Tray() const {
    return *GameRef().BlocksPanel();
}

Block_my& LevelFixture::PieceInSlot(int index) const {
    // An index outside the row, negative ones included, throws from at(); a slot that exists but
    // holds no piece gets the clearer error below.
    Block_my* piece = Tray().PlacesOnScreen().at(static_cast<size_t>(index))->GetBlock();
    if (piece == nullptr) {
        throw std::out_of_range("tray slot " + std::to_string(index) + " is empty");
    }
    return *piece;
}

// Looks the game up afresh on each call, so it follows a restarted scene; references a test kept
// from before the restart do not.
Game& LevelFixture::GameRef() const {
    const SceneObject* object = fake.engine.FindObject("Game");
    const GamePage* page = object == nullptr ? nullptr : object->GetComponent<GamePage>();
    if (page == nullptr || page->GetGame() == nullptr) {
        throw std::logic_error("no game scene is running");
    }
    return *page->GetGame();
}

BlocksManager& LevelFixture::Pieces() const {
    return *GameRef().BlockManager();
}

Block_my& LevelFixture::Piece(int id) const {
    for (Block_my* piece : Pieces().Blocks()) {
        if (piece->GetId() == id) {
            return *piece;
        }
    }
    throw std::out_of_range("no piece " + std::to_string(id));
}

Vector2 LevelFixture::CentreOf(const Block_my& piece) const {
    const float half = static_cast<float>(GameRef().BlockSize()) / 2.0f;
    return piece.Position() + Vector2{half, half};
}

Vector2 LevelFixture::CellCentre(Vector2 cell) const {
    const float side = static_cast<float>(GameRef().BlockSize());
    // Cells count from the board's left corner: with a block size of 100, cell (2, 1) has its
    // centre at the corner plus (250, 150).
    return GameRef().GetBoard()->PosOfLeftCorner() + cell * side + Vector2{side / 2, side / 2};
}

void LevelFixture::DropOnCell(int pieceId, Vector2 cell) {
    Drag(CentreOf(Piece(pieceId)), CellCentre(cell));
    Settle();
}

void LevelFixture::Solve() {
    // First every piece goes to its own cell, then the turned ones are turned. Pieces already in
    // place are not lifted, and a resolved level ends the work at once.
    for (Block_my* piece : Pieces().Blocks()) {
        if (GameRef().IsLevelResolved()) {
            return;
        }
        if (!piece->IsOnBoard() || piece->GetPosOnBoard() != piece->GetCorrectPosOnBoard()) {
            LiftAndDrop(*piece, CellCentre(piece->GetCorrectPosOnBoard()));
            Settle();
        }
    }
    for (Block_my* piece : Pieces().Blocks()) {
        for (int tries = 0; tries < 8 && !GameRef().IsLevelResolved() &&
                            piece->GetRotation() != BlockRotation::ROT_0;
             ++tries) {
            // Selected by a tap; its clockwise button then turns it.
            Send(MyTouchEventType::PRESSED, CentreOf(*piece));
            Send(MyTouchEventType::TAP, CentreOf(*piece));
            Send(MyTouchEventType::RELEASED, CentreOf(*piece));
            Settle();
            // Settle may have brought the piece home, so the rotation is read again; another press
            // of the button would turn it away from ROT_0.
            if (piece->GetRotation() == BlockRotation::ROT_0) {
                break;
            }
            const Button& button = *Pieces().BorderForActiveBlock()->RotateRightButton();
            const Vector2 middle = button.Position() + Vector2{1, 1};
            Send(MyTouchEventType::PRESSED, middle);
            Send(MyTouchEventType::RELEASED, middle);
            Settle();
        }
    }
}

nlohmann::json LevelFixture::State() const {
    return fake.engine.State();
}

std::vector<SOUND_NAME> LevelFixture::TakeSounds() const {
    return SoundManager::Instance().TakePlayedSounds();
}

LevelSaveDataState LevelFixture::LevelState(int levelId) const {
    return XML_Manager::Instance().LoadSavedData().WorldAt(0).LevelAt(levelId).state;
}

}  // namespace pellmark::test
