// main: parses the command line and starts the game in a window or as a scripted headless run.
#include <iostream>
#include <memory>

#include "app/GameScenes.h"
#include "platform/LaunchOptions.h"
#include "platform/sdl/AssetsRoot.h"
#include "platform/sdl/HeadlessRun.h"
#include "platform/sdl/StreamLog.h"
#include "platform/sdl/WindowedRun.h"

namespace {

// Where the generated assets are when --assets is not given and none sit beside the binary.
const std::vector<std::string> kAssetFolders = {PELLMARK_ASSETS_DIR, PELLMARK_INSTALLED_ASSETS_DIR};

}  // namespace

int main(int argc, char** argv) {
    using namespace pellmark;
    LaunchOptions options;
    try {
        options = LaunchOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& e) {
        std::cerr << "pellmark: " << e.what() << "\n" << LaunchOptions::Usage();
        return 2;
    }
    if (options.help) {
        std::cout << LaunchOptions::Usage();
        return 0;
    }
    try {
        const auto assets = sdl::AssetsRoot::Find(options.assetsDir, kAssetFolders);
        if (!assets) {
            std::cerr << "pellmark: "
                      << sdl::AssetsRoot::NotFoundMessage(options.assetsDir, kAssetFolders) << "\n";
            return 1;
        }
        sdl::StreamLog log(options.logFile);
        const app::GameScenes scenes;
        std::unique_ptr<sdl::GameRun> run;
        if (options.headless) {
            run = std::make_unique<sdl::HeadlessRun>(options, *assets, log, scenes);
        } else {
            run = std::make_unique<sdl::WindowedRun>(options, *assets, log, scenes);
        }
        return run->Run();
    } catch (const std::exception& e) {
        std::cerr << "pellmark: cannot run the game: " << e.what() << "\n";
        return 1;
    }
}
