// main: parses the command line, locks the save folder and starts the game in a window or as a
// scripted headless run.
#include <iostream>
#include <memory>

#include "data/XML_Manager.h"
#include "platform/Files.h"
#include "platform/LaunchOptions.h"
#include "platform/sdl/AssetsRoot.h"
#include "platform/sdl/HeadlessRun.h"
#include "platform/sdl/SaveFolderLock.h"
#include "platform/sdl/SdlAppServices.h"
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
        const std::string saveFolder = sdl::SdlAppServices::ResolveDataDir(options.dataDir);
        options.dataDir = saveFolder;
        const sdl::SaveFolderLock lock(saveFolder);
        if (lock.HeldElsewhere()) {
            std::cerr << "pellmark: the game is already running with the save folder \""
                      << saveFolder << "\"\n";
            return 1;
        }
        if (lock.Held()) {
            // No other copy of the game writes here, so what a crash left can go.
            for (const std::string& path :
                 files::RemoveStaleTemporaries(saveFolder, XML_Manager::IsSaveFileName)) {
                log.Write("Removed \"" + path + "\", left by a run that ended while saving");
            }
        } else {
            log.Write("Playing without a lock on the save folder: " + lock.Problem());
        }
        std::unique_ptr<sdl::GameRun> run;
        if (options.headless) {
            run = std::make_unique<sdl::HeadlessRun>(options, *assets, log);
        } else {
            run = std::make_unique<sdl::WindowedRun>(options, *assets, log);
        }
        return run->Run();
    } catch (const std::exception& e) {
        std::cerr << "pellmark: cannot run the game: " << e.what() << "\n";
        return 1;
    }
}
