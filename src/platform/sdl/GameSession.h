// GameSession: everything a run of the game is made of, windowed or headless: resources, sound,
// app services, random numbers, the offline ads and analytics, and the engine with the game's
// scenes.
#pragma once

#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/GameContent.h"
#include "platform/LaunchOptions.h"
#include "platform/PlayArea.h"
#include "platform/sdl/SdlAppServices.h"
#include "platform/sdl/SdlResources.h"
#include "platform/sdl/StandInAds.h"
#include "platform/sdl/StandInAnalytics.h"

namespace pellmark::sdl {

class GameSession {
public:
    // Throws std::runtime_error when the save directory cannot be had.
    // The content is the game's scenes; it must outlive the session. The save folder, when
    // given, is the one the run holds at the options' data directory (SdlAppServices).
    GameSession(const LaunchOptions& options, const std::string& assetsRoot, ILog& log,
                const GameContent& content, SaveFolder* saveFolder = nullptr);

    // Hands the launch options to the game, then starts the first scene.
    // Starts the first scene; with `withBackdrop`, the backdrop around the play area shows from
    // the first frame (a page that fetches its pictures later shows it once its file is there).
    void Start(bool withBackdrop = true);
    // Where the play area leaves part of the display, the file of the backdrop's picture in the
    // chosen set (its PNG or its JPEG, the PNG's name when neither is there yet), else empty;
    // and the backdrop drawn from the next frame on.
    std::string BackdropFile() const;
    void ShowBackdrop();

    Engine& GetEngine() { return m_engine; }
    SdlAppServices& App() { return m_app; }
    // The run's sound device (SDL_mixer's, or the silent recorder).
    IAudio& Audio() { return *m_audio; }
    // The pictures, sounds and texts of the run, with the picture set it draws from.
    const SdlResources& Resources() const { return m_resources; }
    ILog& Log() { return m_log; }
    // Where on the display (the window, the canvas: the launch options' screen size) the game
    // plays; the engine's screen is its size, and the picture set is chosen for its width.
    const PlayArea& Area() const { return m_area; }
    // The font of labels whose style names none: the assets' "SegoeWP", else DejaVu Sans;
    // empty when neither is there.
    const std::string& DefaultFontFile() const { return m_defaultFontFile; }

private:
    bool NeedsBackdrop() const;
    std::unique_ptr<IAudio> OpenAudio();
    std::string FindDefaultFontFile();

    LaunchOptions m_options;
    const GameContent& m_content;
    ILog& m_log;
    PlayArea m_area;
    FrameClock m_clock;
    SdlResources m_resources;
    std::unique_ptr<IAudio> m_audio;
    SdlAppServices m_app;
    RandomSource m_random;
    StandInAds m_ads;
    StandInAnalytics m_analytics;
    // The game's process-wide state: bound once the engine exists, dropped after it.
    std::unique_ptr<GameContent::SessionState> m_gameState;
    Engine m_engine;
    std::string m_defaultFontFile;
};

}  // namespace pellmark::sdl
