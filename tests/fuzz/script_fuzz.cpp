// Fuzz target: the script runner reads any text line by line and ends with status 0, 1 or 2, never
// with an exception or a crash, against an engine running a scene with no game in it.
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>

#include "platform/Engine.h"
#include "platform/NullAppServices.h"
#include "platform/RecordingAudio.h"
#include "platform/ScriptRunner.h"

namespace {

using namespace pellmark;

// A script may ask for more frames than a fuzzer can wait for; the run stops after this many.
constexpr long long kFrameBudget = 5000;

class NoResources : public IResources {
public:
    const Texture* LoadTexture(const std::string&) override { return nullptr; }
    const Font* LoadFont(const std::string&) override { return nullptr; }
    const AudioClip* LoadAudioClip(const std::string&) override { return nullptr; }
    std::optional<std::string> LoadText(const std::string&) override { return std::nullopt; }
};

class NoLog : public ILog {
public:
    void Write(const std::string&) override {}
};

class NoAds : public IAds {
public:
    void Initialize(const std::string&) override {}
    std::unique_ptr<IBannerView> CreateBanner(const std::string&, AdSize, AdPosition) override {
        return nullptr;
    }
    std::unique_ptr<IInterstitialAd> CreateInterstitial(const std::string&) override {
        return nullptr;
    }
};

class NoAnalytics : public IAnalytics {
public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)>) override {}
    void LogEvent(const std::string&, const std::vector<AnalyticsParameter>&) override {}
};

// Draws a label where the pointer is, so that frames and shots carry what the input did.
class PointerLabel : public SceneComponent {
public:
    using SceneComponent::SceneComponent;
    void OnGUI() override {
        const Vector3 at = GetPlatform().input.MousePosition();
        GetPlatform().gui.Label({at.x, at.y, 10, 10},
                                GetPlatform().input.IsPointerHeld() ? "held" : "");
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FrameClock clock;
    NoResources resources;
    RecordingAudio audio{clock};
    NullAppServices app{"fuzz"};
    NoLog log;
    RandomSource random = RandomSource::FromSeed(1);
    NoAds ads;
    NoAnalytics analytics;
    Engine engine({clock, resources, audio, app, log, random, ads, analytics}, 480, 800);
    engine.RegisterScene("Fuzz", [](Scene& scene, Platform& platform) {
        scene.AddObject("Pointer").AddComponent<PointerLabel>(platform);
    });
    engine.Start("Fuzz");

    std::ostringstream out;
    std::ostringstream errors;
    ScriptRunner runner(engine, out, errors, [](const DrawList&, const std::string& file) {
        if (file.empty()) {
            __builtin_trap();
        }
    });
    runner.StopWhen([&engine] { return engine.FrameCount() >= kFrameBudget; });
    std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
    const int status = runner.Run(script);
    if (status != 0 && status != 1 && status != 2) {
        __builtin_trap();
    }
    return 0;
}
