// FrameBench: what a frame costs: the game scene's frame step and GUI pass on the last level
// (8×8, with rotation), the window's decision that such a frame shows nothing new, building that
// level with its progress write waited for or handed to the background, writing the progress
// file, recording a full 8×8 board's GUI pass, rasterising it for a screenshot at 1080×1920, and
// writing that screenshot as a PNG.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/GameScenes.h"
#include "data/XML_Manager.h"
#include "platform/DrawList.h"
#include "platform/sdl/GameSession.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "platform/sdl/RedrawGate.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlResources.h"

namespace pellmark::sdl {
namespace {

class NullLog : public ILog {
public:
    void Write(const std::string&) override {}
};

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr int kBoard = 8;

// The generated assets of the last level, loaded once for all benchmarks.
struct Scene {
    SdlLibraries libraries;
    NullLog log;
    SdlResources resources{PELLMARK_ASSETS_DIR, log};
    std::vector<const Texture*> pieces;
    const Texture* background = resources.LoadTexture("board/tlo");
    const Texture* tray = resources.LoadTexture("BlocksPanel/bgd");

    Scene() {
        for (int r = 1; r <= kBoard; ++r) {
            for (int c = 1; c <= kBoard; ++c) {
                pieces.push_back(resources.LoadTexture("Images/diff_1/lvl20/k" + std::to_string(r) +
                                                       std::to_string(c)));
            }
        }
    }

    // A GUI pass like the game's: background, tray, every piece (a quarter of them turned).
    void Record(RecordingGui& gui) const {
        gui.BeginPass();
        gui.DrawTexture({0, 0, kWidth, kHeight}, background);
        gui.DrawTexture({382, 1350, 698, 428}, tray);
        const float cell = kWidth / kBoard + 1;
        for (int i = 0; i < kBoard * kBoard; ++i) {
            const Rect rect{static_cast<float>(i % kBoard) * cell,
                            static_cast<float>(i / kBoard) * cell, cell, cell};
            const GuiTransform saved = gui.GetTransform();
            if (i % 4 == 0) {
                gui.RotateAroundPivot(90.0f * static_cast<float>(i % 3 + 1),
                                      {rect.x + cell / 2, rect.y + cell / 2});
            }
            gui.DrawTexture(rect, pieces[static_cast<size_t>(i)]);
            gui.SetTransform(saved);
        }
        gui.Label({0, 1800, kWidth, 100}, "Evening over the Hills");
    }
};

const Scene& TheScene() {
    static const Scene scene;
    return scene;
}

void BM_RecordFrame(benchmark::State& state) {
    const Scene& scene = TheScene();
    RecordingGui gui;
    for (auto _ : state) {
        scene.Record(gui);
        benchmark::DoNotOptimize(gui.Recorded().commands.data());
    }
}
BENCHMARK(BM_RecordFrame);

// The recorded frame and a screen-sized canvas to draw it on.
struct Screenshot {
    Screenshot() { TheScene().Record(gui); }
    RecordingGui gui;
    NullLog log;
    OffscreenCanvas canvas{kWidth, kHeight, "", log};
};

void BM_RasteriseFrame(benchmark::State& state) {
    Screenshot shot;
    for (auto _ : state) {
        shot.canvas.Render(shot.gui.Recorded());
    }
}
BENCHMARK(BM_RasteriseFrame)->Unit(benchmark::kMillisecond);

void BM_WriteScreenshot(benchmark::State& state) {
    Screenshot shot;
    shot.canvas.Render(shot.gui.Recorded());
    const std::string file =
        (std::filesystem::temp_directory_path() / "pellmark-bench.png").string();
    for (auto _ : state) {
        shot.canvas.SavePng(file);
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_WriteScreenshot)->Unit(benchmark::kMillisecond);

// A headless run of the shipped game on the last playable level, with its own save directory.
struct PlayedLevel {
    explicit PlayedLevel(int level) {
        options.headless = true;
        options.screenWidth = kWidth;
        options.screenHeight = kHeight;
        options.dataDir = dataDir.string();
        options.seed = 1;
        options.scene = "GameScene";
        options.level = level;
        std::filesystem::create_directories(dataDir);
    }
    ~PlayedLevel() { std::filesystem::remove_all(dataDir); }

    std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "pellmark-bench-data";
    LaunchOptions options;
    SdlLibraries libraries;
    NullLog log;
    app::GameScenes scenes;
};

constexpr int kLastPlayableLevel = 17;  // 8×8 with rotation; the two after it stay locked

// The game started headless on the last playable level.
struct StartedLevel {
    StartedLevel() { session.Start(); }
    Engine& GetEngine() { return session.GetEngine(); }

    PlayedLevel played{kLastPlayableLevel};
    GameSession session{played.options, PELLMARK_ASSETS_DIR, played.log, played.scenes};
};

// One frame of play: every item's frame step (pieces, tray, panels), the back-key check, and
// the GUI pass recorded.
void BM_GameSceneFrame(benchmark::State& state) {
    StartedLevel level;
    Engine& engine = level.GetEngine();
    engine.RunFrame(0.016f);
    for (auto _ : state) {
        engine.RunFrame(0.016f);
    }
}
BENCHMARK(BM_GameSceneFrame)->Unit(benchmark::kMicrosecond);

// The frame that starts a level: building it from the catalogue (board, 64 pieces with their
// pictures, tray, panels) and the progress write of the song it starts. background:0 waits for
// that write, as a headless run does; background:1 hands it to the background writer and takes
// the outcomes of earlier writes, as the window's frame loop does.
void BM_BuildLevel(benchmark::State& state) {
    StartedLevel level;
    SdlAppServices& app = level.session.App();
    if (state.range(0) != 0) {
        app.StartBackgroundWrites();
    }
    Engine& engine = level.GetEngine();
    for (auto _ : state) {
        app.DeliverFinishedWrites();
        engine.LoadScene("GameScene");
        engine.RunFrame(0.016f);
    }
    app.FinishWrites();
}
BENCHMARK(BM_BuildLevel)->ArgName("background")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What a still frame costs the window on top of the frame step: comparing the 8×8 level's draw
// list with the one presented last.
void BM_StillFrameDecision(benchmark::State& state) {
    StartedLevel level;
    Engine& engine = level.GetEngine();
    engine.RunFrame(0.016f);
    RedrawGate gate;
    gate.ShouldPresent(engine.LastFrame());
    for (auto _ : state) {
        benchmark::DoNotOptimize(gate.ShouldPresent(engine.LastFrame()));
    }
}
BENCHMARK(BM_StillFrameDecision)->Unit(benchmark::kMicrosecond);

// Replacing the progress file, crash-safe, as a level start or a solved level does.
void BM_WriteProgress(benchmark::State& state) {
    StartedLevel level;
    XML_Manager& xml = XML_Manager::Instance();
    const SaveData progress = xml.LoadSavedData();
    for (auto _ : state) {
        xml.SaveData(progress);
    }
}
BENCHMARK(BM_WriteProgress)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pellmark::sdl

BENCHMARK_MAIN();
