// WebMainLoop: the game in a browser page: the canvas filling the page at the device's pixel
// ratio, one engine frame per animation frame, the page's back button, saves kept in the
// browser's database, the files fetched after the start and the `state` object for the page's
// scripts.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/GameContent.h"
#include "platform/LaunchOptions.h"
#include "platform/sdl/DrawListRasterizer.h"
#include "platform/sdl/GameSession.h"
#include "platform/sdl/MixerAudio.h"
#include "platform/sdl/SdlEventTranslator.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlPtr.h"
#include "platform/sdl/StreamLog.h"
#include "platform/web/LazyAssets.h"

namespace pellmark::web {

// SDL's video subsystem for the life of the page.
class SdlVideo {
public:
    // Throws std::runtime_error when SDL cannot start it.
    SdlVideo();
    ~SdlVideo() { SDL_Quit(); }
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
};

class WebMainLoop {
public:
    // The save directory, kept in the browser's database by the page's start-up script.
    static constexpr const char* kSaveDir = "/save";
    static constexpr const char* kAssetsDir = "/assets";

    // Opens the window over the page's canvas at its size in device pixels and builds the
    // game. Throws std::runtime_error when SDL cannot make the window or its renderer.
    // The loop keeps `content`, the game's scenes, for as long as the page lives.
    WebMainLoop(LaunchOptions options, std::unique_ptr<GameContent> content);

    // The canvas's size on the page times the device's pixel ratio.
    static std::pair<int, int> CanvasPixels();
    // The page's safe-area insets (a notch, rounded corners) in the canvas's pixels, rounded up.
    static SafeInsets SafeInsetPixels();

    sdl::GameSession& Session() { return *m_session; }

    // Starts the first scene and hands the loop to the browser, which owns it from then on:
    // it runs for as long as the page is open. Returns at once.
    static void Start(std::unique_ptr<WebMainLoop> loop);

    // What the page's script entry points call.
    const std::string& StateText();
    // The page is hidden (the player switched away or is leaving): the game keeps what the
    // player would lose, as on a desktop going to the background, and the saves are written to
    // the browser's database.
    void PageHidden();
    // The browser's back button: the game's back key, pressed and let go in the next frame. When
    // the game then asks to quit, the page is told to let the browser go back.
    void Back();

private:
    static void FrameCallback(void* loop);
    void Frame();
    // Follows rotation and resizes: the window is the canvas's size in device pixels.
    void FollowCanvasSize();

    LaunchOptions m_options;
    sdl::StreamLog m_log;
    SdlVideo m_video;
    sdl::SdlLibraries m_libraries;
    sdl::SdlPtr<SDL_Window> m_window;
    sdl::SdlPtr<SDL_Renderer> m_renderer;
    std::unique_ptr<GameContent> m_content;
    // Before the session: its engine holds it as a hook.
    LazyAssets m_assets;
    std::unique_ptr<sdl::GameSession> m_session;
    std::unique_ptr<sdl::DrawListRasterizer> m_rasterizer;
    std::unique_ptr<sdl::SdlEventTranslator> m_events;
    // The sound device when it is SDL_mixer's: its songs come after the start.
    sdl::MixerAudio* m_mixer = nullptr;
    double m_previousMs = 0.0;
    std::string m_stateText;
    bool m_backdropShown = false;
    bool m_quitReported = false;
};

}  // namespace pellmark::web
