// PictureSet: the generated picture set a run draws from, picked once from the screen's scale,
// with the size every picture in it has in the 480-wide layout.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/AppServices.h"

namespace pellmark::sdl {

// The assets root holds the 1× pictures themselves; each denser set is a folder "@<density>x"
// beside them (e.g. "@2.25x") with its own "sizes.json": the pictures it has, by resource key,
// each with its width and height at 1×. A picture a set lacks comes from the 1× tree.
class PictureSet {
public:
    // Only the 1× tree.
    PictureSet() = default;

    // The smallest density at least scale among the sets under root, or the densest when none
    // is. A folder whose manifest cannot be read is left out with one log line.
    static PictureSet Choose(const std::string& root, float scale, ILog& log);

    float Density() const { return m_density; }
    // "@2.25x" for that set, empty for the 1× tree.
    const std::string& Folder() const { return m_folder; }
    // The size at 1× of a picture this set has; null when the 1× tree is to serve it.
    std::optional<std::pair<int, int>> SizeAt1x(const std::string& key) const;

    // The density written in a folder name such as "@2.25x"; null for any other name.
    static std::optional<float> DensityOfFolder(const std::string& name);

private:
    float m_density = 1.0f;
    std::string m_folder;
    std::map<std::string, std::pair<int, int>> m_sizes;
};

}  // namespace pellmark::sdl
