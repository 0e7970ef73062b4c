// ShippedTour: a session of the shipped game, driven through the engine's input as a finger would.
#include "platform/sdl/ShippedTour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <sstream>

#include "app/GameScenes.h"
#include "platform/sdl/GameSession.h"
#include "platform/sdl/SdlTestSupport.h"
#include "support/TempDir.h"

namespace pellmark::sdl::test {

// Runs a scripted session of the game inside the test process and records what it drew. Play
// starts a headless session with a fixed seed, then feeds pointer and back-key input to the engine
// and steps its frames by hand. Its helpers build on each other: one records the last frame, one
// runs frames and then records, and the gestures find their targets in the engine's JSON state.
// The draw list of each recorded frame becomes text through Geometry and rotated bounds through
// Covered. Everything kept is copied into the returned Tour, since the session and its data
// directory are gone by then.
void PrintTo(const TourScreen& screen, std::ostream* out) {
    *out << screen.scene << " at " << screen.width << "x" << screen.height;
}

// GoogleTest accepts only letters, digits and underscores here and needs each name to be unique,
// so two cases with the same scene and size would clash.
std::string NameOf(const ::testing::TestParamInfo<TourScreen>& info) {
    return std::string(info.param.scene) + "_" + std::to_string(info.param.width) + "x" +
           std::to_string(info.param.height);
}
namespace {

// The bounds of the drawn rectangle turned clockwise about its pivot.
Rect Covered(const TextureDraw& t) {
    const float a = t.rotation * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(a);
    const float s = std::sin(a);
    // The bounds start inside out, so the first corner replaces all four.
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    for (const Vector2 corner :
         {Vector2{t.rect.x, t.rect.y}, Vector2{t.rect.x + t.rect.width, t.rect.y},
          Vector2{t.rect.x, t.rect.y + t.rect.height},
          Vector2{t.rect.x + t.rect.width, t.rect.y + t.rect.height}}) {
        // With y pointing down, this rotation is clockwise for a positive angle. A 100x50
        // rectangle at 0,0 turned 90 degrees about 50,25 has its top left corner moved to 75,-25
        // and its bottom right one to 25,75, so it covers 50x100 from 25,-25.
        const Vector2 d = corner - t.pivot;
        const float x = t.pivot.x + d.x * c - d.y * s;
        const float y = t.pivot.y + d.x * s + d.y * c;
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
    }
    return {left, top, right - left, bottom - top};
}

}  // namespace

// Commands other than textures and labels are left out, and so is every property not printed, so
// frames that differ only in those give equal text. Numbers have the stream's default six
// significant digits: 1234.567 is written as 1234.57.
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
    // Each call has its own data directory, so no progress carries over from one tour to the next.
    pellmark::test::TempDir data;
    LinesLog log;
    LaunchOptions options;
    options.headless = true;
    options.dataDir = data.Str();
    options.screenWidth = width;
    options.screenHeight = height;
    options.seed = 7;
    // "LevelEnd" names a script, not a scene: it runs in GameScene with a different level.
    const bool levelEnd = scene == "LevelEnd";
    options.scene = levelEnd ? "GameScene" : scene;
    // The sixth level is the first after which the rating request comes.
    options.level = levelEnd ? 5 : 19;
    Tour tour;
    {
        // Declared before the session, so it is destroyed after it.
        const app::GameScenes scenes;
        GameSession session(options, assetsRoot, log, scenes);
        session.Start();
        Engine& engine = session.GetEngine();
        tour.width = engine.Width();
        tour.height = engine.Height();
        // Records the last frame without running a new one. Each call adds one entry to every
        // list, so the same index means the same moment in all of them.
        auto look = [&] {
            tour.frames.push_back(Geometry(engine.LastFrame()));
            tour.states.push_back(engine.State());
            tour.clickables.push_back(tour.states.back()["clickables"]);
            tour.hitBoxes.push_back(tour.clickables.back().dump());
            // Added even when the frame draws no picture, which keeps the indexes in step.
            auto& pictures = tour.pictures.emplace_back();
            for (const auto& command : engine.LastFrame().commands) {
                if (const auto* t = std::get_if<TextureDraw>(&command)) {
                    const auto* texture = dynamic_cast<const SdlTexture*>(t->texture);
                    // Counts draws, not distinct textures: one seen in two recorded frames adds
                    // two. Textures that are not an SdlTexture add nothing.
                    tour.densePictures += texture && texture->Surface()->w > texture->Width();
                    pictures.push_back({t->texture->Path(), static_cast<float>(t->texture->Width()),
                                        static_cast<float>(t->texture->Height()), t->rect,
                                        t->backdrop, Covered(*t)});
                }
            }
        };
        // Each frame lasts 0.1 s, so frames(10) is one second of game time. Only the last frame is
        // recorded.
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
                // Only the horizontal middle is tested against the screen: on a width of 1080, a
                // button at x 1000 and 200 wide has its middle at 1100 and is passed over.
                const auto x = c["x"].get<float>() + c["w"].get<float>() / 2;
                if (c["name"].get<std::string>().starts_with(prefix) && 0 < x &&
                    x < static_cast<float>(engine.Width())) {
                    return Vector2{x, c["y"].get<float>() + c["h"].get<float>() / 2};
                }
            }
            // The failure does not stop the tour; the gesture that asked is skipped and records no
            // frames.
            ADD_FAILURE() << "no clickable \"" << prefix << "\" in " << state["clickables"].dump();
            return std::nullopt;
        };
        auto tap = [&](const std::string& name) {
            if (const auto at = find(name)) {
                engine.Input().MovePointer(*at);
                engine.Input().Press();
                // The game needs a frame with the pointer down before the release, or it would not
                // see the two as separate states.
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
                // Recorded with the finger still down, so the tour includes the piece in mid-drag;
                // the release frame and the settled state follow.
                look();
                engine.Input().Release();
                frames(1);
                frames(10);
            }
        };
        auto back = [&] {
            // The key is held for exactly one frame, so this counts as a single press.
            engine.Input().SetBackKeyHeld(true);
            engine.RunFrame(0.016f);
            engine.Input().SetBackKeyHeld(false);
            frames(10);
        };
        // A press at `from`, up 60 pixels (so that the tray lets a piece go), over to `to` in
        // a few steps, and the release there.
        auto drag = [&](Vector2 from, Vector2 to) {
            engine.Input().MovePointer(from);
            engine.Input().Press();
            engine.RunFrame(0.016f);
            Vector2 at{from.x, from.y - 60.0f};
            engine.Input().MovePointer(at);
            engine.RunFrame(0.016f);
            // Quarter steps from the lifted point: going from 100,1440 to 500,440, the first stop
            // is 200,1190 and the fourth is the target itself.
            for (int i = 1; i <= 4; ++i) {
                engine.Input().MovePointer(at + (to - at) * (static_cast<float>(i) / 4.0f));
                engine.RunFrame(0.016f);
            }
            engine.Input().Release();
            // Nearly a second for the piece to settle. Nothing is recorded here; a caller that
            // wants the result must look itself.
            for (int i = 0; i < 60; ++i) {
                engine.RunFrame(0.016f);
            }
        };
        // Every piece dragged to its cell: from the board, or from the tray where one lies
        // wholly on the screen right of the solution picture, else the tray is swiped on.
        auto solve = [&] {
            // Each step makes one drag or one tray swipe and then reads the state afresh, since
            // either moves pieces. Pieces are only moved, never turned, so a level that also needs
            // turning would use up the steps and fail.
            for (int step = 0; step < 400; ++step) {
                const auto state = engine.State();
                if (state["resolved"].get<bool>()) {
                    return;
                }
                const float cell = state["board"]["cell"].get<float>();
                const Vector2 board{state["board"]["x"].get<float>(),
                                    state["board"]["y"].get<float>()};
                // Stays 0 when there is no preview, which opens the whole width to tray pieces.
                float leftEdge = 0.0f;
                for (const auto& c : state["clickables"]) {
                    if (c["name"] == "preview") {
                        leftEdge = c["x"].get<float>() + c["w"].get<float>();
                    }
                }
                // Points into this step's state, so it must not be kept beyond the step.
                const nlohmann::json* chosen = nullptr;
                for (const auto& p : state["pieces"]) {
                    const bool home = p["cell"] == p["correct"];
                    const float x = p["x"].get<float>();
                    // A null cell means the piece is not on the board. With a cell of 100, a
                    // preview ending at 300 and a width of 1080, such a piece qualifies from x 300
                    // to 980.
                    const bool reachable =
                        !p["cell"].is_null() ||
                        (leftEdge <= x && x + cell <= static_cast<float>(engine.Width()));
                    if (!home && reachable) {
                        chosen = &p;
                        break;
                    }
                }
                if (chosen == nullptr) {
                    const float y = state["tray"]["y"].get<float>() + 0.5f * cell;
                    // Swipes left from 10 px inside the right edge by 150 px in five moves, for
                    // example from 1070 to 920.
                    const float right = static_cast<float>(engine.Width()) - 10.0f;
                    engine.Input().MovePointer({right, y});
                    engine.Input().Press();
                    engine.RunFrame(0.016f);
                    for (int i = 1; i <= 5; ++i) {
                        engine.Input().MovePointer({right - 30.0f * static_cast<float>(i), y});
                        engine.RunFrame(0.016f);
                    }
                    engine.Input().Release();
                    // 2.4 s for the tray to come to rest, so that the next step reads positions
                    // that still hold when it presses.
                    for (int i = 0; i < 150; ++i) {
                        engine.RunFrame(0.016f);
                    }
                    continue;
                }
                const Vector2 from{(*chosen)["x"].get<float>() + cell / 2,
                                   (*chosen)["y"].get<float>() + cell / 2};
                // "correct" is column, then row, and the half aims at the cell's middle: with the
                // board at 40,300 and a cell of 100, column 2 and row 1 give 290,450.
                const Vector2 to =
                    board + Vector2{((*chosen)["correct"][0].get<float>() + 0.5f) * cell,
                                    ((*chosen)["correct"][1].get<float>() + 0.5f) * cell};
                drag(from, to);
            }
            ADD_FAILURE() << "the level was not solved: " << engine.State()["pieces"].dump();
        };
        frames(1);
        if (levelEnd) {
            frames(10);
            solve();
            frames(20);  // the rating request, fading in
            tap("later");
            frames(20);  // the next-level panel
        } else if (scene == "MenuScene") {
            frames(40);  // past the splash
            tap("play");
            // Leaves what the tap opened, so that the next button is looked for from the menu
            // again.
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
            // A piece taken to each corner of the board and tapped there: its rotate buttons
            // at the board's, and the screen's, edges.
            const auto state = engine.State();
            const int n = state["board"]["size"].get<int>();
            const float cell = state["board"]["cell"].get<float>();
            const Vector2 board{state["board"]["x"].get<float>(), state["board"]["y"].get<float>()};
            for (const auto& [col, row] : {std::pair{0, 0}, std::pair{n - 1, 0},
                                           std::pair{0, n - 1}, std::pair{n - 1, n - 1}}) {
                // The piece on the board, or else the first tray piece wholly on the screen.
                std::optional<Vector2> at;
                // Read again for each corner, because the previous drag moved a piece.
                const auto now = engine.State();
                for (const auto& p : now["pieces"]) {
                    const Vector2 middle{p["x"].get<float>() + cell / 2,
                                         p["y"].get<float>() + cell / 2};
                    const bool onScreen =
                        p["x"].get<float>() >= 0.0f &&
                        p["x"].get<float>() + cell <= static_cast<float>(engine.Width());
                    // A piece on the board wins even over a tray piece listed earlier, so a piece
                    // once placed is the one carried from corner to corner.
                    if (!p["cell"].is_null()) {
                        at = middle;
                        break;
                    }
                    if (!at && onScreen) {
                        at = middle;
                    }
                }
                if (!at) {
                    // With no piece in reach the corner is skipped without a failure, and the tour
                    // has fewer frames.
                    continue;
                }
                const Vector2 corner = board + Vector2{(static_cast<float>(col) + 0.5f) * cell,
                                                       (static_cast<float>(row) + 0.5f) * cell};
                drag(*at, corner);
                // Records the piece as dropped, before the tap changes what is shown.
                look();
                engine.Input().MovePointer(corner);
                engine.Input().Press();
                engine.RunFrame(0.016f);
                engine.Input().Release();
                frames(10);
            }
        }
        // Must be read while the session is alive, as the engine goes with it at the end of this
        // block.
        tour.set = engine.State()["pictures"];
    }
    return tour;
}

}  // namespace pellmark::sdl::test
