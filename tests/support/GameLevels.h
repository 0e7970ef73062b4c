// GameLevels: a small level catalogue and every picture its levels need, put into the fake
// platform's resources, for tests that start the game scene.
#pragma once

#include <string>
#include <vector>

#include "support/FakePlatform.h"

namespace pellmark::test {

struct TestLevel {
    explicit TestLevel(int boardSize_ = 3, bool withRotation_ = false, std::string prompt_ = "",
                       bool stayLocked_ = false)
        : boardSize(boardSize_),
          withRotation(withRotation_),
          prompt(std::move(prompt_)),
          stayLocked(stayLocked_) {}

    int boardSize;
    bool withRotation;
    std::string prompt;
    bool stayLocked;
};

// World 0 with the given levels; level i is by "Author i" and called "Painting i".
std::string GameCatalogueXml(const std::vector<TestLevel>& levels);

// The block size the game gives a level of `boardSize` on the fake's screen.
int BlockSizeFor(int boardSize);

// Binds the catalogue singleton to the fake and adds the catalogue as "xml/levels", and unless
// `withPictures` is false the scene's pictures, sized like the shipped ones; piece pictures are
// drawn exactly one block size wide on the fake's screen, so that a piece is hit where it is
// drawn.
void AddGameLevels(FakePlatform& fake, const std::vector<TestLevel>& levels = {TestLevel{}},
                   bool withPictures = true);

}  // namespace pellmark::test
