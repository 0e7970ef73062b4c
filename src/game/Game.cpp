// Game: the level build, the item list with its frame step and GUI pass, touch routing, the back
// key, saving the pieces' places and the level's end.
#include "game/Game.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "audio/SoundManager_SceneObject.h"
#include "data/LevelsLockManager.h"
#include "data/PositionCheck.h"
#include "data/XML_Manager.h"
#include "foundation/AppIdentifier.h"
#include "foundation/SceneHandOver.h"
#include "foundation/ScreenSize.h"
#include "foundation/Textures.h"
#include "game/GamePage.h"
#include "items/Button.h"
#include "items/Item.h"
#include "panels/NextLevelPanel.h"
#include "panels/RateAppPanel.h"
#include "pieces/Block_my.h"
#include "pieces/BlocksManager.h"
#include "pieces/BlocksPanel.h"
#include "pieces/Board.h"
#include "pieces/PromptDialog.h"
#include "services/GameAnalytics.h"

namespace pellmark {

Game::Game(int levelId, GamePage* page)
    : gamePage(page), xml_manager(&XML_Manager::Instance()), actualLevelId(levelId) {
    CreateBaseObject(levelId);
}

Game::~Game() {
    m_blocksManager.reset();
    ClearItems();
    m_droppedItems.clear();
}

Platform& Game::GetPlatform() const {
    return gamePage->GetPlatform();
}

const Level& Game::LevelOfWorld0(int levelId) const {
    return xml_manager->getLevel(0, levelId);
}

int Game::GetLevelCount() const {
    const auto& worlds = xml_manager->DifficultLevelsList();
    return static_cast<int>(EntryAt(worlds, 0, "world", "catalogue").levels.size());
}

std::string Game::GetAuthorName(int levelId) const {
    return LevelOfWorld0(levelId).author;
}

std::string Game::GetPaintingName(int levelId) const {
    return LevelOfWorld0(levelId).paintingName;
}

void Game::setBannerHeight(float) {}

int Game::NextLevelIdOf(int levelId) const {
    const auto& levels =
        EntryAt(xml_manager->DifficultLevelsList(), 0, "world", "catalogue").levels;
    const int locked = static_cast<int>(
        std::count_if(levels.begin(), levels.end(), [](const Level& l) { return l.stayLocked; }));
    return levelId + 1 < GetLevelCount() - locked ? levelId + 1 : -1;
}

void Game::CreateBaseObject(int levelId) {
    board = Create<Board>(Textures::BoardBgd);
    const std::string author = GetAuthorName(actualLevelId);
    const std::string paintingName = GetPaintingName(actualLevelId);
    m_blocksManager = std::make_unique<pellmark::BlocksManager>(this, board);
    nextLevelPanel =
        Create<pellmark::NextLevelPanel>(NextLevelIdOf(levelId), author, paintingName, board);
    rateAppPanel = Create<pellmark::RateAppPanel>(board);
    m_promptDialog = Create<PromptDialog>(LevelOfWorld0(levelId).prompt);
    m_preview =
        Create<Button>(EDrawPriority::PREVIEW, PreviewPath(actualDifficultLevelId, actualLevelId),
                       std::nullopt, Vector2{0.0f, 0.0f});
}

void Game::LoadLevel(int difficultLevelId, int levelId) {
    actualLevelId = levelId;
    actualDifficultLevelId = difficultLevelId;
    prevDifficultLevelId = difficultLevelId;
    levelStartTime = GetPlatform().clock.TimeSinceStart();
    const Level level = xml_manager->getLevel(difficultLevelId, levelId);
    m_blocksManager->SetBlockCanBeRotated(level.withRotation);

    m_blocksPanel = Create<pellmark::BlocksPanel>(Textures::BlocksPanel_bgd, level.boardSize,
                                                  actualLevelId, actualDifficultLevelId);
    m_blocksPanel->SetPosition({170.0f * ScreenSize::Scale(), 400.0f});
    m_blockSize = BlockSizeFor(level.boardSize);
    m_blocksPanel->AddPlacesForBlocks_GameBegining(this, level.boardSize);
    m_preview->SetTextureScale(0.75f);
    m_previewBgd =
        Create<Item>(EDrawPriority::PREVIEW_BGD, std::string(Textures::BlocksPanel_PreviewBgd),
                     m_blocksPanel->Position());
    board->Create(this, level, m_blockSize);
    m_blocksManager->CreateBlocks(actualLevelId, actualDifficultLevelId, board->cellsCount_X,
                                  m_blockSize);
}

int Game::BlockSizeFor(int n) {
    // Board and pieces fill the screen's width, or 65 % of its height on a squat screen.
    const int a = std::min(ScreenSize::Width(),
                           static_cast<int>(static_cast<double>(ScreenSize::Height()) * 0.65));
    const int b = a / n;
    const int size = b % 100 != 0 ? b + 1 : b;
    // On a screen about as wide as 3:4 that board would reach into the tray and the solution
    // picture's frame at the bottom: there the cells shrink until the board ends a little above
    // them. (Their sizes come from their pictures, so the tray's is loaded here, before the
    // others; the frame is made later, from the same picture as here.)
    m_blocksPanel->LoadContent();
    const Texture* frame = GetPlatform().resources.LoadTexture(Textures::BlocksPanel_PreviewBgd);
    const float trayHeight = m_blocksPanel->TextureSize().y;
    const float frameHeight = frame != nullptr ? Item::ScaledLength(frame->Height()) : 0.0f;
    const float trayTop =
        m_blocksPanel->Position().y + std::min(0.0f, (trayHeight - frameHeight) * 0.5f);
    const int room = static_cast<int>(trayTop - kBoardGapAboveTray * ScreenSize::Scale());
    return size * n <= room ? size : std::max(1, room / n);
}

void Game::LoadContent() {
    for (size_t i = 0; i < itemsList.size(); ++i) {
        itemsList[i]->LoadContent();
    }
}

void Game::Init() {
    blockDrawing = false;
    nextLevelPanel->SetHide(true);
    rateAppPanel->SetHide(true);
    isLevelResolved = false;
    newDiffLevelIsUnlock = false;
    m_previewBgd->SetPosition({0.0f, m_blocksPanel->Position().y});
    for (size_t i = 0; i < itemsList.size(); ++i) {
        itemsList[i]->Init();
    }
    m_blocksPanel->SetStartPosition();
    m_blocksPanel->FillBlocksPanel_GameBegining(m_blocksManager->Blocks());
    RestoreBlocksPosition();

    // The solution picture sits in its frame at the screen's left edge, centred on the tray.
    const Vector2 frameSize = m_previewBgd->TextureSize();
    m_previewBgd->SetPosition({0.0f, m_blocksPanel->Position().y +
                                         (m_blocksPanel->TextureSize().y - frameSize.y) * 0.5f});
    m_preview->SetPosition(m_previewBgd->Position() +
                           (frameSize - m_preview->TextureSize()) * 0.5f);

    gamePage->RequestFullScreenAdIfNeeded();
    gamePage->ShowBannerAd();
}

void Game::RestoreBlocksPosition() {
    const BlocksPositionInWorld* positions =
        xml_manager->Load_BlocksPositionInTheWorld(actualDifficultLevelId);
    if (positions == nullptr) {
        return;
    }
    const SaveData& data = xml_manager->LoadSavedData();
    if (data.WorldAt(0).LevelAt(actualLevelId).state == LevelSaveDataState::RESOLVED ||
        actualLevelId >= static_cast<int>(positions->levelsList.size())) {
        return;
    }
    const auto& saved = positions->levelsList[static_cast<size_t>(actualLevelId)].blocksPosition;
    if (saved) {
        m_blocksManager->RestoreBlocksPosition(*saved);
    }
}

void Game::NextLevel() {
    // A level start is a chance to write what an earlier write could not.
    xml_manager->WritePendingSaves();
    gamePage->ShowInterstitialAdIfLoaded();
    actualLevelId = LevelsLockManager::NextLevelId();
    // The old items outlive this call: it may come from one of them (the next-level button),
    // which must be able to return safely. They go at the next frame step.
    m_blocksManager.reset();
    itemsList.clear();
    for (auto& item : m_ownedItems) {
        m_droppedItems.push_back(std::move(item));
    }
    m_ownedItems.clear();
    board = nullptr;
    nextLevelPanel = nullptr;
    rateAppPanel = nullptr;
    m_blocksPanel = nullptr;
    m_promptDialog = nullptr;
    m_preview = nullptr;
    m_previewBgd = nullptr;

    CreateBaseObject(actualLevelId);
    LoadLevel(actualDifficultLevelId, actualLevelId);
    LoadContent();
    Init();
    drawPriorityHasChange = true;
}

void Game::AddToComponents(Item* item) {
    itemsList.push_back(item);
}

void Game::RemoveFromComponents(Item* item) {
    std::erase(itemsList, item);
}

int Game::CompareByDrawPriority(const Item& i1, const Item& i2) {
    return DrawLayer(i1.DrawPriority()) - DrawLayer(i2.DrawPriority());
}

void Game::ClearItems() {
    itemsList.clear();
    m_ownedItems.clear();
}

void Game::Update(TimeSpan elapsedTime) {
    m_droppedItems.clear();
    // The whole frame counts, a long one in steps of at most kLongestStepMs.
    int left = std::max(elapsedTime.TotalMilliseconds(), 0);
    do {
        const int step = std::min(left, kLongestStepMs);
        left -= step;
        // By index, so that an item made during the step is updated in the same frame.
        for (size_t i = 0; i < itemsList.size(); ++i) {
            itemsList[i]->Update(TimeSpan::FromMilliseconds(step));
        }
    } while (left > 0);
    UpdateBackButton();
}

void Game::Draw() {
    if (blockDrawing) {
        return;
    }
    if (drawPriorityHasChange) {
        std::stable_sort(itemsList.begin(), itemsList.end(), [](const Item* a, const Item* b) {
            return CompareByDrawPriority(*a, *b) < 0;
        });
        drawPriorityHasChange = false;
    }
    for (Item* item : itemsList) {
        item->Draw();
    }
}

void Game::onTouchEvent(MyTouchEventType type, Vector2 pos, float flickLength) {
    if (!m_promptDialog->Hide()) {
        // While the hint is shown nothing else sees any event; a press closes it at once, a
        // tap only once it has been up long enough to be read.
        if (type == MyTouchEventType::PRESSED ||
            (type == MyTouchEventType::TAP && m_promptDialog->AllowClose())) {
            m_promptDialog->SetHide(true);
        }
        return;
    }
    if (!isLevelResolved) {
        if (type == MyTouchEventType::PRESSED && m_preview->IsFingerOnIt(pos)) {
            return;
        }
        m_blocksPanel->onTouchEvent(type, pos, flickLength);
        if (m_blocksManager->onTouchEvent(type, pos)) {
            return;
        }
    }
    nextLevelPanel->onTouchEvent(type, pos);
    rateAppPanel->onTouchEvent(type, pos);
    board->onTouchEvent(type, pos);
}

void Game::UpdateBackButton() {
    const Platform& platform = GetPlatform();
    if (m_backKey.Update(platform.clock.DeltaTime(), platform.input.IsBackKeyHeld())) {
        OnBackBtnPressed();
    }
}

void Game::OnBackBtnPressed() {
    if (m_promptDialog->Hide()) {
        ExitGamePage();
    } else {
        m_promptDialog->SetHide(true);
    }
}

void Game::SetLevelResolved(bool isResolved) {
    isLevelResolved = isResolved;
    if (!isResolved) {
        nextLevelPanel->SetHide(true);
        return;
    }
    gamePage->HideBannerAd();
    SaveData& data = xml_manager->LoadSavedData();
    LevelsLockManager::OpenLevelsBehindStayLocked(data, actualLevelId);
    m_blocksManager->OnLevelResolved();
    LevelsLockManager::MarkResolvedLevel(this, data, actualDifficultLevelId, actualLevelId);
    try {
        xml_manager->SaveData(data);
    } catch (const std::exception& e) {
        // The level end goes on: the record keeps the solved level and the game writes it at
        // the next chance.
        GetPlatform().log.Write(
            "The solved level " + std::to_string(actualLevelId + 1) +
            " could not be saved yet, the game keeps it and saves it later: " + e.what());
    }
    actualDifficultLevelId = LevelsLockManager::NextDifficultLevelId();
    SoundManager::Instance().Play(SOUND_NAME::LEVEL_RESOLVED);

    // The rate prompt comes after levels 6, 9, 12, … until the player has rated the app; it
    // opens the next-level panel itself when it closes.
    const int n = actualLevelId + 1;
    if (AppIdentifier::ShowRateAppPanel() && !data.appRated && n >= 6 && n % 3 == 0) {
        ShowRateAppPanel();
    } else {
        ShowNextLevelPanel();
    }
    LogAnalytics();
}

void Game::ShowNextLevelPanel() {
    if (!nextLevelPanel->Hide()) {
        return;
    }
    if (actualLevelId + 1 >= GetLevelCount()) {
        nextLevelPanel->Show(false);
        return;
    }
    nextLevelPanel->Show(actualLevelId != -1 && !LevelOfWorld0(actualLevelId + 1).stayLocked);
}

void Game::ShowRateAppPanel() {
    if (rateAppPanel->Hide()) {
        rateAppPanel->ShowPanel();
    }
}

void Game::LogAnalytics() {
    const float seconds = GetPlatform().clock.TimeSinceStart() - levelStartTime;
    const int minutes = static_cast<int>(seconds / 60.0f);
    GameAnalytics::LogLevelUp(GetPlatform(), actualLevelId + 1, minutes);
    GetPlatform().log.Write("resolved level at: " + std::to_string(minutes));
}

void Game::SaveBlocksPosition() {
    if (!m_blocksManager->AnyBlockWasBrabbed()) {
        return;
    }
    // Changed on a copy, which the manager caches whether or not its write succeeds; a level
    // that is not OPEN leaves the cached record as it is.
    const BlocksPositionInWorld* cached =
        xml_manager->Load_BlocksPositionInTheWorld(actualDifficultLevelId);
    BlocksPositionInWorld positions =
        cached != nullptr
            ? *cached
            : BlocksPositionInWorld::WithDefaultEntries(
                  actualDifficultLevelId, EntryAt(xml_manager->DifficultLevelsList(),
                                                  actualDifficultLevelId, "world", "catalogue"));
    const SaveData& data = xml_manager->LoadSavedData();
    if (data.WorldAt(actualDifficultLevelId).LevelAt(actualLevelId).state !=
        LevelSaveDataState::OPEN) {
        return;
    }
    BlocksPositionInLevel& entry =
        EntryAt(positions.levelsList, actualLevelId, "level", "piece-positions record");
    entry.blocksPosition = m_blocksManager->GetBlocksPosition();
    entry.isDefault = false;
    xml_manager->SaveBlocksPositionInWorld(positions);
}

void Game::SaveUnfinishedLevel() {
    if (actualLevelId == -1 ||
        xml_manager->LoadSavedData().WorldAt(0).LevelAt(actualLevelId).state ==
            LevelSaveDataState::RESOLVED) {
        return;
    }
    try {
        SaveBlocksPosition();
    } catch (const std::exception& e) {
        GetPlatform().log.Write("The pieces of level " + std::to_string(actualLevelId + 1) +
                                " could not be saved yet, the game keeps them and saves them "
                                "later: " +
                                e.what());
    }
}

void Game::ExitGamePage() {
    SaveUnfinishedLevel();
    SceneHandOver::showWindowOnStart = EWindowName::Levels;
    // The levels window opens at the level played last, which is not the picture tapped last
    // once the player has gone on with the next-level button.
    if (actualLevelId != -1) {
        SceneHandOver::m_prevLevelIdOnScreen = actualLevelId;
    }
    // The song goes on in the menu where it is now.
    SoundManager_SceneObject::SetCurrentSongProgress(
        SoundManager::Instance().GetCurrentSongProgress());
    GetPlatform().scenes.LoadScene(kMenuSceneName);
}

}  // namespace pellmark
