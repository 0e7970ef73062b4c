// LazyAssets: the game's files that the page fetches after the start: a frame that would draw a
// picture whose file is not there yet, or a switch to a scene before the files that the page
// keeps for it are there, makes the loop wait while the page fetches them.
#pragma once

#include <set>
#include <string>

#include "platform/DrawList.h"
#include "platform/EngineHook.h"

namespace pellmark::sdl {
class SdlTexture;
}

namespace pellmark::web {

class LazyAssets : public EngineHook {
public:
    // True when every picture that `frame` draws is there; asks the page for the others, which
    // are then awaited.
    bool FrameReady(const DrawList& frame);
    // True while anything asked for has not come: the files of the last frame that was not
    // ready and the files a held scene switch waits for.
    bool Waiting();
    // How many files or file groups are awaited, for the `state` object.
    int AwaitedCount() const {
        return static_cast<int>(m_awaited.size()) + (m_heldScene.empty() ? 0 : 1);
    }

    // A switch to a scene waits until the page has the files it keeps for switches to it (such
    // as the board's pictures that a level draws as it opens). When it goes ahead, the page lets
    // the level pictures go from its memory.
    bool HoldSceneSwitch(const std::string& next) override;

    // Asks the page: true when the file is there, else the page fetches it.
    static bool FileThere(const std::string& file);
    // Asks the page: true when the file is there; nothing is fetched.
    static bool FileHere(const std::string& file);
    // The page fetches the file after what the game waits for, when the connection allows.
    static void FileSoon(const std::string& file);

private:
    // Asks the page: true when what a switch to `scene` waits for is there, else it is fetched.
    static bool SwitchReady(const std::string& scene);
    // Tells the page whether the game waits, so that it shows its progress bar.
    void Tell();

    // Pictures known to be there, since the last scene switch.
    std::set<const sdl::SdlTexture*> m_there;
    std::set<std::string> m_awaited;
    // The scene whose switch is held, or empty.
    std::string m_heldScene;
    bool m_toldWaiting = false;
};

}  // namespace pellmark::web
