// GameResources: the resource list, built from the game's tables and the shipped catalogue.
#include "tools/GameResources.h"

#include <algorithm>

#include "ImageFile.h"
#include "foundation/AppIdentifier.h"
#include "foundation/Textures.h"
#include "menu/MenuTextures.h"
#include "support/FakePlatform.h"

namespace pellmark::test {

// Only the picture case touches `root`: the file is looked up there and the root is stripped off
// again, so every kind gives a path relative to the assets folder. The generic form keeps forward
// slashes on every platform.
std::string GameResource::FileName(const std::filesystem::path& root) const {
    switch (kind) {
        case ResourceKind::Picture:
            return assetgen::PictureFile(root, key).lexically_relative(root).generic_string();
        case ResourceKind::Effect:
            return key + ".wav";
        case ResourceKind::Song:
            return key + ".ogg";
        case ResourceKind::Font:
            return key + ".ttf";
        case ResourceKind::Text:
            return key + ".xml";
    }
    // Each enumerator returns inside the switch, so this is reached only by a `kind` outside the
    // enum; the bare key keeps the function from ending without a value.
    return key;
}

// Folder numbers start at 1 while level indices start at 0: index 7 gives "Images/diff_1/lvl8".
std::string LevelFolder(int levelIndex) {
    return "Images/diff_1/lvl" + std::to_string(levelIndex + 1);
}

std::string PieceKey(int levelIndex, int column, int row) {
    // Column comes first, then row, with no separator, so the names stay distinct only while both
    // numbers have one digit: (0, 10) and (10, 0) would both give "k111".
    return LevelFolder(levelIndex) + "/k" + std::to_string(column + 1) + std::to_string(row + 1);
}

std::vector<std::string> AllVariantSongs() {
    FakePlatform fake;
    std::vector<std::string> songs;
    for (auto app : AppIdentifier::kApps) {
        // The song list takes no variant as an argument, so the variant is selected through the
        // fake platform's app id, which has to be set before the list is asked for.
        fake.app.appId = AppIdentifier::Identifier(app);
        for (const auto& song : AppIdentifier::SongsList()) {
            // Variants may share songs; a linear search keeps the first occurrence and so the
            // order in which the songs were met.
            if (std::find(songs.begin(), songs.end(), song) == songs.end()) {
                songs.push_back(song);
            }
        }
    }
    return songs;
}

// Collects the fixed tables first, then the pictures that depend on the levels. Each level adds
// boardSize² pieces plus a preview and two menu pictures, so a 3 × 3 level adds 12 entries.
// Repeats are removed among the songs but not among the picture keys.
std::vector<GameResource> GameResources(const std::vector<Level>& levels) {
    std::vector<GameResource> out;
    auto picture = [&](const std::string& key) { out.push_back({key, ResourceKind::Picture}); };
    for (const char* key : {
             Textures::BoardBgd,
             Textures::Board_net,
             Textures::BlocksPanel_bgd,
             Textures::BlocksPanel_BlockBgd,
             Textures::BlocksPanel_PreviewBgd,
             Textures::Block_ActiveBorder,
             Textures::Block_Shadow,
             Textures::Block_RotateLeft_Released,
             Textures::Block_RotateLeft_Pressed,
             Textures::Block_RotateRight_Released,
             Textures::Block_RotateRight_Pressed,
             Textures::PromptPanel_Bgd,
             Textures::NextLevel_Bgd,
             Textures::NextLevel_BtnNextLevel,
             Textures::NextLevel_BtnNextLevelPressed,
             Textures::NextLevel_BtnBack,
             Textures::NextLevel_BtnBackPressed,
             Textures::RateTheApp_Bgd,
             Textures::RateTheApp_BtnRate,
             Textures::RateTheApp_BtnRatePressed,
             Textures::RateTheApp_BtnDontRate,
             Textures::RateTheApp_BtnDontRate_Pressed,
         }) {
        picture(key);
    }
    for (const char* key : MenuTextures::All) {
        picture(key);
    }
    for (const char* key : {Sounds::PickUpBlock, Sounds::PutBlock, Sounds::LevelResolved,
                            Sounds::WorldClick, Sounds::ButtonClick}) {
        out.push_back({key, ResourceKind::Effect});
    }
    for (const auto& song : AllVariantSongs()) {
        out.push_back({song, ResourceKind::Song});
    }
    out.push_back({"SegoeWP", ResourceKind::Font});
    out.push_back({"xml/levels", ResourceKind::Text});
    for (size_t l = 0; l < levels.size(); ++l) {
        const int index = static_cast<int>(l);
        // `i` is the column and `j` the row, the order PieceKey expects.
        for (int i = 0; i < levels[l].boardSize; ++i) {
            for (int j = 0; j < levels[l].boardSize; ++j) {
                picture(PieceKey(index, i, j));
            }
        }
        picture(LevelFolder(index) + "/preview");
        picture(MenuTextures::LevelPictureUnresolved(index));
        picture(MenuTextures::LevelPictureResolved(index));
    }
    return out;
}

}  // namespace pellmark::test
