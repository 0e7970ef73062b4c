// GameResources: every resource path the game can ask for, and the file each one is kept in, taken
// from the game's own tables of both scenes and the shipped catalogue.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/Level.h"

namespace pellmark::test {

enum class ResourceKind { Picture, Effect, Song, Font, Text };

struct GameResource {
    std::string key;
    ResourceKind kind;
    // The key with the extension of its kind (.wav, .ogg, .ttf, .xml), for a picture the file
    // under `root` that the game would load (.png, else .jpg; .png when neither is there).
    std::string FileName(const std::filesystem::path& root) const;
};

// Everything both scenes load, for a catalogue whose world 0 holds `levels`.
std::vector<GameResource> GameResources(const std::vector<Level>& levels);

// The song paths of all four app variants, without repeats.
std::vector<std::string> AllVariantSongs();

// "Images/diff_1/lvlN" for level index i.
std::string LevelFolder(int levelIndex);
// The piece of column i, row j (both from 0).
std::string PieceKey(int levelIndex, int column, int row);

}  // namespace pellmark::test
