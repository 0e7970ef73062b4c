// AssetsRoot: the executable's folder comes from SDL_GetBasePath, which needs no SDL_Init.
#include "platform/sdl/AssetsRoot.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>

namespace pellmark::sdl {
namespace {

// Chooses the assets folder by testing paths in order of preference. Find and NotFoundMessage
// build their list with the same Candidates call, so the message names the places the search goes
// through. Passing an error code makes a path that cannot be examined count as no folder instead
// of throwing.
bool IsDirectory(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

}  // namespace

std::vector<std::string> AssetsRoot::Candidates(const std::vector<std::string>& fallbacks) {
    std::vector<std::string> candidates;
    // SDL may return null here, which leaves just the fallbacks. The string belongs to the caller
    // and has to go back through SDL_free.
    if (char* base = SDL_GetBasePath()) {
        candidates.push_back(std::string(base) + "assets");  // the base path ends with a slash
        SDL_free(base);
    }
    for (const auto& fallback : fallbacks) {
        // Paths are compared as text, so two spellings of one folder both stay in the list.
        if (std::find(candidates.begin(), candidates.end(), fallback) == candidates.end()) {
            candidates.push_back(fallback);
        }
    }
    return candidates;
}

std::optional<std::string> AssetsRoot::Find(const std::optional<std::string>& option,
                                            const std::vector<std::string>& fallbacks) {
    if (option) {
        // A given folder that does not exist ends the search; the candidates are not tried in its
        // place.
        return IsDirectory(*option) ? option : std::nullopt;
    }
    for (const auto& candidate : Candidates(fallbacks)) {
        if (IsDirectory(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::string AssetsRoot::NotFoundMessage(const std::optional<std::string>& option,
                                        const std::vector<std::string>& fallbacks) {
    if (option) {
        return "the assets folder \"" + *option + "\" given with --assets does not exist";
    }
    std::string message = "cannot find the game's generated assets; looked in:\n";
    for (const auto& candidate : Candidates(fallbacks)) {
        message += "  " + candidate + "\n";
    }
    message +=
        "Run `make run` (it builds the game and generates the assets), or point the game at an\n"
        "assets folder with --assets DIR.";
    return message;
}

}  // namespace pellmark::sdl
