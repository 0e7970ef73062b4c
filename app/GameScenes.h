// GameScenes: the game's two scenes, the menu and the game scene, as a run of any back-end
// receives them, and the level the command line asks the game scene to play.
#pragma once

#include "platform/GameContent.h"

namespace pellmark::app {

class GameScenes final : public GameContent {
public:
    // The singletons and every class-level field, fresh and bound until the session ends.
    std::unique_ptr<SessionState> BindSession(Platform& platform) const override;
    void RegisterScenes(Engine& engine) const override;
    // `--level N` plays level N as if it had been chosen in the menu.
    void BeforeStart(const LaunchOptions& options) const override;
    // The game scene's background, plain enough to stand around either scene's play area.
    std::string BackdropPicture() const override;
};

}  // namespace pellmark::app
