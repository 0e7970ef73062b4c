// AssetFiles: reading the generated tree.
#include "tools/AssetFiles.h"

#include <cmath>
#include <map>
#include <memory>

#include "ImageFile.h"
#include "data/CatalogueReader.h"
#include "support/TempDir.h"

namespace pellmark::test {

// Gives tests the asset folder fixed at build time, and reads the catalogue and each picture from
// it on first use, keeping them for later calls.
std::filesystem::path AssetsDir() {
    return PELLMARK_ASSETS_DIR;
}

const std::vector<Level>& ShippedLevels() {
    static const std::vector<Level> levels = [] {
        const auto path = AssetsDir() / "xml/levels.xml";
        const auto worlds = CatalogueReader::Read(ReadWholeFile(path), path.string());
        return worlds.empty() ? std::vector<Level>{} : worlds.front().levels;
    }();
    return levels;
}

const assetgen::Canvas& Picture(const std::string& key) {
    static std::map<std::string, std::unique_ptr<assetgen::Canvas>> cache;
    auto& slot = cache[key];
    if (!slot) {
        slot = std::make_unique<assetgen::Canvas>(
            assetgen::LoadPicture(assetgen::PictureFile(AssetsDir(), key)));
    }
    return *slot;
}

// For example, 75 pixels at scale 1.5 give 112.5, so 113, while 200 at 0.5 give exactly 100 and
// stay 100.
float ItemSize(int pixels, float scale) {
    const float v = scale * static_cast<float>(pixels);
    return std::trunc(v) + (std::fmod(v, 100.0f) != 0.0f ? 1.0f : 0.0f);
}

// On a 480 x 800 screen the limit is min(480, 520) = 480, so a board of 3 gets 160 + 1 = 161. A
// width of 400 with a board of 4 gives 100, which stays.
int BlockSize(int screenWidth, int screenHeight, int boardSize) {
    const int a = std::min(screenWidth, static_cast<int>(screenHeight * 0.65));
    const int b = a / boardSize;
    return b % 100 != 0 ? b + 1 : b;
}

}  // namespace pellmark::test
