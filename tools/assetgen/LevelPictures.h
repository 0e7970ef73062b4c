// LevelPictures: everything drawn from a level's painting: the pieces, the small solution picture,
// and the two carousel pictures of the levels window.
#pragma once

#include <vector>

#include "AssetTree.h"
#include "Levels.h"
#include "TextPainter.h"

namespace assetgen {

// Sizes that the game's layout is built around (design pixels).
constexpr int kDesignWidth = 480;
// The solution picture: shown at 0.75 (150 px) inside the 170 px frame beside the tray, and at
// 0.36 (72 px) inside the next-level button.
constexpr int kPreviewSize = 200;
// A level picture on the carousel.
constexpr int kCarouselPicture = 360;

// Side of one piece of an n × n board: the board is as wide as the design.
constexpr int PieceSize(int boardSize) {
    return kDesignWidth / boardSize;
}

// The same side in a picture set of the given density: at 1× the whole pixels above, in a
// denser set density × 480 / n rounded to the nearest pixel.
int PieceSize(int boardSize, float density);

// The level's painting at n × PieceSize(n, density) pixels square, drawn at that resolution.
Canvas PaintLevel(const LevelSpec& level, int index, float density = 1.0f);

// "Images/diff_1/lvlN/..." and "Menu/LevelsPage/LevelsPictures/lvlN_...". threads > 1 paints
// several levels at once; the files do not depend on it. At a density above 1 each picture is drawn
// at that density and written with its 1× size for the set's manifest.
void GenerateLevelPictures(AssetTree& tree, TextPainter& text, const std::vector<LevelSpec>& levels,
                           int threads, float density = 1.0f);

}  // namespace assetgen
