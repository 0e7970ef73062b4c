// ShippedTour: the shipped game played in-process through the menu's windows or a level, with
// what every frame looked at drew and offered to press.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "platform/DrawList.h"

namespace pellmark::sdl::test {

// A drawn picture: its resource path, its size at 1× and the rectangle it was drawn into.
struct DrawnPicture {
    std::string path;
    float width1x = 0.0f;
    float height1x = 0.0f;
    Rect rect;
    bool backdrop = false;  // the backdrop around the play area, stretched over the display
    Rect covered;           // where it lies on the screen once turned about its pivot
};

// A screen and the scene a tour plays on it: the case of the tests that tour every shape.
struct TourScreen {
    int width;
    int height;
    const char* scene;
};

void PrintTo(const TourScreen& screen, std::ostream* out);

// The case's name: "GameScene_1080x2340".
std::string NameOf(const ::testing::TestParamInfo<TourScreen>& info);

struct Tour {
    std::vector<std::string> frames;    // the geometry of each frame looked at, in order
    std::vector<std::string> hitBoxes;  // the clickables of the state after each of them
    std::vector<std::vector<DrawnPicture>> pictures;  // the pictures of each frame looked at
    std::vector<nlohmann::json> clickables;           // the same clickables, as JSON
    std::vector<nlohmann::json> states;               // the whole state after each of them
    int densePictures = 0;  // drawn textures whose pixels outnumber their 1× size
    nlohmann::json set;     // the state's account of the picture set in use
    int width = 0;          // the game's screen
    int height = 0;
};

// One line per drawn texture or label: what, where, how large, how turned.
std::string Geometry(const DrawList& list);

// Plays the shipped game on a screen of that size from the splash through the main menu, the
// levels window and the other games window ("MenuScene"), a level with turned pieces
// ("GameScene"): a few frames of each, with a piece lifted onto the board and tapped, or the
// sixth level solved piece by piece as a player drags them ("LevelEnd"): the rating request,
// then "later" and the next-level panel.
Tour Play(const std::string& assetsRoot, const std::string& scene, int width = 1080,
          int height = 1920);

}  // namespace pellmark::sdl::test
