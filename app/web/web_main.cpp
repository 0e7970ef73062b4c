// web_main: the game in a browser page; the page's start-up script has loaded the saves by now.
#include <iostream>
#include <memory>

#include "game/Game.h"
#include "game/GamePage.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/web/WebMainLoop.h"

namespace {

// A level left half-done is saved as it is when the page is hidden, as when the player leaves
// it: the page may never be shown again.
void SaveOpenLevel(pellmark::Engine& engine) {
    pellmark::SceneObject* object = engine.FindObject("Game");
    auto* page = object != nullptr ? object->GetComponent<pellmark::GamePage>() : nullptr;
    pellmark::Game* game = page != nullptr ? page->GetGame() : nullptr;
    if (game != nullptr && game->BlockManager() != nullptr && !game->IsLevelResolved()) {
        game->SaveBlocksPosition();
    }
}

}  // namespace

int main() {
    using namespace pellmark;
    try {
        LaunchOptions options;
        const auto [width, height] = web::WebMainLoop::CanvasPixels();
        options.screenWidth = width;
        options.screenHeight = height;
        options.dataDir = web::WebMainLoop::kSaveDir;
        auto loop = std::make_unique<web::WebMainLoop>(options);
        loop->OnPageHidden(SaveOpenLevel);
        web::WebMainLoop::Start(std::move(loop));
    } catch (const std::exception& e) {
        std::cerr << "pellmark: cannot run the game: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
