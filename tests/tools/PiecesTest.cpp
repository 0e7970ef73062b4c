// The pieces of every level: cut to the size the board draws them at, and each one recognisable,
// so that a player can tell every piece from every other (and, where pieces are turned, which
// way up it belongs).
#include <gtest/gtest.h>

#include <cmath>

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

// A picture set: its folder inside the assets ("" for the 1× tree) and its density.
struct Set {
    const char* folder;
    float density;
    std::string Key(const std::string& key) const {
        return *folder ? std::string(folder) + "/" + key : key;
    }
    // How much closer two pieces may come at a glance in this set than the 1× tree allows: a
    // denser set is cut on pixel edges that fall a fraction of a 1× pixel elsewhere, which moves
    // each glance cell's edge and shifts the difference by about a ten-thousandth.
    float Resampling() const { return density == 1.0f ? 0.0f : 0.0005f; }
    // A piece's side in pixels: the whole pixels of 480 / n at 1×, rounded at other densities.
    int PieceSide(int n) const {
        return density == 1.0f
                   ? 480 / n
                   : static_cast<int>(std::lround(density * 480 / static_cast<float>(n)));
    }
};

void PrintTo(const Set& set, std::ostream* os) {
    *os << (*set.folder ? set.folder : "1x");
}

std::vector<Glance> PiecesOf(const Set& set, int level) {
    std::vector<Glance> pieces;
    const int n = ShippedLevels()[static_cast<std::size_t>(level)].boardSize;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            pieces.emplace_back(Picture(set.Key(PieceKey(level, i, j))));
        }
    }
    return pieces;
}

std::string Where(int level, int piece, int n) {
    return "level " + std::to_string(level + 1) + " piece k" + std::to_string(piece / n + 1) +
           std::to_string(piece % n + 1);
}

// Every picture set holds the same pieces, cut at its own density.
class PiecesOfEverySet : public ::testing::TestWithParam<Set> {
protected:
    const Set set = GetParam();
};

TEST_P(PiecesOfEverySet, AreCutAtTheDesignWidthOverTheBoardSize) {
    for (size_t l = 0; l < ShippedLevels().size(); ++l) {
        const int n = ShippedLevels()[l].boardSize;
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                const auto key = set.Key(PieceKey(static_cast<int>(l), i, j));
                const auto& piece = Picture(key);
                EXPECT_EQ(piece.Width(), set.PieceSide(n)) << key;
                EXPECT_EQ(piece.Height(), set.PieceSide(n)) << key;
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
            EXPECT_EQ(ItemSize(480 / n, static_cast<float>(s.width) / 480.0f),
                      BlockSize(s.width, s.height, n))
                << n << "x" << n << " on " << s.width << "x" << s.height;
        }
        // 1080 / 7 is not a whole number of design pixels; one pixel is the least it can miss by.
        EXPECT_NEAR(ItemSize(480 / n, 2.25f), BlockSize(1080, 1920, n), 1.0f) << n << "x" << n;
    }
}

TEST_P(PiecesOfEverySet, EveryPieceShowsSomething) {
    for (size_t l = 0; l < ShippedLevels().size(); ++l) {
        const auto pieces = PiecesOf(set, static_cast<int>(l));
        for (size_t p = 0; p < pieces.size(); ++p) {
            EXPECT_GE(pieces[p].Spread(), kMinSpread)
                << Where(static_cast<int>(l), static_cast<int>(p), ShippedLevels()[l].boardSize);
        }
    }
}

TEST_P(PiecesOfEverySet, NoTwoPiecesOfALevelLookAlike) {
    for (size_t l = 0; l < ShippedLevels().size(); ++l) {
        const auto& level = ShippedLevels()[l];
        const auto pieces = PiecesOf(set, static_cast<int>(l));
        // In a level that turns pieces, a piece must differ from every other piece in any turn.
        const int turns = level.withRotation ? 4 : 1;
        for (size_t a = 0; a < pieces.size(); ++a) {
            for (size_t b = a + 1; b < pieces.size(); ++b) {
                for (int t = 0; t < turns; ++t) {
                    EXPECT_GE(pieces[a].DifferenceTo(pieces[b].Turned(t)),
                              kMinDifference - set.Resampling())
                        << Where(static_cast<int>(l), static_cast<int>(a), level.boardSize)
                        << " and "
                        << Where(static_cast<int>(l), static_cast<int>(b), level.boardSize)
                        << " turned " << t * 90;
                }
            }
        }
    }
}

TEST_P(PiecesOfEverySet, TurnedPiecesShowWhichWayIsUp) {
    for (size_t l = 0; l < ShippedLevels().size(); ++l) {
        const auto& level = ShippedLevels()[l];
        if (!level.withRotation) {
            continue;
        }
        const auto pieces = PiecesOf(set, static_cast<int>(l));
        for (size_t p = 0; p < pieces.size(); ++p) {
            for (int t = 1; t < 4; ++t) {
                EXPECT_GE(pieces[p].DifferenceTo(pieces[p].Turned(t)), kMinDifference)
                    << Where(static_cast<int>(l), static_cast<int>(p), level.boardSize)
                    << " looks the same turned " << t * 90;
            }
        }
    }
}

TEST_P(PiecesOfEverySet, SolutionPictureShowsWhatThePiecesMake) {
    for (size_t l = 0; l < ShippedLevels().size(); ++l) {
        const int n = ShippedLevels()[l].boardSize, side = set.PieceSide(n);
        assetgen::Canvas whole(n * side, n * side);
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                whole.Draw(Picture(set.Key(PieceKey(static_cast<int>(l), i, j))), i * side,
                           j * side);
            }
        }
        const auto& preview = Picture(set.Key(LevelFolder(static_cast<int>(l)) + "/preview"));
        EXPECT_EQ(preview.Width(), preview.Height());
        EXPECT_LT(Glance(preview).DifferenceTo(Glance(whole)), 0.01f) << "level " << l + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, PiecesOfEverySet,
                         ::testing::Values(Set{"", 1.0f}, Set{"@1.5x", 1.5f}, Set{"@2.25x", 2.25f},
                                           Set{"@3x", 3.0f}));

}  // namespace
}  // namespace pellmark::test
