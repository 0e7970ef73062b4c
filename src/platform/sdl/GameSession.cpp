// GameSession: wires the SDL services to the engine and lets the game register its scenes.
#include "platform/sdl/GameSession.h"

#include <nlohmann/json.hpp>

#include "platform/Files.h"
#include "platform/RecordingAudio.h"
#include "platform/sdl/MixerAudio.h"

namespace pellmark::sdl {
namespace {

// An absolute path outside the assets, so it helps only on systems that have the font installed
// there.
constexpr const char* kFallbackFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

}  // namespace

// Members are built in the order the header declares them, whatever the order of this list. m_area
// must come before m_resources, which takes its scale from the area's width (720 wide gives 720 /
// 480 = 1.5), and m_clock before m_audio, since OpenAudio may hand the clock to the recorder.
GameSession::GameSession(const LaunchOptions& options, const std::string& assetsRoot, ILog& log,
                         const GameContent& content, SaveFolder* saveFolder)
    : m_options(options),
      m_content(content),
      m_log(log),
      m_area(PlayArea::On(options.screenWidth, options.screenHeight, options.safeInsets)),
      m_resources(assetsRoot, log, static_cast<float>(m_area.width) / 480.0f),
      m_audio(OpenAudio()),
      m_app(options.appId, SdlAppServices::ResolveDataDir(options.dataDir), !options.headless, log,
            saveFolder),
      m_random(options.seed ? RandomSource::FromSeed(*options.seed) : RandomSource::FromClock()),
      m_ads(m_clock, m_resources, m_app, log, options.ads, content.HouseAd()),
      m_analytics(log, options.logFile.has_value()),
      m_engine(EngineServices{m_clock, m_resources, *m_audio, m_app, m_log, m_random, m_ads,
                              m_analytics},
               m_area.width, m_area.height),
      m_defaultFontFile(FindDefaultFontFile()) {
    // Filled here because binding needs the engine's platform; its declaration ahead of m_engine
    // is what makes it outlive the engine.
    m_gameState = m_content.BindSession(m_engine.GetPlatform());
    m_content.RegisterScenes(m_engine);
    // This callback and the next two capture `this`, so the session must stay at its address while
    // the engine can call them.
    m_engine.AddStateContributor(
        [this](nlohmann::json& state) { state["urls"] = m_app.TakeOpenedUrls(); });
    m_engine.AddStateContributor([this](nlohmann::json& state) {
        state["pictures"] = {{"density", m_resources.Pictures().Density()},
                             {"folder", m_resources.Pictures().Folder()}};
    });
    m_engine.AddStateContributor([this](nlohmann::json& state) {
        state["display"] = {
            {"width", m_options.screenWidth},
            {"height", m_options.screenHeight},
            {"area",
             {{"x", m_area.x}, {"y", m_area.y}, {"w", m_area.width}, {"h", m_area.height}}}};
    });
    m_ads.AttachTo(m_engine);
    m_analytics.AttachTo(m_engine);
}

// The one place where a run gets its sound. Headless runs stay silent and record what would
// have played; windowed runs open the sound device here, falling back to the same
// recorder with one log line when there is none.
std::unique_ptr<IAudio> GameSession::OpenAudio() {
    if (!m_options.headless) {
        try {
            // A failed constructor shuts down the SDL audio it had started before it throws, so
            // the recorder can take over with nothing left to undo.
            return std::make_unique<MixerAudio>(m_log);
        } catch (const std::runtime_error& e) {
            m_log.Write(std::string("playing without sound: ") + e.what());
        }
    }
    return std::make_unique<RecordingAudio>(m_clock);
}

std::string GameSession::FindDefaultFontFile() {
    // The cast gives null for a missing font as well as for one that is not an SdlFont; both go on
    // to the fallback.
    if (const auto* font = dynamic_cast<const SdlFont*>(m_resources.LoadFont("SegoeWP"))) {
        return font->FilePath();
    }
    if (files::Exists(kFallbackFontFile)) {
        return kFallbackFontFile;
    }
    m_log.Write("no font for labels: neither \"SegoeWP\" in the assets nor " +
                std::string(kFallbackFontFile));
    return "";
}

void GameSession::Start(bool withBackdrop) {
    m_content.BeforeStart(m_options);
    if (withBackdrop) {
        ShowBackdrop();
    }
    // Without a scene option the content must name at least one scene, because front() of an empty
    // list is undefined.
    m_engine.Start(m_options.scene.empty() ? m_content.SceneNames().front() : m_options.scene);
}

bool GameSession::NeedsBackdrop() const {
    return !m_content.BackdropPicture().empty() &&
           (m_area.width != m_options.screenWidth || m_area.height != m_options.screenHeight);
}

std::string GameSession::BackdropFile() const {
    if (!NeedsBackdrop()) {
        return "";
    }
    const std::string path = m_content.BackdropPicture();
    const std::string& folder = m_resources.Pictures().Folder();
    // A picture absent from the chosen set is looked for directly under the root: with root
    // "assets", folder "big" and path "sky", the stem is "assets/big/sky" or else "assets/sky".
    const bool dense = !folder.empty() && m_resources.Pictures().SizeAt1x(path).has_value();
    const std::string stem = m_resources.Root() + "/" + (dense ? folder + "/" : "") + path;
    // A picture without transparency is a JPEG.
    for (const char* extension : {".png", ".jpg"}) {
        if (files::Exists(stem + extension)) {
            return stem + extension;
        }
    }
    return stem + ".png";
}

void GameSession::ShowBackdrop() {
    if (!NeedsBackdrop()) {
        return;
    }
    // The rectangle is relative to the play area's corner, hence the negated offsets: an area at x
    // = 60 on a display 600 wide gives a backdrop from -60 to 540, which is the display's full
    // width.
    m_engine.SetBackdrop(
        m_resources.LoadTexture(m_content.BackdropPicture()),
        {static_cast<float>(-m_area.x), static_cast<float>(-m_area.y),
         static_cast<float>(m_options.screenWidth), static_cast<float>(m_options.screenHeight)});
}

}  // namespace pellmark::sdl
