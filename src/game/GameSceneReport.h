// GameSceneReport: the game scene's `state` object: the level, its board, pieces, tray, hint
// dialog and level-end panel, the sounds, and every pressable thing as a clickable. It reads the
// scene's host and level controller through their public getters.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "data/SceneReport.h"

namespace pellmark {

class Game;
class NextLevelPanel;
class RateAppPanel;

class GameSceneReport : public SceneReport {
public:
    using SceneReport::SceneReport;

protected:
    // "level" and "resolved" from the host on the same object, the level controller's part while
    // a level is built, then "sounds" and "song".
    void DescribeScene(nlohmann::json& state) const override;
};

// The level controller's view: "board", "pieces", "tray", "hint", the panels, and the clickables
// "hint", then while the level is in play "preview", "piece-<id>", "tray" and the selected
// piece's "rotate-right" and "rotate-left".
void DescribeLevel(const Game& game, nlohmann::json& state);
// "panel" (unless a panel drawn above has claimed it) and the buttons that take a press now.
void DescribeNextLevelPanel(const NextLevelPanel& panel, nlohmann::json& state);
// Claims "panel" until its fade-out starts, and lists the buttons that take a press now.
void DescribeRateAppPanel(const RateAppPanel& panel, nlohmann::json& state);

}  // namespace pellmark
