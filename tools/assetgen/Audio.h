// Audio: the synthesized sound effects and the composed background songs.
#pragma once

#include <string>
#include <vector>

#include "AssetTree.h"

namespace assetgen {

// The five effects of the game under their resource paths.
void GenerateEffects(AssetTree& tree);

// Every song path that any app variant plays, without repeats, in first-use order.
std::vector<std::string> AllSongPaths();

// One song per path; throws when a path has no composition. threads > 1 renders several at once.
void GenerateSongs(AssetTree& tree, const std::vector<std::string>& paths, int threads);

}  // namespace assetgen
