// GamePictures: the interface pictures of the game scene: background, board cells, tray, frames,
// rotate buttons, hint dialog and the two level-end panels with their buttons.
#pragma once

#include "AssetTree.h"
#include "TextPainter.h"

namespace assetgen {

// Sizes the game's layout depends on (design pixels).
namespace game_size {
// The tray starts at x = 170 and reaches the right edge of the 480-wide design.
constexpr int kTrayWidth = 310;
constexpr int kTrayHeight = 190;
// The frame of the solution picture, left of the tray, as wide as the tray's left margin.
constexpr int kPreviewFrame = 170;
// The hint dialog: 360 wide centres its text, which is drawn centred across the screen from 60
// pixels left of the dialog.
constexpr int kDialogWidth = 360;
constexpr int kDialogHeight = 236;
// Panel buttons: the main one holds the next level's picture (72 px at 160, 9).
constexpr int kWideButtonWidth = 241;
constexpr int kNarrowButtonWidth = 160;
constexpr int kPanelButtonHeight = 90;
}  // namespace game_size

// The game scene's interface pictures, drawn at the given density on that many threads; each is
// written with its size at 1× for a denser set's manifest.
void GenerateGamePictures(AssetTree& tree, TextPainter& text, float density = 1.0f,
                          int threads = 1);

}  // namespace assetgen
