// PanelFixture: a running game scene on the fake platform with the level-end panels' pictures at
// their shipped sizes, the button click, a catalogue of ten levels, and helpers that build a board
// and a panel of the test's choosing in the controller's item list.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game/Game.h"
#include "items/Button.h"
#include "pieces/Board.h"
#include "support/FakePlatform.h"

namespace pellmark::test {

// Transparent black, where every part of a level-end panel starts.
inline constexpr Color kClear{0, 0, 0, 0};

// The level-end panels' pictures at the sizes the game ships them, and the level previews of a
// catalogue of `levels` levels.
void AddPanelPictures(FakeResources& resources, int levels);

// The middle of a button's drawn rectangle.
Vector2 Centre(const Button& button);

class PanelFixture : public ::testing::Test {
protected:
    explicit PanelFixture(int width = 480, int height = 800);

    // Starts the game scene at level `levelId` of world 0 under the installed identifier `appId`.
    void StartGame(int levelId = 0, const std::string& appId = "zelmo.moravel2");

    // A square board of `boardSize` cells a side, `cellSize` pixels each.
    Board* MakeBoard(int boardSize, int cellSize);

    // Makes a panel and runs LoadContent and then Init on it and on every part it made, as a
    // level build does.
    template <class Panel, class... Args>
    Panel* MakePanel(Args&&... args) {
        const size_t first = game->ItemsList().size();
        Panel* panel = game->Create<Panel>(std::forward<Args>(args)...);
        const std::vector<Item*> made(
            game->ItemsList().begin() + static_cast<std::ptrdiff_t>(first),
            game->ItemsList().end());
        for (Item* item : made) {
            item->LoadContent();
        }
        for (Item* item : made) {
            item->Init();
        }
        return panel;
    }

    struct ExpectedPart {
        EDrawPriority priority;
        std::optional<std::string> texture;
    };
    // The items listed from position `first` on: their draw priorities and pictures in list
    // order, every one hidden and transparent (a text in its style's colour).
    void ExpectHiddenTransparentParts(size_t first, const std::vector<ExpectedPart>& expected);

    // Records level `levelId` as resolved, as the level end does before a panel shows, so that
    // the progression rules know which level follows.
    void MarkResolved(int levelId);

    // Runs one frame of the scene; a frame of 0 ms moves no timer.
    void Frame(int ms = 0);
    // The scripted run's view of the scene.
    nlohmann::json State() const;

    FakePlatform fake;
    Game* game = nullptr;
};

}  // namespace pellmark::test
