// WebMainLoop: the browser calls Frame once per animation frame; the page's script reaches the
// loop through the entry points at the end of this file, given the loop's address at start.
#include "platform/web/WebMainLoop.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/web/SaveSync.h"

namespace pellmark::web {
namespace {

// A frame that took longer (a tab in the background, a debugger) counts as this long.
constexpr double kMaxFrameSeconds = 0.25;
constexpr const char* kCanvas = "#canvas";

}  // namespace

SdlVideo::SdlVideo() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("cannot start SDL's video: ") + SDL_GetError());
    }
}

std::pair<int, int> WebMainLoop::CanvasPixels() {
    double cssWidth = 0.0;
    double cssHeight = 0.0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio();
    return {std::max(1, static_cast<int>(std::lround(cssWidth * ratio))),
            std::max(1, static_cast<int>(std::lround(cssHeight * ratio)))};
}

SafeInsets WebMainLoop::SafeInsetPixels() {
    const double ratio = emscripten_get_device_pixel_ratio();
    auto side = [ratio](int index) {
        const double css = EM_ASM_DOUBLE(
            {
                const insets = Module.pellmarkSafeInsets ? Module.pellmarkSafeInsets() : [];
                return insets[$0] || 0;
            },
            index);
        return std::max(0, static_cast<int>(std::ceil(css * ratio)));
    };
    return {side(0), side(1), side(2), side(3)};
}

WebMainLoop::WebMainLoop(LaunchOptions options, std::unique_ptr<GameContent> content)
    : m_options(std::move(options)), m_log(std::nullopt), m_content(std::move(content)) {
    // Touches reach the game as fingers only; SDL's mouse copies of them are not needed.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The window is the canvas at its size in device pixels; the page's style sheet stretches
    // it over the page, and SDL scales pointer positions from the page to the canvas.
    m_window.reset(SDL_CreateWindow("Pellmark", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                    m_options.screenWidth, m_options.screenHeight, 0));
    if (!m_window) {
        throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    }
    m_renderer.reset(SDL_CreateRenderer(m_window.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!m_renderer) {
        m_renderer.reset(SDL_CreateRenderer(m_window.get(), -1, 0));
    }
    if (!m_renderer) {
        throw std::runtime_error(std::string("cannot make a renderer for the canvas: ") +
                                 SDL_GetError());
    }
    m_session = std::make_unique<sdl::GameSession>(m_options, kAssetsDir, m_log, *m_content);
    // The session has chosen its picture set from the canvas's size, as the desktop chooses it
    // from the window's, once for the run: the page fetches that set's pictures and no other's.
    // It is told before the first scene loads a picture.
    EM_ASM({ Module.pellmarkAssets.useSet(UTF8ToString($0)); },
           m_session->Resources().Pictures().Folder().c_str());
    // The songs are fetched when one starts, not before the scene that plays it: the scene
    // starts at once and the song joins when its file has come.
    m_mixer = dynamic_cast<sdl::MixerAudio*>(&m_session->Audio());
    if (m_mixer != nullptr) {
        m_mixer->SetFileGate([](const std::string& file, sdl::MixerAudio::Want want) {
            switch (want) {
                case sdl::MixerAudio::Want::Check:
                    return LazyAssets::FileHere(file);
                case sdl::MixerAudio::Want::Now:
                    return LazyAssets::FileThere(file);
                case sdl::MixerAudio::Want::Soon:
                    break;
            }
            LazyAssets::FileSoon(file);
            return LazyAssets::FileHere(file);
        });
    }
    Engine& engine = m_session->GetEngine();
    // The game plays on the canvas's play area as it was at the start, which SDL fits into the
    // canvas at every size it takes later, and touches are read in that area's pixels.
    SDL_RenderSetLogicalSize(m_renderer.get(), engine.Width(), engine.Height());
    engine.AddHook(m_assets);
    engine.AddStateContributor(
        [this](nlohmann::json& state) { state["loading"] = m_assets.AwaitedCount(); });
    // Whatever the game wrote is in the page's memory only while the browser keeps no saves.
    engine.AddStateContributor([](nlohmann::json& state) {
        auto progress = state.find("progress");
        if (progress != state.end() && progress->is_object() && !SaveSync::Kept()) {
            (*progress)["unsaved"] = true;
        }
    });
    m_rasterizer = std::make_unique<sdl::DrawListRasterizer>(m_renderer.get(),
                                                             m_session->DefaultFontFile(), m_log);
    m_events = std::make_unique<sdl::SdlEventTranslator>(m_session->GetEngine().Input(),
                                                         m_session->GetEngine());
}

void WebMainLoop::Start(std::unique_ptr<WebMainLoop> loop) {
    // The backdrop around the play area comes in the set's start package with the splash's
    // pictures (at 1x in one of its own), which the page may still be fetching: it shows once
    // its file is there, and no frame waits for it.
    loop->m_session->Start(false);
    loop->m_previousMs = emscripten_get_now();
    // From here the browser owns the loop: it lives as long as the page.
    WebMainLoop* running = loop.release();
    EM_ASM({ Module.pellmarkStarted($0); }, running);
    emscripten_set_main_loop_arg(&WebMainLoop::FrameCallback, running, 0, 0);
}

void WebMainLoop::FrameCallback(void* loop) {
    static_cast<WebMainLoop*>(loop)->Frame();
}

void WebMainLoop::FollowCanvasSize() {
    const auto [width, height] = CanvasPixels();
    int shownWidth = 0;
    int shownHeight = 0;
    SDL_GetWindowSize(m_window.get(), &shownWidth, &shownHeight);
    if (width == shownWidth && height == shownHeight) {
        return;
    }
    // The screen metrics, the layout and the picture set stay those of the start; SDL draws the
    // play area as large as the turned or resized canvas holds it, in its middle.
    SDL_SetWindowSize(m_window.get(), width, height);
}

void WebMainLoop::Frame() {
    FollowCanvasSize();
    if (!m_backdropShown) {
        // Asked of the file system, not of the page, which would fetch the file at once; until
        // its package comes the file is missing or empty.
        const std::string file = m_session->BackdropFile();
        std::error_code error;
        const auto size = file.empty() ? 0 : std::filesystem::file_size(file, error);
        if (file.empty() || (!error && size > 0)) {
            m_session->ShowBackdrop();
            m_backdropShown = true;
        }
    }
    // While the page fetches files the game needs, the game stands still: no time passes for it,
    // the touches wait in the queue and the page shows its progress over the last picture.
    if (m_assets.Waiting()) {
        m_previousMs = emscripten_get_now();
        return;
    }
    if (m_mixer != nullptr) {
        m_mixer->StartArrivedMusic();
    }
    m_events->Pump();
    if (m_events->TakeSuspendRequest()) {
        m_session->GetEngine().Suspend();
    }
    const double now = emscripten_get_now();
    const double seconds = std::min((now - m_previousMs) / 1000.0, kMaxFrameSeconds);
    m_previousMs = now;
    Engine& engine = m_session->GetEngine();
    engine.RunFrame(static_cast<float>(std::max(seconds, 0.0)));
    if (m_assets.FrameReady(engine.LastFrame())) {
        m_rasterizer->Render(engine.LastFrame());
        SDL_RenderPresent(m_renderer.get());
    }
    if (m_session->App().QuitRequested() && !m_quitReported) {
        m_quitReported = true;
        m_log.Write("the game asked to quit; the page goes back");
        EM_ASM({ Module.pellmarkQuit(); });
    }
}

const std::string& WebMainLoop::StateText() {
    m_stateText = m_session->GetEngine().State().dump();
    return m_stateText;
}

void WebMainLoop::PageHidden() {
    m_session->GetEngine().Suspend();
    SaveSync::Request();
}

void WebMainLoop::Back() {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
        event.key.keysym.sym = SDLK_AC_BACK;
        SDL_PushEvent(&event);
    }
}

}  // namespace pellmark::web

// The page's script entry points; `loop` is the address handed to Module.pellmarkStarted.
extern "C" {

EMSCRIPTEN_KEEPALIVE const char* pellmark_state(void* loop) {
    return static_cast<pellmark::web::WebMainLoop*>(loop)->StateText().c_str();
}

EMSCRIPTEN_KEEPALIVE void pellmark_page_hidden(void* loop) {
    static_cast<pellmark::web::WebMainLoop*>(loop)->PageHidden();
}

EMSCRIPTEN_KEEPALIVE void pellmark_back(void* loop) {
    static_cast<pellmark::web::WebMainLoop*>(loop)->Back();
}
}
