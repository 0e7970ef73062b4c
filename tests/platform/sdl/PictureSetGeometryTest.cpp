// PictureSetGeometryTest: the shipped game draws every window and a level at the same places and
// sizes whichever picture set its pixels come from, on a 1080 × 1920 screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "app/GameScenes.h"
#include "foundation/ScreenSize.h"
#include "platform/sdl/GameSession.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlTestSupport.h"
#include "session/ProcessState.h"
#include "support/TempDir.h"

namespace pellmark::sdl::test {
namespace {

namespace fs = std::filesystem;

// The class-level state of the game, which a session leaves behind, starts fresh for the next.
void ResetGameState() {
    ProcessState::Reset();
    ScreenSize::Reset();
}

// One line per drawn texture or label: what, where, how large, how turned.
std::string Geometry(const DrawList& list) {
    std::ostringstream out;
    for (const auto& command : list.commands) {
        if (const auto* t = std::get_if<TextureDraw>(&command)) {
            out << "texture " << t->texture->Path() << " " << t->rect.x << "," << t->rect.y << " "
                << t->rect.width << "x" << t->rect.height << " turned " << t->rotation << " about "
                << t->pivot.x << "," << t->pivot.y << "\n";
        } else if (const auto* l = std::get_if<LabelDraw>(&command)) {
            out << "label " << l->text << " " << l->rect.x << "," << l->rect.y << " "
                << l->rect.width << "x" << l->rect.height << "\n";
        }
    }
    return out.str();
}

struct Tour {
    std::vector<std::string> frames;    // the geometry of each frame looked at, in order
    std::vector<std::string> hitBoxes;  // the clickables of the state after each of them
    int densePictures = 0;              // drawn textures whose pixels outnumber their 1× size
    nlohmann::json pictures;            // the state's account of the set in use
};

// Plays the shipped game from the splash through the main menu, the levels window and the other
// games window, then a level with turned pieces: a few frames of each, with a piece lifted.
Tour Play(const std::string& assetsRoot, const std::string& scene) {
    ResetGameState();
    pellmark::test::TempDir data;
    LinesLog log;
    LaunchOptions options;
    options.headless = true;
    options.dataDir = data.Str();
    options.screenWidth = 1080;
    options.screenHeight = 1920;
    options.seed = 7;
    options.scene = scene;
    options.level = 19;
    Tour tour;
    {
        const app::GameScenes scenes;
        GameSession session(options, assetsRoot, log, scenes);
        session.Start();
        Engine& engine = session.GetEngine();
        auto look = [&] {
            tour.frames.push_back(Geometry(engine.LastFrame()));
            tour.hitBoxes.push_back(engine.State()["clickables"].dump());
            for (const auto& command : engine.LastFrame().commands) {
                if (const auto* t = std::get_if<TextureDraw>(&command)) {
                    const auto* texture = dynamic_cast<const SdlTexture*>(t->texture);
                    tour.densePictures += texture && texture->Surface()->w > texture->Width();
                }
            }
        };
        auto frames = [&](int n) {
            for (int i = 0; i < n; ++i) {
                engine.RunFrame(0.1f);
            }
            look();
        };
        // The middle of the first clickable whose name starts with the prefix and which lies on
        // the screen.
        auto find = [&](const std::string& prefix) -> std::optional<Vector2> {
            const auto state = engine.State();
            for (const auto& c : state["clickables"]) {
                const auto x = c["x"].get<float>() + c["w"].get<float>() / 2;
                if (c["name"].get<std::string>().starts_with(prefix) && 0 < x && x < 1080) {
                    return Vector2{x, c["y"].get<float>() + c["h"].get<float>() / 2};
                }
            }
            ADD_FAILURE() << "no clickable \"" << prefix << "\" in " << state["clickables"].dump();
            return std::nullopt;
        };
        auto tap = [&](const std::string& name) {
            if (const auto at = find(name)) {
                engine.Input().MovePointer(*at);
                engine.Input().Press();
                engine.RunFrame(0.016f);
                engine.Input().Release();
                frames(10);
            }
        };
        // Presses, moves up in steps of 20 px and lets go.
        auto lift = [&](const std::string& name, float distance) {
            if (const auto at = find(name)) {
                engine.Input().MovePointer(*at);
                engine.Input().Press();
                engine.RunFrame(0.016f);
                for (float dy = 20; dy <= distance; dy += 20) {
                    engine.Input().MovePointer({at->x, at->y - dy});
                    engine.RunFrame(0.016f);
                }
                look();
                engine.Input().Release();
                frames(1);
                frames(10);
            }
        };
        auto back = [&] {
            engine.Input().SetBackKeyHeld(true);
            engine.RunFrame(0.016f);
            engine.Input().SetBackKeyHeld(false);
            frames(10);
        };
        frames(1);
        if (scene == "MenuScene") {
            frames(40);  // past the splash
            tap("play");
            back();
            tap("other-games");
            back();
        } else {
            // A piece lifted out of the tray onto the board and selected there, and one tapped
            // in the tray.
            frames(10);
            lift("piece-", 600);
            tap("piece-");
            tap("piece-");
        }
        tour.pictures = engine.State()["pictures"];
    }
    ResetGameState();
    return tour;
}

// The shipped assets without their denser sets: the 1× tree alone, linked, not copied.
class OneXOnly {
public:
    OneXOnly() {
        for (const auto& entry : fs::directory_iterator(PELLMARK_ASSETS_DIR)) {
            if (!entry.path().filename().string().starts_with("@")) {
                fs::create_directory_symlink(entry.path(), root.Path() / entry.path().filename());
            }
        }
    }
    pellmark::test::TempDir root;
};

class PictureSetGeometryTest : public ::testing::TestWithParam<const char*> {
protected:
    SdlLibraries libraries;
};

TEST_P(PictureSetGeometryTest, EveryFrameIsDrawnAndHitAtTheSamePlacesFromEitherSet) {
    ASSERT_TRUE(fs::exists(fs::path(PELLMARK_ASSETS_DIR) / "@2.25x/sizes.json"));
    OneXOnly oneX;
    const Tour plain = Play(oneX.root.Str(), GetParam());
    const Tour dense = Play(PELLMARK_ASSETS_DIR, GetParam());
    EXPECT_EQ(plain.pictures, nlohmann::json({{"density", 1.0}, {"folder", ""}}));
    EXPECT_EQ(dense.pictures, nlohmann::json({{"density", 2.25}, {"folder", "@2.25x"}}));
    EXPECT_EQ(plain.densePictures, 0);
    ASSERT_EQ(plain.frames.size(), dense.frames.size());
    for (size_t i = 0; i < plain.frames.size(); ++i) {
        EXPECT_EQ(plain.frames[i], dense.frames[i]) << "frame " << i << " looked at";
        EXPECT_EQ(plain.hitBoxes[i], dense.hitBoxes[i]) << "frame " << i << " looked at";
    }
    // Some of what was drawn came from the denser set: buttons and frames in the menu, pieces,
    // the solution picture and the interface in the level.
    EXPECT_GT(dense.densePictures, 0);
}

INSTANTIATE_TEST_SUITE_P(Scenes, PictureSetGeometryTest,
                         ::testing::Values("MenuScene", "GameScene"));

}  // namespace
}  // namespace pellmark::sdl::test
