// AssetsRoot: finds the folder of the game's pictures, sounds, fonts and level catalogue.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pellmark::sdl {

class AssetsRoot {
public:
    // The folder given with --assets when there is one, else the first existing one of
    // "<folder of the executable>/assets" and the fallbacks in order (the build tree, the
    // installed copy). Null when the chosen folder does not exist or none of them does.
    static std::optional<std::string> Find(const std::optional<std::string>& option,
                                           const std::vector<std::string>& fallbacks);
    // Says what is missing and how to get the assets.
    static std::string NotFoundMessage(const std::optional<std::string>& option,
                                       const std::vector<std::string>& fallbacks);

private:
    static std::vector<std::string> Candidates(const std::vector<std::string>& fallbacks);
};

}  // namespace pellmark::sdl
