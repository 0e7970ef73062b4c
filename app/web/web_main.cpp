// web_main: the game in a browser page; the page's start-up script has loaded the saves by now.
#include <cstdio>
#include <memory>

#include "app/GameScenes.h"
#include "platform/web/WebMainLoop.h"

int main() {
    using namespace pellmark;
    try {
        LaunchOptions options;
        const auto [width, height] = web::WebMainLoop::CanvasPixels();
        options.screenWidth = width;
        options.screenHeight = height;
        options.safeInsets = web::WebMainLoop::SafeInsetPixels();
        options.dataDir = web::WebMainLoop::kSaveDir;
        web::WebMainLoop::Start(
            std::make_unique<web::WebMainLoop>(options, std::make_unique<app::GameScenes>()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pellmark: cannot run the game: %s\n", e.what());
        return 1;
    }
    return 0;
}
