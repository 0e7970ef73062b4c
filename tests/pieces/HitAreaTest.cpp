// Where a piece is pressed: its drawn square on every screen shape, also where the block size is
// limited by the screen's height and the piece pictures are drawn larger than a block.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "pieces/Block_my.h"
#include "pieces/BlocksManager.h"
#include "pieces/Board.h"
#include "support/LevelFixture.h"

namespace pellmark {
namespace {

struct Screen {
    int width;
    int height;
};

std::ostream& operator<<(std::ostream& os, const Screen& s) {
    return os << s.width << "x" << s.height;
}

// A 3 × 3 level whose piece pictures are 160 pixels, a third of the 480-pixel design, as the
// shipped ones are: scaled to the screen's width they are larger than a block on squat screens.
class HitAreaTest : public test::LevelFixture, public ::testing::WithParamInterface<Screen> {
protected:
    HitAreaTest() : LevelFixture({test::TestLevel{3}}, GetParam().width, GetParam().height) {
        for (int column = 1; column <= 3; ++column) {
            for (int row = 1; row <= 3; ++row) {
                fake.resources.AddTexture(
                    "Images/diff_1/lvl1/k" + std::to_string(column) + std::to_string(row), 160,
                    160);
            }
        }
        StartLevel();
    }
};

TEST_P(HitAreaTest, APressJustInsideAPieceTakesThatPieceAndTheStateShowsItsSquare) {
    const float side = static_cast<float>(GameRef().BlockSize());
    Block_my& left = Piece(0);
    Block_my& right = Piece(1);
    PutOnBoard(left, {0, 0});
    PutOnBoard(right, {1, 0});

    const Vector2 insideRightsLeftEdge = right.Position() + Vector2{2, side / 2};
    Send(MyTouchEventType::PRESSED, insideRightsLeftEdge);
    EXPECT_TRUE(right.IsHolded());
    EXPECT_FALSE(left.IsHolded());
    Send(MyTouchEventType::RELEASED, insideRightsLeftEdge);
    // Just outside the drawn square's far corner nothing is hit.
    EXPECT_FALSE(left.IsFingerOnIt(left.Position() + Vector2{side + 1, side / 2}));
    EXPECT_TRUE(left.IsFingerOnIt(left.Position() + Vector2{side, side}));

    const auto state = State();
    for (const auto& c : state["clickables"]) {
        if (c["name"].get<std::string>().starts_with("piece-")) {
            EXPECT_EQ(c["w"], side) << c["name"];
            EXPECT_EQ(c["h"], side) << c["name"];
        }
    }
}

// Squat screens, where the height limits the block, and a tall one.
INSTANTIATE_TEST_SUITE_P(Screens, HitAreaTest,
                         ::testing::Values(Screen{480, 640}, Screen{768, 1024}, Screen{1536, 2048},
                                           Screen{480, 800}));

}  // namespace
}  // namespace pellmark
