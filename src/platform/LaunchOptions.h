// LaunchOptions: the command line of the game.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/PlayArea.h"

namespace pellmark {

// How the offline ad stand-in answers: ads load after half a second of game time (Ok) or after
// five seconds (Slow), every load fails (Fail), or there is no ad service at all (Off).
enum class AdsMode { Ok, Slow, Fail, Off };

struct LaunchOptions {
    bool headless = false;
    int screenWidth = 480;
    int screenHeight = 800;
    // What a notch or rounded corners cover along the screen's edges (a page reads them from the
    // browser); the play area keeps clear of them.
    SafeInsets safeInsets;
    std::string appId = "zelmo.moravel2";
    std::optional<std::string> dataDir;
    std::optional<std::string> assetsDir;
    std::optional<std::uint64_t> seed;
    std::optional<std::string> logFile;
    std::string scene = "MenuScene";
    std::optional<int> level;
    std::optional<std::string> script;  // "-" reads standard input
    AdsMode ads = AdsMode::Ok;
    bool help = false;

    // Throws UsageError with a message that names the bad option or value.
    static LaunchOptions Parse(const std::vector<std::string>& args);
    static const char* Usage();
};

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace pellmark
