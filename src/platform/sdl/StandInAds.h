// StandInAds: the ad service of desktop and headless runs, offline. Ads load after a short while
// of game time and answer with the notifications a phone's service sends; the full-screen ad is
// a house ad for the maker's other games that the player closes; banners take no room and draw
// nothing. Nothing goes to the network. Its mode plays the ways a real service lets a game down:
// slow loads, loads that always fail, or no service at all.
#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/Ads.h"
#include "platform/AppServices.h"
#include "platform/Engine.h"
#include "platform/LaunchOptions.h"

namespace pellmark::sdl {

class StandInAds : public IAds, public EngineHook {
public:
    // The labels drawn over a full-screen ad, in the game's font.
    static constexpr const char* kCloseLabel = "Close \u00d7";
    static constexpr const char* kAdLabel = "Ad";

    // How long a load takes, in seconds of the game's clock: in the modes Ok and Fail (which then
    // answers with the failure), and in the mode Slow.
    static constexpr double kLoadSeconds = 0.5;
    static constexpr double kSlowLoadSeconds = 5.0;
    // The reason a failed load gives.
    static constexpr const char* kFailureMessage =
        "No fill: the offline ads always fail (--ads fail)";

    // In the mode Off the ads the game creates are empty handles that never load or show.
    StandInAds(const FrameClock& clock, IResources& resources, IAppServices& app, ILog& log,
               AdsMode mode = AdsMode::Ok);

    // Runs beside the engine's scenes and adds "ads" to its state.
    void AttachTo(Engine& engine);

    void Initialize(const std::string& applicationId) override;
    std::unique_ptr<IBannerView> CreateBanner(const std::string& adUnitId, AdSize size,
                                              AdPosition position) override;
    std::unique_ptr<IInterstitialAd> CreateInterstitial(const std::string& adUnitId) override;

    // Delivers the notifications that are due.
    void BeginFrame() override;
    // While the house ad is up it takes every press: nothing under it can be touched.
    bool TakePress(Vector2 pos) override;
    void Release(Vector2 pos) override;
    // The back key closes the house ad, as a phone's does, and reaches nothing under it.
    bool TakeBackKey() override;
    void ReleaseBackKey() override;
    void DrawOver(IGui& gui) override;

    // "ads": the newest banner and full-screen ad, or null (always null in the mode Off); an ad
    // counts as shown only once it has loaded. While the house ad is up, its two buttons are the
    // only clickables.
    void DescribeState(nlohmann::json& state) const;

    // Where the house ad's parts lie on a screen of this size.
    struct HouseAdLayout {
        Rect card;
        Rect getNow;
        Rect close;
        Rect tag;
    };
    static HouseAdLayout LayOut(int screenWidth, int screenHeight);

private:
    class Banner;
    class Interstitial;
    class AbsentBanner;
    class AbsentInterstitial;

    struct AdState {
        bool fullScreen = false;
        AdListener listener;
        bool loaded = false;
        bool shown = false;
        // A full-screen ad that has been on the screen cannot be shown again.
        bool used = false;
        bool loading = false;
    };
    struct Pending {
        int adId;
        AdNotification notification;
        double due;
    };
    enum class Control { None, Close, GetNow };

    int Add(bool fullScreen);
    void Remove(int adId);
    void Load(int adId);
    void ShowFullScreen(int adId);
    void Queue(int adId, AdNotification notification, double delaySeconds);
    void Deliver(int adId, AdNotification notification);
    // Takes the house ad off the screen for good and says so to its listener.
    void CloseOnScreenAd();
    // The ad whose house ad is on the screen, or null.
    const AdState* OnScreen() const;
    const AdState* Newest(bool fullScreen) const;
    Control ControlAt(Vector2 pos) const;
    HouseAdLayout Layout() const;
    Rect ScreenRect() const;

    const FrameClock& m_clock;
    IResources& m_resources;
    IAppServices& m_app;
    ILog& m_log;
    AdsMode m_mode;
    const IScreen* m_screen = nullptr;
    std::map<int, AdState> m_ads;
    std::vector<Pending> m_pending;
    int m_nextId = 1;
    int m_onScreenId = 0;
    // The promotional picture of the house ad, 1 to 8, changing with every ad shown.
    int m_picture = 0;
    Control m_pressedOn = Control::None;
};

}  // namespace pellmark::sdl
