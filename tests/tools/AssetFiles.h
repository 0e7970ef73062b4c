// AssetFiles: the generated asset tree as the tests see it: its folder, the shipped catalogue read
// by the game's own reader, pictures read back, and the game's sizing rules for drawn textures.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Canvas.h"
#include "data/Level.h"

namespace pellmark::test {

std::filesystem::path AssetsDir();

// World 0 of "xml/levels".
const std::vector<Level>& ShippedLevels();

// A picture by resource key; read once per test run.
const assetgen::Canvas& Picture(const std::string& key);

// The size a game-scene item draws a texture dimension at: scaled, truncated, plus one unless
// the scaled value is a multiple of 100.
float ItemSize(int pixels, float scale);

// The side of a piece and of a board cell for an n × n board on a W × H screen.
int BlockSize(int screenWidth, int screenHeight, int boardSize);

}  // namespace pellmark::test
