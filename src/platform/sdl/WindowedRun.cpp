// WindowedRun: every frame reads the window's events, runs the engine for the time that has
// passed, draws what the GUI pass recorded and presents it when it changed, then sleeps until the
// next frame is due. A frame that shows what the window shows already costs no drawing.
#include "platform/sdl/WindowedRun.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>

#include "platform/sdl/DrawListRasterizer.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/GameSession.h"
#include "platform/sdl/RedrawGate.h"
#include "platform/sdl/RenderPath.h"
#include "platform/sdl/SdlEventTranslator.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/StopSignals.h"

namespace pellmark::sdl {
namespace {

// A picture that no frame has shown for this long gives its texture back: the pictures of a scene
// that ended, of a closed window, of paintings scrolled away. Long enough that a picture which
// comes and goes (a blinking hint, a panel shown again) is not decoded anew each time.
constexpr Uint64 kKeepUnshownTexturesMs = 3000;

// SDL's video subsystem for the life of the run.
class SdlVideo {
public:
    SdlVideo() : m_started(SDL_Init(SDL_INIT_VIDEO) == 0) {}
    ~SdlVideo() { SDL_Quit(); }
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
    bool Started() const { return m_started; }

private:
    bool m_started;
};

int NoDisplay(const std::string& reason) {
    std::cerr
        << "pellmark: there is no display to open the game's window on (" << reason
        << ").\n"
           "Start it from a desktop session, or play it headless from a script, e.g.\n"
           "  printf 'frame 120\\nstate\\nshot menu.png\\n' | pellmark --headless --script -\n"
           "  pellmark --headless --scene GameScene --level 0 --script moves.txt\n"
           "(pellmark --help lists the options; the README describes the script "
           "commands.)\n";
    return 1;
}

// The render path of this machine, with the hints that make SDL take it.
RenderPath ChooseRenderPath() {
    SDL_RendererInfo first{};
    const std::string firstDriver =
        SDL_GetNumRenderDrivers() > 0 && SDL_GetRenderDriverInfo(0, &first) == 0 ? first.name : "";
    RenderPath path = RenderPath::Choose(SDL_GetHint(SDL_HINT_RENDER_DRIVER), firstDriver,
                                         RenderPath::MachineHasGpu());
    if (!path.driver.empty()) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, path.driver.c_str());
    }
    if (path.driver == "software") {
        // The window's own pixels, not a GL texture standing in for them.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    return path;
}

SdlPtr<SDL_Renderer> MakeRenderer(SDL_Window* window) {
    SdlPtr<SDL_Renderer> renderer(
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) {
        renderer.reset(SDL_CreateRenderer(window, -1, 0));
    }
    if (!renderer) {
        throw std::runtime_error(std::string("cannot make a renderer for the window: ") +
                                 SDL_GetError());
    }
    return renderer;
}

double SecondsBetween(Uint64 from, Uint64 to) {
    return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

int WindowedRun::Run() {
    // Stop signals are the run's own to act on, between frames; SDL would turn them into a
    // closed window.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    StopSignals signals;
    SdlVideo video;
    if (!video.Started()) {
        return NoDisplay(SDL_GetError());
    }
    // Without a display SDL quietly picks a driver that shows nothing.
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy") {
        return NoDisplay("SDL could only start its invisible \"" + driver + "\" video driver");
    }
    SdlLibraries libraries;
    const int width = m_options.screenWidth;
    const int height = m_options.screenHeight;
    const RenderPath path = ChooseRenderPath();
    SdlPtr<SDL_Window> window(SDL_CreateWindow("Pellmark", SDL_WINDOWPOS_CENTERED,
                                               SDL_WINDOWPOS_CENTERED, width, height,
                                               SDL_WINDOW_SHOWN | path.windowFlags));
    if (!window) {
        throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    }
    SdlPtr<SDL_Renderer> renderer = MakeRenderer(window.get());

    GameSession session(m_options, m_assetsRoot, m_log, m_content, m_saveFolder);
    Engine& engine = session.GetEngine();
    // The game's screen is its play area, which SDL centres in the window; positions stay in the
    // area's pixels even if the window manager resizes the window, and so do the mouse's.
    SDL_RenderSetLogicalSize(renderer.get(), engine.Width(), engine.Height());
    DrawListRasterizer rasterizer(renderer.get(), session.DefaultFontFile(), m_log);
    rasterizer.HoldStillLayers(SDL_GetWindowPixelFormat(window.get()));
    SdlEventTranslator events(engine.Input(), engine);
    // The window's frames do not wait for the storage. (A headless run writes at once, so that
    // what its script reads and what the log says come at the same points every time; a page
    // has no threads, and its saves reach the browser's database off the frame anyway.)
    session.App().StartBackgroundWrites();
    session.Start();

    RedrawGate redraw;
    FramePacer pacer;
    Uint64 previous = SDL_GetPerformanceCounter();
    while (!session.App().QuitRequested()) {
        events.BeginFrame();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            events.Handle(event);
            redraw.Handle(event);
            if (event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_RENDER_TARGETS_RESET) {
                rasterizer.DropTextures();
            }
        }
        if (events.QuitRequested() || signals.Received()) {
            break;
        }
        if (events.TakeSuspendRequest()) {
            engine.Suspend();
        }
        // How the writes of earlier frames went reaches the game before this frame runs.
        session.App().DeliverFinishedWrites();
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        // Every frame counts its whole length, a stall's too: the game scene takes a long one in
        // short steps.
        engine.RunFrame(static_cast<float>(SecondsBetween(previous, frameStart)));
        previous = frameStart;
        const bool presented = redraw.ShouldPresent(engine.LastFrame());
        if (presented) {
            rasterizer.Render(engine.LastFrame());
            SDL_RenderPresent(renderer.get());
        }
        rasterizer.ReleaseTexturesUnusedFor(kKeepUnshownTexturesMs);
        const double spent = SecondsBetween(frameStart, SDL_GetPerformanceCounter());
        FramePacer::Sleep(pacer.FrameDone(presented, spent), spent);
    }
    // The window is closing, the game quit or a stop signal came: keep the player's board.
    engine.Suspend();
    return signals.Received() ? signals.ExitStatus() : 0;
}

}  // namespace pellmark::sdl
