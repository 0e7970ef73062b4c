// LayoutGeometryTest: on phones, tablets and landscape screens of every common shape the shipped
// game's windows, a level and its end stand composed, judged from the `state` lines alone: the
// play area inside the display, the board close above the tray and clear of it, everything that
// can be pressed on the play area, and the rotate buttons on it beside or under their piece.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/ShippedTour.h"

namespace pellmark::sdl::test {
namespace {

using Screen = TourScreen;

float F(const nlohmann::json& v) {
    return v.get<float>();
}

bool Near(float a, float b) {
    return std::abs(a - b) <= 0.5f;
}

// A tray piece that the row has partly scrolled past the screen's edge is listed with its whole
// square, since its visible part can still be pressed; one wholly off the screen is not listed.
bool TrayPiecePartlyOffScreen(const nlohmann::json& state, const nlohmann::json& c, float width) {
    if (!c["name"].get<std::string>().starts_with("piece-")) {
        return false;
    }
    const int id = std::stoi(c["name"].get<std::string>().substr(6));
    for (const auto& p : state["pieces"]) {
        if (p["id"] == id && !p["slot"].is_null()) {
            const float left = F(c["x"]);
            const float right = left + F(c["w"]);
            return right > 0.0f && left < width && (left < 0.0f || right > width);
        }
    }
    return false;
}

class LayoutGeometryTest : public ::testing::TestWithParam<Screen> {
protected:
    SdlLibraries libraries;
};

TEST_P(LayoutGeometryTest, BoardNearTheTrayAndEverythingPressedOnThePlayArea) {
    const Screen screen = GetParam();
    const Tour tour = Play(PELLMARK_ASSETS_DIR, screen.scene, screen.width, screen.height);
    ASSERT_FALSE(tour.states.empty());
    const nlohmann::json& display = tour.states.front()["display"];
    ASSERT_EQ(display["width"], screen.width);
    ASSERT_EQ(display["height"], screen.height);
    const nlohmann::json& area = display["area"];
    const float x0 = F(area["x"]), y0 = F(area["y"]), w = F(area["w"]), h = F(area["h"]);
    const float displayWidth = static_cast<float>(screen.width);
    const float displayHeight = static_cast<float>(screen.height);
    EXPECT_EQ(w, static_cast<float>(tour.width));
    EXPECT_EQ(h, static_cast<float>(tour.height));
    EXPECT_TRUE(0 <= x0 && x0 + w <= displayWidth && 0 <= y0 && y0 + h <= displayHeight)
        << area.dump();
    // Upright, from 3:4 to 9:16, in the display's middle.
    EXPECT_LE(w, h * 3 / 4 + 1);
    EXPECT_LE(h, w * 16 / 9 + 1);
    EXPECT_NEAR(x0 + w / 2, displayWidth / 2.0f, 1.0f);
    EXPECT_NEAR(y0 + h / 2, displayHeight / 2.0f, 1.0f);

    std::vector<std::string> panels;
    for (size_t i = 0; i < tour.states.size(); ++i) {
        const nlohmann::json& state = tour.states[i];
        SCOPED_TRACE("look " + std::to_string(i));
        // The grid may overhang the play area by the pixel each cell gains off the hundreds,
        // and its pieces with it; anything else by the pixel a drawn size is rounded up by.
        const float slack = state.contains("board") ? F(state["board"]["size"]) : 0.0f;
        for (const auto& c : state["clickables"]) {
            if (TrayPiecePartlyOffScreen(state, c, w)) {
                continue;
            }
            const std::string name = c["name"];
            const float allowed = name.starts_with("piece-") ? slack : 1.0f;
            EXPECT_TRUE(-allowed <= F(c["x"]) && F(c["x"]) + F(c["w"]) <= w + allowed &&
                        -allowed <= F(c["y"]) && F(c["y"]) + F(c["h"]) <= h + allowed)
                << name << " at " << c.dump() << " leaves the " << w << "x" << h << " play area";
        }
        if (state.contains("panel") && !state["panel"].is_null()) {
            panels.push_back(state["panel"]["name"]);
        }
        if (!state.contains("board")) {
            continue;
        }
        const nlohmann::json& board = state["board"];
        const float boardBottom = F(board["y"]) + F(board["size"]) * F(board["cell"]);
        const float band = F(state["tray"]["y"]) - boardBottom;
        EXPECT_GT(band, 0.0f) << "the board runs into the tray";
        EXPECT_LE(band, 0.16f * displayHeight) << "a dead band between board and tray";
        for (const auto& c : state["clickables"]) {
            if (c["name"] == "preview") {
                EXPECT_LT(boardBottom, F(c["y"])) << "the solution picture covers the board";
            }
        }
    }
    if (std::string(screen.scene) == "LevelEnd") {
        EXPECT_NE(std::find(panels.begin(), panels.end(), "rate-app"), panels.end());
        EXPECT_EQ(panels.back(), "next-level");
    }
}

class RotateButtonsGeometryTest : public LayoutGeometryTest {};

TEST_P(RotateButtonsGeometryTest, StandOnThePlayAreaBesideOrUnderTheirPiece) {
    const Screen screen = GetParam();
    const Tour tour = Play(PELLMARK_ASSETS_DIR, screen.scene, screen.width, screen.height);
    const float w = static_cast<float>(tour.width);
    const float h = static_cast<float>(tour.height);
    // The frame's margin around a piece.
    const float margin = std::trunc(w / 480.0f * 3.0f);
    int seen = 0;
    int atEdges = 0;
    for (size_t i = 0; i < tour.states.size(); ++i) {
        const nlohmann::json& state = tour.states[i];
        SCOPED_TRACE("look " + std::to_string(i));
        const float cell = F(state["board"]["cell"]);
        const int n = state["board"]["size"];
        const nlohmann::json* selected = nullptr;
        for (const auto& p : state["pieces"]) {
            if (p["selected"].get<bool>()) {
                selected = &p;
            }
        }
        for (const auto& c : state["clickables"]) {
            const std::string name = c["name"];
            if (name != "rotate-right" && name != "rotate-left") {
                continue;
            }
            ASSERT_NE(selected, nullptr) << "rotate buttons without a selected piece";
            ++seen;
            const float x = F(c["x"]), y = F(c["y"]), bw = F(c["w"]), bh = F(c["h"]);
            EXPECT_TRUE(0 <= x && x + bw <= w && 0 <= y && y + bh <= h)
                << name << " at " << c.dump() << " leaves the " << w << "x" << h << " play area";
            const float fx = F((*selected)["x"]) - margin;
            const float fy = F((*selected)["y"]) - margin;
            const float side = cell + 2 * margin;
            const bool beside = (name == "rotate-right" ? Near(x + bw, fx) : Near(x, fx + side)) &&
                                Near(y, std::max(fy, 0.0f));
            const bool under = Near(y, fy + side) && x < fx + side && fx < x + bw;
            EXPECT_TRUE(beside || under)
                << name << " at " << c.dump() << ", its piece at " << (*selected).dump();
            const auto& at = (*selected)["cell"];
            atEdges += !at.is_null() && (at[0] == 0 || at[0] == n - 1);
        }
    }
    EXPECT_GT(seen, 0) << "no piece was selected";
    EXPECT_GT(atEdges, 0) << "no piece in an outer column was selected";
}

// The four shapes the layout was made on, today's tall phones, 3:4 tablets and screens held
// sideways.
const std::pair<int, int> kSizes[] = {
    {480, 800},  {720, 1280}, {1080, 1920}, {1440, 2560}, {1080, 2340}, {1080, 2400}, {1440, 3200},
    {720, 1600}, {768, 1024}, {600, 800},   {1536, 2048}, {1920, 1080}, {2340, 1080}, {1024, 768}};

std::vector<Screen> On(std::initializer_list<const char*> scenes) {
    std::vector<Screen> screens;
    for (const auto& [width, height] : kSizes) {
        for (const char* scene : scenes) {
            screens.push_back({width, height, scene});
        }
    }
    return screens;
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutGeometryTest,
                         ::testing::ValuesIn(On({"MenuScene", "GameScene", "LevelEnd"})), NameOf);
INSTANTIATE_TEST_SUITE_P(Screens, RotateButtonsGeometryTest, ::testing::ValuesIn(On({"GameScene"})),
                         NameOf);

}  // namespace
}  // namespace pellmark::sdl::test
