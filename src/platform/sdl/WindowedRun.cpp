// WindowedRun: every frame reads the window's events, runs the engine for the time that has
// passed, draws what the GUI pass recorded and presents it.
#include "platform/sdl/WindowedRun.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>

#include "platform/sdl/DrawListRasterizer.h"
#include "platform/sdl/GameSession.h"
#include "platform/sdl/SdlEventTranslator.h"
#include "platform/sdl/SdlLibraries.h"

namespace pellmark::sdl {
namespace {

// A frame that took longer (a stall, a debugger) counts as this long.
constexpr double kMaxFrameSeconds = 0.25;
// Without vsync frames are held to about 60 a second; with it, a floor guards against drivers
// that stop waiting (a minimised window) so that a still picture never spins a CPU core.
constexpr double kCappedFrameSeconds = 1.0 / 60.0;
constexpr double kVsyncFloorSeconds = 1.0 / 240.0;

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
    SdlPtr<SDL_Window> window(SDL_CreateWindow("Pellmark", SDL_WINDOWPOS_CENTERED,
                                               SDL_WINDOWPOS_CENTERED, width, height,
                                               SDL_WINDOW_SHOWN));
    if (!window) {
        throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    }
    SdlPtr<SDL_Renderer> renderer = MakeRenderer(window.get());
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    // Positions stay in screen pixels even if the window manager resizes the window.
    SDL_RenderSetLogicalSize(renderer.get(), width, height);

    GameSession session(m_options, m_assetsRoot, m_log, m_content);
    Engine& engine = session.GetEngine();
    DrawListRasterizer rasterizer(renderer.get(), session.DefaultFontFile(), m_log);
    SdlEventTranslator events(engine.Input(), engine);
    session.Start();

    const double minFrameSeconds = vsync ? kVsyncFloorSeconds : kCappedFrameSeconds;
    Uint64 previous = SDL_GetPerformanceCounter();
    while (!session.App().QuitRequested()) {
        events.Pump();
        if (events.QuitRequested()) {
            break;
        }
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        engine.RunFrame(
            static_cast<float>(std::min(SecondsBetween(previous, frameStart), kMaxFrameSeconds)));
        previous = frameStart;
        rasterizer.Render(engine.LastFrame());
        SDL_RenderPresent(renderer.get());
        const double spent = SecondsBetween(frameStart, SDL_GetPerformanceCounter());
        if (spent < minFrameSeconds) {
            SDL_Delay(static_cast<Uint32>((minFrameSeconds - spent) * 1000.0));
        }
    }
    return 0;
}

}  // namespace pellmark::sdl
