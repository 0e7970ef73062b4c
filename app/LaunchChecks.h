// LaunchChecks: what a run makes sure of before any window opens or any file is written: an
// application identifier of one of the four apps and a level catalogue that can be played.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/Level.h"
#include "platform/LaunchOptions.h"

namespace pellmark::app {

class LaunchChecks {
public:
    // The catalogue's file under the assets root: the text resource "xml/levels".
    static constexpr const char* kCatalogueFile = "xml/levels.xml";

    // Throws UsageError naming the four identifiers when `appId` is none of them: every variant
    // setting (songs, ads, store pages) is looked up from it, so the game cannot run as another.
    static void RequireKnownApp(const std::string& appId);

    // Reads the catalogue under `assetsRoot` as the game will and returns its worlds; throws
    // DataFileError naming the file and what is wrong with it: missing, not a file, unreadable,
    // empty, the line, element and value of the first fault in its text, or a first world
    // without levels. The game reads it again when it starts; this reading makes sure that it
    // will succeed and that there is something to play.
    static std::vector<DifficultLevel> RequirePlayableCatalogue(const std::string& assetsRoot);

    // Throws UsageError when --level names no level of the played world (the first).
    static void RequireLevelInCatalogue(std::optional<int> level,
                                        const std::vector<DifficultLevel>& worlds);
};

}  // namespace pellmark::app
