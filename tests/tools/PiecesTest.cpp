// The pieces of every level: cut to the size the board draws them at, and each one recognisable,
// so that a player can tell every piece from every other (and, where pieces are turned, which
// way up it belongs).
#include <gtest/gtest.h>

#include "tools/AssetFiles.h"
#include "tools/GameResources.h"
#include "tools/PictureMetrics.h"

namespace pellmark::test {
namespace {

// At a glance (8 × 8 cells per piece): a brightness spread below this reads as a flat patch of
// colour; two pieces closer than this in mean colour difference (about 10 of 255 levels) are hard
// to tell apart on a phone.
constexpr float kMinSpread = 0.025f;
constexpr float kMinDifference = 0.04f;

struct Screen {
    int width, height;
};

std::vector<Glance> PiecesOf(int level) {
    std::vector<Glance> pieces;
    const int n = ShippedLevels()[level].boardSize;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            pieces.emplace_back(Picture(PieceKey(level, i, j)));
        }
    }
    return pieces;
}

std::string Where(int level, int piece, int n) {
    return "level " + std::to_string(level + 1) + " piece k" + std::to_string(piece / n + 1) +
           std::to_string(piece % n + 1);
}

TEST(Pieces, AreCutAtTheDesignWidthOverTheBoardSize) {
    for (size_t l = 0; l < ShippedLevels().size(); ++l) {
        const int n = ShippedLevels()[l].boardSize;
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                const auto& piece = Picture(PieceKey(static_cast<int>(l), i, j));
                EXPECT_EQ(piece.Width(), 480 / n) << PieceKey(static_cast<int>(l), i, j);
                EXPECT_EQ(piece.Height(), 480 / n) << PieceKey(static_cast<int>(l), i, j);
            }
        }
    }
}

// A piece is hit-tested by its texture's drawn size but drawn as a board cell.
TEST(Pieces, HitBoxIsTheDrawnSquare) {
    const Screen exact[] = {{480, 800}, {720, 1280}};
    for (const auto& level : ShippedLevels()) {
        const int n = level.boardSize;
        for (const Screen& s : exact) {
            EXPECT_EQ(ItemSize(480 / n, s.width / 480.0f), BlockSize(s.width, s.height, n))
                << n << "x" << n << " on " << s.width << "x" << s.height;
        }
        // 1080 / 7 is not a whole number of design pixels; one pixel is the least it can miss by.
        EXPECT_NEAR(ItemSize(480 / n, 2.25f), BlockSize(1080, 1920, n), 1.0f) << n << "x" << n;
    }
}

TEST(Pieces, EveryPieceShowsSomething) {
    for (size_t l = 0; l < ShippedLevels().size(); ++l) {
        const auto pieces = PiecesOf(static_cast<int>(l));
        for (size_t p = 0; p < pieces.size(); ++p) {
            EXPECT_GE(pieces[p].Spread(), kMinSpread)
                << Where(static_cast<int>(l), static_cast<int>(p), ShippedLevels()[l].boardSize);
        }
    }
}

TEST(Pieces, NoTwoPiecesOfALevelLookAlike) {
    for (size_t l = 0; l < ShippedLevels().size(); ++l) {
        const auto& level = ShippedLevels()[l];
        const auto pieces = PiecesOf(static_cast<int>(l));
        // In a level that turns pieces, a piece must differ from every other piece in any turn.
        const int turns = level.withRotation ? 4 : 1;
        for (size_t a = 0; a < pieces.size(); ++a) {
            for (size_t b = a + 1; b < pieces.size(); ++b) {
                for (int t = 0; t < turns; ++t) {
                    EXPECT_GE(pieces[a].DifferenceTo(pieces[b].Turned(t)), kMinDifference)
                        << Where(static_cast<int>(l), static_cast<int>(a), level.boardSize)
                        << " and "
                        << Where(static_cast<int>(l), static_cast<int>(b), level.boardSize)
                        << " turned " << t * 90;
                }
            }
        }
    }
}

TEST(Pieces, TurnedPiecesShowWhichWayIsUp) {
    for (size_t l = 0; l < ShippedLevels().size(); ++l) {
        const auto& level = ShippedLevels()[l];
        if (!level.withRotation) {
            continue;
        }
        const auto pieces = PiecesOf(static_cast<int>(l));
        for (size_t p = 0; p < pieces.size(); ++p) {
            for (int t = 1; t < 4; ++t) {
                EXPECT_GE(pieces[p].DifferenceTo(pieces[p].Turned(t)), kMinDifference)
                    << Where(static_cast<int>(l), static_cast<int>(p), level.boardSize)
                    << " looks the same turned " << t * 90;
            }
        }
    }
}

TEST(Pieces, SolutionPictureShowsWhatThePiecesMake) {
    for (size_t l = 0; l < ShippedLevels().size(); ++l) {
        const int n = ShippedLevels()[l].boardSize, side = 480 / n;
        assetgen::Canvas whole(n * side, n * side);
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                whole.Draw(Picture(PieceKey(static_cast<int>(l), i, j)), i * side, j * side);
            }
        }
        const auto& preview = Picture(LevelFolder(static_cast<int>(l)) + "/preview");
        EXPECT_EQ(preview.Width(), preview.Height());
        EXPECT_LT(Glance(preview).DifferenceTo(Glance(whole)), 0.01f) << "level " << l + 1;
    }
}

}  // namespace
}  // namespace pellmark::test
