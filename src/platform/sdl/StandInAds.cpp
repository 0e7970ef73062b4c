// StandInAds: ads as entries of one table, handed to the game as small handle objects; the
// notifications wait in a queue for the start of a frame.
#include "platform/sdl/StandInAds.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/AppSettings.h"
#include "platform/StateReport.h"

namespace pellmark::sdl {
namespace {

// The service keeps an entry per ad, and the handles reach it by id. Load and show calls change
// the entry and queue a notification with a due time, which BeginFrame later passes to Deliver,
// while a press, a release or the back key reaches the listener at once. m_onScreenId links the
// parts: input, drawing and the state report act on the full-screen ad it names, and 0 means none.
constexpr int kPictureCount = 8;

// The left and top edges count as inside, the right and bottom ones do not, so a rectangle of zero
// size contains no point.
bool Contains(const Rect& r, Vector2 p) {
    return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height;
}

}  // namespace

// The game's handle of one banner; destroying it takes the banner away.
class StandInAds::Banner : public IBannerView {
public:
    // The handle keeps a reference and its destructor calls the service, so the service must
    // outlive every handle it gave out.
    Banner(StandInAds& service, int id, float height)
        : m_service(service), m_id(id), m_height(height) {}
    ~Banner() override { m_service.Remove(m_id); }
    void SetListener(AdListener listener) override {
        m_service.m_ads.at(m_id).listener = std::move(listener);
    }
    void LoadAd(const AdRequest& /*request*/) override { m_service.Load(m_id); }
    // Sets the flag even before the ad has loaded, and no notification follows; DescribeState
    // combines it with `loaded`.
    void Show() override { m_service.m_ads.at(m_id).shown = true; }
    void Hide() override { m_service.m_ads.at(m_id).shown = false; }
    float GetHeightInPixels() const override { return m_height; }

private:
    StandInAds& m_service;
    int m_id;
    float m_height;
};

// Unlike a banner's, this Show can be refused: ShowFullScreen checks the entry first.
class StandInAds::Interstitial : public IInterstitialAd {
public:
    Interstitial(StandInAds& service, int id) : m_service(service), m_id(id) {}
    ~Interstitial() override { m_service.Remove(m_id); }
    void SetListener(AdListener listener) override {
        m_service.m_ads.at(m_id).listener = std::move(listener);
    }
    void LoadAd(const AdRequest& /*request*/) override { m_service.Load(m_id); }
    // Turns true only when Deliver handles the Loaded notification, not when the load time has
    // merely passed, and false again once the ad is closed.
    bool IsLoaded() const override { return m_service.m_ads.at(m_id).loaded; }
    void Show() override { m_service.ShowFullScreen(m_id); }

private:
    StandInAds& m_service;
    int m_id;
};

// With no ad service the game's calls go nowhere: nothing loads, nothing shows, nothing answers.
class StandInAds::AbsentBanner : public IBannerView {
public:
    void SetListener(AdListener /*listener*/) override {}
    void LoadAd(const AdRequest& /*request*/) override {}
    void Show() override {}
    void Hide() override {}
    float GetHeightInPixels() const override { return 0.0f; }
};

class StandInAds::AbsentInterstitial : public IInterstitialAd {
public:
    void SetListener(AdListener /*listener*/) override {}
    void LoadAd(const AdRequest& /*request*/) override {}
    bool IsLoaded() const override { return false; }
    void Show() override {}
};

StandInAds::StandInAds(const FrameClock& clock, IResources& resources, IAppServices& app, ILog& log,
                       AdsMode mode)
    : m_clock(clock), m_resources(resources), m_app(app), m_log(log), m_mode(mode) {}

// The engine is kept by pointer and the contributor captures `this`, so the service and the engine
// must both stay alive while either still uses the other.
void StandInAds::AttachTo(Engine& engine) {
    m_screen = &engine;
    engine.AddHook(*this);
    engine.AddStateContributor([this](nlohmann::json& state) { DescribeState(state); });
}

void StandInAds::Initialize(const std::string& /*applicationId*/) {}

// Only the width of the size counts. A width of 480 gives 75; a width of 240 gives 37.5, rounded
// to 38 and then raised to 50.
std::unique_ptr<IBannerView> StandInAds::CreateBanner(const std::string& /*adUnitId*/, AdSize size,
                                                      AdPosition /*position*/) {
    if (m_mode == AdsMode::Off) {
        return std::make_unique<AbsentBanner>();
    }
    // An anchored adaptive banner is about a sixth as high as it is wide, and never under 50.
    const float height = std::max(50.0f, std::round(static_cast<float>(size.width) * 0.15625f));
    return std::make_unique<Banner>(*this, Add(false), height);
}

std::unique_ptr<IInterstitialAd> StandInAds::CreateInterstitial(const std::string& /*adUnitId*/) {
    if (m_mode == AdsMode::Off) {
        return std::make_unique<AbsentInterstitial>();
    }
    return std::make_unique<Interstitial>(*this, Add(true));
}

// Ids count up from 1 and are not reused, which leaves 0 free to mean "no ad" and makes the map's
// order the order of creation, as Newest needs.
int StandInAds::Add(bool fullScreen) {
    const int id = m_nextId++;
    m_ads[id].fullScreen = fullScreen;
    return id;
}

// Drops the ad's waiting notifications along with its entry. Clearing m_onScreenId matters too:
// ShowFullScreen refuses while it is not 0, so a stale id would block every later full-screen ad.
void StandInAds::Remove(int adId) {
    m_ads.erase(adId);
    std::erase_if(m_pending, [adId](const Pending& p) { return p.adId == adId; });
    if (m_onScreenId == adId) {
        m_onScreenId = 0;
        m_pressedOn = Control::None;
    }
}

void StandInAds::Load(int adId) {
    AdState& ad = m_ads.at(adId);
    // A second call during a load is ignored, so one load gives one answer. Deliver clears
    // `loading` after a failure as well, so the game may try again; a closed full-screen ad stays
    // refused.
    if (ad.loading || ad.used) {
        return;
    }
    ad.loading = true;
    if (m_mode == AdsMode::Fail) {
        Queue(adId, AdNotification::FailedToLoad, kLoadSeconds);
    } else {
        Queue(adId, AdNotification::Loaded,
              m_mode == AdsMode::Slow ? kSlowLoadSeconds : kLoadSeconds);
    }
}

void StandInAds::ShowFullScreen(int adId) {
    AdState& ad = m_ads.at(adId);
    if (!ad.loaded || ad.shown || m_onScreenId != 0) {
        return;
    }
    ad.shown = true;
    m_onScreenId = adId;
    // Steps through 1 to 8 and round again: 0 becomes 1, 7 becomes 8, and 8 % 8 + 1 is 1.
    m_picture = m_picture % kPictureCount + 1;
    // Even with no delay this waits for the next BeginFrame, so the listener is not called from
    // inside the game's own Show call.
    Queue(adId, AdNotification::Opening, 0.0);
}

void StandInAds::Queue(int adId, AdNotification notification, double delaySeconds) {
    m_pending.push_back({adId, notification, m_clock.PreciseTimeSinceStart() + delaySeconds});
}

void StandInAds::BeginFrame() {
    const double now = m_clock.PreciseTimeSinceStart();
    std::vector<Pending> due;
    // The due entries are moved out before any listener runs, because a listener may load, show or
    // destroy ads, and each of these can change m_pending. What it queues waits for a later frame,
    // even with no delay.
    std::erase_if(m_pending, [&](const Pending& p) {
        if (p.due > now) {
            return false;
        }
        due.push_back(p);
        return true;
    });
    for (const Pending& p : due) {
        Deliver(p.adId, p.notification);
    }
}

void StandInAds::Deliver(int adId, AdNotification notification) {
    auto it = m_ads.find(adId);
    if (it == m_ads.end()) {
        return;  // destroyed by an earlier listener of this frame
    }
    // The flags change before the listener is called, so it can show the ad on Loaded or start
    // another load on FailedToLoad.
    if (notification == AdNotification::Loaded || notification == AdNotification::FailedToLoad) {
        it->second.loading = false;
        it->second.loaded = notification == AdNotification::Loaded;
    }
    // An exception stops here as a log line, so the other notifications of the frame still go out.
    try {
        NotifyAdListener(it->second.listener, notification,
                         notification == AdNotification::FailedToLoad ? kFailureMessage : "");
    } catch (const std::exception& e) {
        m_log.Write(std::string("error in the listener of an ad: ") + e.what());
    }
}

// No entry has the id 0, so the lookup itself gives null when nothing is up.
const StandInAds::AdState* StandInAds::OnScreen() const {
    auto it = m_ads.find(m_onScreenId);
    return it == m_ads.end() ? nullptr : &it->second;
}

// Walks from the highest id down, so the first match is the one created last.
const StandInAds::AdState* StandInAds::Newest(bool fullScreen) const {
    for (auto it = m_ads.rbegin(); it != m_ads.rend(); ++it) {
        if (it->second.fullScreen == fullScreen) {
            return &it->second;
        }
    }
    return nullptr;
}

Rect StandInAds::ScreenRect() const {
    // Before it is attached to an engine, the service assumes the default screen.
    return m_screen ? Rect{0.0f, 0.0f, static_cast<float>(m_screen->Width()),
                           static_cast<float>(m_screen->Height())}
                    : Rect{0.0f, 0.0f, 480.0f, 800.0f};
}

StandInAds::HouseAdLayout StandInAds::Layout() const {
    const Rect screen = ScreenRect();
    return LayOut(static_cast<int>(screen.width), static_cast<int>(screen.height));
}

// All fixed measures scale with width / 480. At 480 x 800 the card's height is the smaller of 480
// and 600 - 140 = 460, so it is 345 x 460. With the gap of 30 and the button of 70 the block is
// 560 high and starts at 120, which puts the button at 610.
StandInAds::HouseAdLayout StandInAds::LayOut(int screenWidth, int screenHeight) {
    const float w = static_cast<float>(screenWidth);
    const float h = static_cast<float>(screenHeight);
    const float s = w / 480.0f;
    HouseAdLayout layout;
    // The 300 x 400 card as large as three quarters of the width, or of the height less the
    // room for the button, allow.
    const float cardHeight = std::min(w * 0.75f * 4.0f / 3.0f, h * 0.75f - 140.0f * s);
    const float cardWidth = cardHeight * 0.75f;
    const float buttonWidth = 240.0f * s;
    const float buttonHeight = 70.0f * s;
    const float gap = 30.0f * s;
    const float top = (h - cardHeight - gap - buttonHeight) * 0.5f;
    layout.card = {(w - cardWidth) * 0.5f, top, cardWidth, cardHeight};
    layout.getNow = {(w - buttonWidth) * 0.5f, top + cardHeight + gap, buttonWidth, buttonHeight};
    layout.close = {w - 120.0f * s, 10.0f * s, 110.0f * s, 44.0f * s};
    layout.tag = {10.0f * s, 10.0f * s, 60.0f * s, 44.0f * s};
    return layout;
}

// Close is tested first and so wins wherever it overlaps the card. The whole card acts as the
// button does.
StandInAds::Control StandInAds::ControlAt(Vector2 pos) const {
    const HouseAdLayout layout = Layout();
    if (Contains(layout.close, pos)) {
        return Control::Close;
    }
    if (Contains(layout.getNow, pos) || Contains(layout.card, pos)) {
        return Control::GetNow;
    }
    return Control::None;
}

bool StandInAds::TakePress(Vector2 pos) {
    if (OnScreen() == nullptr) {
        return false;
    }
    // Kept for Release to compare; a press beside the controls stores None but is still taken.
    m_pressedOn = ControlAt(pos);
    return true;
}

void StandInAds::Release(Vector2 pos) {
    // Cleared on every path, so a press counts once. The release must be on the same control:
    // sliding from Close to the card does nothing, while sliding from the card to the button still
    // counts.
    const Control pressed = std::exchange(m_pressedOn, Control::None);
    if (OnScreen() == nullptr || pressed == Control::None || ControlAt(pos) != pressed) {
        return;
    }
    const int adId = m_onScreenId;
    if (pressed == Control::GetNow) {
        // The player follows the ad to the store; the ad stays up for the way back.
        m_app.OpenURL(settings::DeveloperPageUrl);
        Deliver(adId, AdNotification::LeavingApplication);
        return;
    }
    CloseOnScreenAd();
}

// Needs an ad on the screen, since at() throws for the id 0. All state is settled before the
// listener hears Closed, so it may show another loaded ad or destroy this one; nothing here
// touches the entry afterwards.
void StandInAds::CloseOnScreenAd() {
    const int adId = m_onScreenId;
    AdState& ad = m_ads.at(adId);
    ad.shown = false;
    ad.loaded = false;
    ad.used = true;
    m_onScreenId = 0;
    m_pressedOn = Control::None;
    Deliver(adId, AdNotification::Closed);
}

// Only claims the key; the ad closes in ReleaseBackKey.
bool StandInAds::TakeBackKey() {
    return OnScreen() != nullptr;
}

void StandInAds::ReleaseBackKey() {
    if (OnScreen() != nullptr) {
        CloseOnScreenAd();
    }
}

void StandInAds::DrawOver(IGui& gui) {
    if (OnScreen() == nullptr) {
        return;
    }
    const HouseAdLayout layout = Layout();
    // The button is 240 * s wide, so this recovers the layout's scale: at a width of 720 it is 360
    // / 240 = 1.5, and the close label's size becomes 33.
    const float s = layout.getNow.width / 240.0f;
    const Rect screen = ScreenRect();
    // The colour and transform are put back at the end, so that later drawing is not affected; the
    // layout is in screen pixels and needs the transform reset.
    const Color tint = gui.GetColor();
    const GuiTransform transform = gui.GetTransform();
    gui.SetTransform({});
    // The game's own background, darkened, so that the card stands out.
    gui.SetColor({0.3f, 0.3f, 0.3f, 1.0f});
    gui.DrawTexture(screen, m_resources.LoadTexture("board/tlo"));
    gui.SetColor(Color::White());
    gui.DrawTexture(layout.card,
                    m_resources.LoadTexture("OtherGames/" + std::to_string(m_picture)));
    gui.DrawTexture(layout.getNow, m_resources.LoadTexture(m_pressedOn == Control::GetNow
                                                               ? "OtherGames/BtnGetNow_wcisniety"
                                                               : "OtherGames/BtnGetNow_puszczony"));
    LabelStyle style = gui.DefaultLabelStyle();
    style.fontSize = static_cast<int>(std::lround(22.0f * s));
    style.alignment = TextAnchor::MiddleCenter;
    gui.Label(layout.close, kCloseLabel, style);
    style.fontSize = static_cast<int>(std::lround(16.0f * s));
    style.textColor = {1.0f, 0.85f, 0.4f, 1.0f};
    gui.Label(layout.tag, kAdLabel, style);
    gui.SetColor(tint);
    gui.SetTransform(transform);
}

void StandInAds::DescribeState(nlohmann::json& state) const {
    const auto describe = [](const AdState* ad) -> nlohmann::json {
        if (ad == nullptr) {
            return nullptr;
        }
        // A banner asked to show before its ad has come is still an empty strip.
        return {{"shown", ad->shown && ad->loaded}, {"loaded", ad->loaded}};
    };
    // A closed ad stays listed, neither shown nor loaded, until its handle is destroyed or a newer
    // one of its kind is created.
    state["ads"] = {{"banner", describe(Newest(false))}, {"interstitial", describe(Newest(true))}};
    if (OnScreen() != nullptr) {
        // Nothing of the scene can be pressed through the ad.
        state["clickables"] = nlohmann::json::array();
        const HouseAdLayout layout = Layout();
        AddClickable(state, "close-ad", layout.close);
        AddClickable(state, "ad-get-now", layout.getNow);
    }
}

}  // namespace pellmark::sdl
