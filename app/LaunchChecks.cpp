// LaunchChecks: the application identifier against the four apps, the catalogue file read and
// parsed with the game's own reader.
#include "app/LaunchChecks.h"

#include <filesystem>

#include "data/CatalogueReader.h"
#include "data/XmlSource.h"
#include "foundation/AppIdentifier.h"
#include "platform/Files.h"

namespace pellmark::app {

// Turns bad launch input into exceptions whose text can be shown as it stands: UsageError for an
// option's value, DataFileError for the catalogue. The catalogue check returns the parsed worlds,
// and the level check takes them, so it has to run second. It relies on the first world having a
// level, which the catalogue check has made sure of.
void LaunchChecks::RequireKnownApp(const std::string& appId) {
    std::string known;
    for (const auto app : AppIdentifier::kApps) {
        if (appId == AppIdentifier::Identifier(app)) {
            return;
        }
        // The separator goes before each identifier but the first, so the list has no comma at
        // either end.
        known += (known.empty() ? "" : ", ") + std::string(AppIdentifier::Identifier(app));
    }
    throw UsageError("--app-id: \"" + appId + "\" is none of the four apps: " + known);
}

std::vector<DifficultLevel> LaunchChecks::RequirePlayableCatalogue(const std::string& assetsRoot) {
    const std::string file = assetsRoot + "/" + kCatalogueFile;
    const std::string named = "the level catalogue \"" + file + "\"";
    std::error_code error;
    // The error_code overload does not throw when the lookup fails; the tests below go by the
    // returned status alone.
    const auto status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status)) {
        throw DataFileError(named + " is missing");
    }
    if (std::filesystem::is_directory(status)) {
        throw DataFileError(named + " is a directory, not a file");
    }
    const std::optional<std::string> text =
        std::filesystem::is_regular_file(status) ? files::Read(file) : std::nullopt;
    if (!text) {
        throw DataFileError(named + " cannot be read");
    }
    if (text->find_first_not_of(" \t\r\n") == std::string::npos) {
        throw DataFileError(named + " is empty");
    }
    std::vector<DifficultLevel> worlds;
    try {
        worlds = CatalogueReader::Read(*text, file);
    } catch (const DataFileError& e) {
        // Rethrown as the same type, so callers need one handler, and the reader's own message is
        // kept at the end.
        throw DataFileError(std::string("the level catalogue cannot be played: ") + e.what());
    }
    // Only the first world is played; without a level in it the menu has nothing to offer.
    if (worlds.front().levels.empty()) {
        throw DataFileError(named + " cannot be played: its first <difficultLevel> has no <level>");
    }
    return worlds;
}

void LaunchChecks::RequireLevelInCatalogue(std::optional<int> level,
                                           const std::vector<DifficultLevel>& worlds) {
    // Level numbers start at 0: with 20 levels, 19 passes and 20 is refused with the range "0 to
    // 19".
    const int count = static_cast<int>(worlds.front().levels.size());
    if (level && *level >= count) {
        throw UsageError("--level: " + std::to_string(*level) +
                         " is not a level of the catalogue, whose levels are 0 to " +
                         std::to_string(count - 1));
    }
}

}  // namespace pellmark::app
