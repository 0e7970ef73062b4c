// main: parses and checks the command line and the catalogue, locks the save folder, then starts
// the game in a window or as a scripted headless run.
#include <iostream>
#include <memory>

#include "app/GameScenes.h"
#include "app/LaunchChecks.h"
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

// Checks what the command line and the assets say, then plays. Throws UsageError for bad
// options or values; a catalogue that cannot be played fails here, before a window opens or a
// save is touched, rather than at the first scene with nothing on the screen.
int Play(pellmark::LaunchOptions options) {
    using namespace pellmark;
    app::LaunchChecks::RequireKnownApp(options.appId);
    const auto assets = sdl::AssetsRoot::Find(options.assetsDir, kAssetFolders);
    if (!assets) {
        std::cerr << "pellmark: "
                  << sdl::AssetsRoot::NotFoundMessage(options.assetsDir, kAssetFolders) << "\n";
        return 1;
    }
    const auto worlds = app::LaunchChecks::RequirePlayableCatalogue(*assets);
    app::LaunchChecks::RequireLevelInCatalogue(options.level, worlds);
    sdl::StreamLog log(options.logFile);
    const std::string saveFolder = sdl::SdlAppServices::ResolveDataDir(options.dataDir);
    options.dataDir = saveFolder;
    sdl::SaveFolderLock lock(saveFolder);
    for (const std::string& note : lock.TakeNotes()) {
        log.Write(note);
    }
    if (lock.HeldElsewhere()) {
        std::cerr << "pellmark: the game is already running with the save folder \"" << saveFolder
                  << "\"\n";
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
    const app::GameScenes scenes;
    std::unique_ptr<sdl::GameRun> run;
    if (options.headless) {
        run = std::make_unique<sdl::HeadlessRun>(options, *assets, log, scenes);
    } else {
        run = std::make_unique<sdl::WindowedRun>(options, *assets, log, scenes);
    }
    run->SaveThrough(lock);
    return run->Run();
}

}  // namespace

int main(int argc, char** argv) {
    using namespace pellmark;
    try {
        const auto options = LaunchOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
        if (options.help) {
            std::cout << LaunchOptions::Usage();
            return 0;
        }
        return Play(options);
    } catch (const UsageError& e) {
        std::cerr << "pellmark: " << e.what() << "\n" << LaunchOptions::Usage();
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "pellmark: cannot run the game: " << e.what() << "\n";
        return 1;
    }
}
