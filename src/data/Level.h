// Level: the catalogue's records of a world (DifficultLevel) and of one level, and the plain
// values of their XML elements while the catalogue is being loaded.
#pragma once

#include <string>
#include <vector>

namespace pellmark {

struct Level {
    int id = 0;                 // equals the level's position in its world
    int boardSize = 0;          // cells on each side of the square board
    bool withTimer = false;     // carried from the catalogue; nothing depends on it
    bool withRotation = false;  // pieces start turned and can be turned
    std::string prompt;  // hint text; "\n" written as backslash and n stands for a line break
    std::string author;
    std::string paintingName;
    bool stayLocked = false;  // progression never opens this level
};

struct DifficultLevel {
    int id = 0;
    std::vector<Level> levels;
};

// The attributes of one `level` element as read.
struct XML_Level {
    int id = 0;
    int boardSize = 0;
    bool withTimer = false;
    bool withRotation = false;
    std::string prompt;
    std::string author;
    std::string paintingName;
    bool stayLocked = false;
};

// One `difficultLevel` element as read.
struct XML_DifficultLevel {
    int id = 0;
    std::vector<XML_Level> levels;
};

}  // namespace pellmark
