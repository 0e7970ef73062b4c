// ShippedTour: a session of the shipped game, driven through the engine's input as a finger would.
#include "platform/sdl/ShippedTour.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include "app/GameScenes.h"
#include "platform/sdl/GameSession.h"
#include "platform/sdl/SdlTestSupport.h"
#include "support/TempDir.h"

namespace pellmark::sdl::test {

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

Tour Play(const std::string& assetsRoot, const std::string& scene, int width, int height) {
    pellmark::test::TempDir data;
    LinesLog log;
    LaunchOptions options;
    options.headless = true;
    options.dataDir = data.Str();
    options.screenWidth = width;
    options.screenHeight = height;
    options.seed = 7;
    options.scene = scene;
    options.level = 19;
    Tour tour;
    {
        const app::GameScenes scenes;
        GameSession session(options, assetsRoot, log, scenes);
        session.Start();
        Engine& engine = session.GetEngine();
        tour.width = engine.Width();
        tour.height = engine.Height();
        auto look = [&] {
            tour.frames.push_back(Geometry(engine.LastFrame()));
            tour.clickables.push_back(engine.State()["clickables"]);
            tour.hitBoxes.push_back(tour.clickables.back().dump());
            auto& pictures = tour.pictures.emplace_back();
            for (const auto& command : engine.LastFrame().commands) {
                if (const auto* t = std::get_if<TextureDraw>(&command)) {
                    const auto* texture = dynamic_cast<const SdlTexture*>(t->texture);
                    tour.densePictures += texture && texture->Surface()->w > texture->Width();
                    pictures.push_back({t->texture->Path(), static_cast<float>(t->texture->Width()),
                                        static_cast<float>(t->texture->Height()), t->rect});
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
                if (c["name"].get<std::string>().starts_with(prefix) && 0 < x &&
                    x < static_cast<float>(engine.Width())) {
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
        tour.set = engine.State()["pictures"];
    }
    return tour;
}

}  // namespace pellmark::sdl::test
