// MenuPictures: the pictures of the menu scene: splash, main menu, levels window with its level
// buttons and shared carousel pictures, and the other-games window.
#pragma once

#include <vector>

#include "AssetTree.h"
#include "Levels.h"
#include "TextPainter.h"

namespace assetgen {

namespace menu_size {
constexpr int kBackgroundWidth = 480;
constexpr int kBackgroundHeight = 800;
constexpr int kMenuButtonWidth = 260;
constexpr int kMenuButtonHeight = 66;
constexpr int kSwitch = 56;
// Ten level buttons in a row, overlapping by one pixel, leave 25 px at each side.
constexpr int kLevelButton = 44;
// The carousel frame is drawn with an offset and an enlargement that depend on the variant.
constexpr int kCarouselFrame = 425;
constexpr int kOtherGameWidth = 300;
constexpr int kOtherGameHeight = 400;
constexpr int kGetNowWidth = 240;
constexpr int kGetNowHeight = 70;
}  // namespace menu_size

// Every menu picture drawn at the density on that many threads, each written with its 1× size for
// a denser set's manifest.
void GenerateMenuPictures(AssetTree& tree, TextPainter& text, const std::vector<LevelSpec>& levels,
                          float density = 1.0f, int threads = 1);

// The application icon (not a game resource), size × size: the picture with its lifted piece on a
// rounded gold tile, transparent round its corners.
Canvas AppIcon(int size);
// The same for launchers that cut icons to their own shape ("maskable"): opaque to its edges,
// everything that matters inside the circle of 80 % of the side in its middle.
Canvas MaskableIcon(int size);

}  // namespace assetgen
