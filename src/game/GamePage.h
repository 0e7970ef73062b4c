// GamePage: host of the game scene; turns the pointer into touch events for the level
// controller and drives it every frame and GUI pass.
#pragma once

#include <memory>

#include "foundation/Enums.h"
#include "foundation/PointerTracker.h"
#include "foundation/SceneHandOver.h"
#include "platform/Platform.h"

namespace pellmark {

class Game;

class GamePage : public SceneComponent {
public:
    explicit GamePage(Platform& platform);
    ~GamePage() override;

    // Index of the level to play within world 0; set by the menu, kept across scene switches.
    static inline int& selectedLevelId = SceneHandOver::selectedLevelId;
    // The banner's height in pixels, taken when it was requested.
    static inline float& adsBannerHeight = SceneHandOver::adsBannerHeight;

    void Start() override;
    void Update() override;
    void OnGUI() override;
    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnDisable() override;
    // Saves the pieces of an unfinished level, since the app may not come back.
    void OnSuspend() override;
    void OnScreenSizeChanged() override;

    void UpdateDrag();

    Game* GetGame() const { return game.get(); }

    // Ads. Full-screen ads belong to the levels at even indices from 2 on; the three full-screen
    // operations check that themselves.
    bool ShowInterstitialAdInCurrentLevel() const;
    // Creates, loads and shows the banner at the bottom of the screen, or shows the one there is.
    void RequestBanner();
    AdRequest GetAddRequest() const;
    // The banner stays hidden while a full-screen ad is on the screen.
    void ShowBannerAd();
    void HideBannerAd();
    // Replaces any earlier full-screen ad with a fresh one; not in variants without them.
    void RequestFullScreenAd();
    void RequestFullScreenAdIfNeeded();
    // Shows the full-screen ad if it has finished loading; one still loading is skipped.
    void ShowInterstitialAdIfLoaded();

protected:
    // Hands one touch event to the level controller.
    virtual void SendTouch(MyTouchEventType type, Vector2 pos, float flickLength);

private:
    // The release step: TAP for a short press without movement, then always RELEASED.
    void Release();

    std::unique_ptr<Game> game;
    PointerTracker m_pointer;
    // A press shorter than this, in seconds, and without a drag, is a tap.
    static constexpr float m_clickTime = 0.3f;
    // Seconds since the press; reset at the release.
    float m_clickTimer = 0.0f;
    bool m_isMouseDown = false;
    // The pointer has moved since the press, so its release is no tap.
    bool m_isDragActive = false;

    // Scene start: the ad service, the banner and the scene-start event.
    void SetUpAds();
    void ReleaseAds();
    void DestroyInterstitialAd();
    void OnBannerNotification(AdNotification notification, const std::string& message);
    void OnInterstitialNotification(AdNotification notification, const std::string& message);

    std::unique_ptr<IBannerView> bannerView;
    std::unique_ptr<IInterstitialAd> interstitialAd;
    // From the request to show a full-screen ad until it has closed or been destroyed.
    bool m_fullScreenAdOnScreen = false;
};

}  // namespace pellmark
