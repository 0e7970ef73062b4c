// GameLevels: the catalogue text and the pictures of its levels.
#include "support/GameLevels.h"

#include <algorithm>

#include "foundation/ScreenSize.h"
#include "items/Item.h"

namespace pellmark::test {

// The level's index serves as its id and as the number in its author and painting names. The
// prompt goes into the attribute unescaped, so it must not contain a double quote, an ampersand or
// a less-than sign.
std::string GameCatalogueXml(const std::vector<TestLevel>& levels) {
    std::string xml = "<catalogue>\n  <difficultLevel id=\"0\">\n    <levels>\n";
    for (size_t i = 0; i < levels.size(); ++i) {
        const TestLevel& l = levels[i];
        const std::string n = std::to_string(i);
        xml += "      <level id=\"" + n + "\" boardSize=\"" + std::to_string(l.boardSize) +
               "\" withRotation=\"" + (l.withRotation ? "true" : "false") +
               "\" withTimer=\"false\" prompt=\"" + l.prompt + "\" author=\"Author " + n +
               "\" paintingName=\"Painting " + n + "\" stayLocked=\"" +
               (l.stayLocked ? "true" : "false") + "\" />\n";
    }
    return xml + "    </levels>\n  </difficultLevel>\n</catalogue>\n";
}

int BlockSizeFor(int boardSize) {
    // On a 480 by 800 screen the limits are 480 and about 520, so 480 is shared out. A board of 3
    // gets 160, which the last step raises to 161. A quotient that is a multiple of 100, such as
    // 400 / 4 = 100, stays as it is.
    const int a = std::min(ScreenSize::Width(), static_cast<int>(ScreenSize::Height() * 0.65));
    const int b = a / boardSize;
    return b % 100 != 0 ? b + 1 : b;
}

// The picture width whose drawn length on this screen is `length`.
static int PixelsDrawnAs(int length) {
    // Finds the inverse of Item::ScaledLength by trying widths upwards, so the smallest match
    // wins. The comparison is exact. If no width up to four times the length fits, the length
    // itself is used.
    for (int pixels = 1; pixels <= 4 * length; ++pixels) {
        if (Item::ScaledLength(pixels) == static_cast<float>(length)) {
            return pixels;
        }
    }
    return length;
}

void AddGameLevels(FakePlatform& fake, const std::vector<TestLevel>& levels, bool withPictures) {
    FakeResources& r = fake.resources;
    // The catalogue text is added in either case; only the pictures depend on withPictures.
    r.AddText("xml/levels", GameCatalogueXml(levels));
    if (!withPictures) {
        return;
    }
    r.AddTexture("board/tlo", 480, 800);
    r.AddTexture("board/board_net", 96, 96);
    r.AddTexture("BlocksPanel/bgd", 310, 190);
    r.AddTexture("BlocksPanel/blockPanel_bgd", 96, 96);
    r.AddTexture("BlocksPanel/preview_bgd", 170, 170);
    r.AddTexture("promptDialog", 360, 236);
    r.AddTexture("block/block_activeBorder", 100, 100);
    r.AddTexture("block/block_shadow", 120, 120);
    for (const char* side : {"Left", "Right"}) {
        for (const char* state : {"released", "pressed"}) {
            r.AddTexture(std::string("block/block_rotate") + side + "_" + state, 45, 100);
        }
    }
    for (size_t i = 0; i < levels.size(); ++i) {
        // Folders count from 1 while level ids count from 0, so level 0 has its pictures in lvl1.
        const std::string folder = "Images/diff_1/lvl" + std::to_string(i + 1);
        r.AddTexture(folder + "/preview", 200, 200);
        const int n = levels[i].boardSize;
        const int pixels = PixelsDrawnAs(BlockSizeFor(n));
        for (int column = 1; column <= n; ++column) {
            for (int row = 1; row <= n; ++row) {
                // The column comes before the row and both start at 1: k12 is column 1, row 2. A
                // board of 3 gets the nine pictures k11 to k33.
                r.AddTexture(folder + "/k" + std::to_string(column) + std::to_string(row), pixels,
                             pixels);
            }
        }
    }
}

}  // namespace pellmark::test
