// Levels: the game's level list (board size, rotation, hint, picture and its title) and the
// catalogue document written from it.
#pragma once

#include <string>
#include <vector>

#include "Paintings.h"

namespace assetgen {

struct LevelSpec {
    int boardSize;
    bool withRotation;
    bool stayLocked;
    // Shown in the hint dialog; the two characters backslash and n break a line.
    std::string prompt;
    std::string author;
    std::string paintingName;
    PaintingFn paint;
};

// World 0, in play order.
const std::vector<LevelSpec>& Levels();

// The catalogue document ("xml/levels").
std::string CatalogueXml(const std::vector<LevelSpec>& levels);

// The hint text split at its line breaks.
std::vector<std::string> PromptLines(const std::string& prompt);

}  // namespace assetgen
