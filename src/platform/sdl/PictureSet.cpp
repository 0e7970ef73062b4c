// PictureSet: the sets are found by their folder names and read from their manifests.
#include "platform/sdl/PictureSet.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/Files.h"
#include "platform/ParseFloat.h"

namespace pellmark::sdl {
namespace {

constexpr const char* kManifest = "sizes.json";

struct Candidate {
    float density;
    std::string folder;
};

// The 1× tree (the root itself) and the folders under root named after a density above 1.
std::vector<Candidate> Sets(const std::string& root) {
    std::vector<Candidate> found{{1.0f, ""}};
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(root, error)) {
        const std::string name = entry.path().filename().string();
        const auto density = PictureSet::DensityOfFolder(name);
        if (density && *density > 1.0f && entry.is_directory(error)) {
            found.push_back({*density, name});
        }
    }
    return found;
}

// The manifest's pictures; throws on anything but an object of [width, height] pairs of
// positive whole numbers.
std::map<std::string, std::pair<int, int>> ReadSizes(const std::string& text) {
    const auto json = nlohmann::json::parse(text);
    const auto& pictures = json.at("pictures");
    if (!pictures.is_object()) {
        throw std::invalid_argument("\"pictures\" is not an object");
    }
    std::map<std::string, std::pair<int, int>> sizes;
    for (const auto& [key, size] : pictures.items()) {
        if (!size.is_array() || size.size() != 2 || size[0].get<int>() <= 0 ||
            size[1].get<int>() <= 0) {
            throw std::invalid_argument("the size of \"" + key + "\" is " + size.dump());
        }
        sizes.emplace(key, std::make_pair(size[0].get<int>(), size[1].get<int>()));
    }
    return sizes;
}

}  // namespace

std::optional<float> PictureSet::DensityOfFolder(const std::string& name) {
    // "@" and "x" around a plain decimal number: no sign, exponent or space.
    if (name.size() < 3 || name.front() != '@' || name.back() != 'x' ||
        name.find_first_not_of("0123456789.", 1) != name.size() - 1) {
        return std::nullopt;
    }
    const auto density = ParseFloat(std::string_view(name).substr(1, name.size() - 2));
    if (!density || !(*density > 0.0f)) {
        return std::nullopt;
    }
    return density;
}

PictureSet PictureSet::Choose(const std::string& root, float scale, ILog& log) {
    std::vector<Candidate> candidates = Sets(root);
    // The sets dense enough for the screen, least dense first, then the others, densest first:
    // the first in this order that can be read is the one to draw from.
    std::sort(candidates.begin(), candidates.end(), [scale](const auto& a, const auto& b) {
        const bool aFits = a.density >= scale;
        const bool bFits = b.density >= scale;
        if (aFits != bFits) {
            return aFits;
        }
        return aFits ? a.density < b.density : a.density > b.density;
    });
    for (const auto& candidate : candidates) {
        if (candidate.folder.empty()) {
            return PictureSet{};
        }
        const std::string file = root + "/" + candidate.folder + "/" + kManifest;
        const auto text = files::Read(file);
        if (!text) {
            log.Write("the picture set \"" + candidate.folder + "\" has no readable " + kManifest +
                      "; it is not used");
            continue;
        }
        try {
            PictureSet set;
            set.m_sizes = ReadSizes(*text);
            set.m_density = candidate.density;
            set.m_folder = candidate.folder;
            return set;
        } catch (const std::exception& e) {
            log.Write("the picture set \"" + candidate.folder + "\" is not used: \"" + file +
                      "\" is not a list of picture sizes (" + e.what() + ")");
        }
    }
    return PictureSet{};
}

std::optional<std::pair<int, int>> PictureSet::SizeAt1x(const std::string& key) const {
    const auto it = m_sizes.find(key);
    if (it == m_sizes.end()) {
        return std::nullopt;
    }
    return it->second;
}

}  // namespace pellmark::sdl
