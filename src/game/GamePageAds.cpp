// GamePage, its ad half: the banner while a level is played, the full-screen ad between levels,
// and what their notifications leave in the log and the analytics.
#include "foundation/AppIdentifier.h"
#include "foundation/ScreenSize.h"
#include "game/Game.h"
#include "game/GamePage.h"
#include "services/AdNotifications.h"
#include "services/GameAnalytics.h"

namespace pellmark {

// Runs the banner and the full-screen ad beside the level. The banner is created once and then
// only shown or hidden, while each accepted request replaces the full-screen ad, which then loads
// and is shown only if ready. m_fullScreenAdOnScreen links the two: while it is set, ShowBannerAd
// leaves the banner alone. Scene start needs an existing game, because the measured banner height
// is passed on to it. Both listeners capture the page, so neither ad may outlive it.
void GamePage::SetUpAds() {
    Platform& platform = GetPlatform();
    platform.ads.Initialize(AppIdentifier::AdService::ApplicationId());
    RequestBanner();
    // This has to follow RequestBanner, which fills adsBannerHeight when it creates the banner.
    game->setBannerHeight(adsBannerHeight);
    GameAnalytics::LogCampaignDetails(platform, "create game screen");
}

void GamePage::ReleaseAds() {
    bannerView.reset();
    DestroyInterstitialAd();
}

bool GamePage::ShowInterstitialAdInCurrentLevel() const {
    if (!game) {
        return false;
    }
    const int levelId = game->ActualLevelId();
    // The lower bound is needed because 0 is even too: indices 0, 1 and 3 give false, 2 and 4 give
    // true.
    return levelId >= 2 && levelId % 2 == 0;
}

AdRequest GamePage::GetAddRequest() const {
    return AdRequest{{{"max_ad_content_rating", AppIdentifier::AdService::ContentRating()}}};
}

void GamePage::RequestBanner() {
    // An existing banner keeps its listener, its loaded ad and the height measured earlier;
    // nothing is requested again.
    if (bannerView) {
        ShowBannerAd();
        return;
    }
    Platform& platform = GetPlatform();
    bannerView = platform.ads.CreateBanner(AppIdentifier::AdService::BannerId(),
                                           AdSize{ScreenSize::Width()}, AdPosition::Bottom);
    bannerView->SetListener([this](AdNotification notification, const std::string& message) {
        OnBannerNotification(notification, message);
    });
    platform.analytics.LogEvent("AdMob - create AdMob view");
    bannerView->LoadAd(GetAddRequest());
    ShowBannerAd();
    // The height goes into a static shared with SceneHandOver, so it outlives this page and its
    // banner.
    adsBannerHeight = bannerView->GetHeightInPixels();
    platform.log.Write("Init banner height");
    GameAnalytics::LogCampaignDetails(platform, "create banner");
    platform.analytics.LogEvent(
        IAnalytics::EventSelectContent,
        {{IAnalytics::ParameterItemName, std::string("name")}, {"param", std::int64_t{11}}});
}

void GamePage::ShowBannerAd() {
    // Callers that end a full-screen ad must clear the flag first, or this call does nothing.
    if (bannerView && !m_fullScreenAdOnScreen) {
        bannerView->Show();
    }
}

void GamePage::HideBannerAd() {
    if (bannerView) {
        bannerView->Hide();
    }
}

void GamePage::RequestFullScreenAd() {
    if (!ShowInterstitialAdInCurrentLevel()) {
        return;
    }
    Platform& platform = GetPlatform();
    platform.log.Write("Załaduj pełnoekranową reklamę");
    const std::string adUnitId = AppIdentifier::AdService::InterstitialId();
    // Leaving here comes before the old ad is destroyed, so without an ad unit id an earlier ad
    // stays as it was.
    if (adUnitId.empty()) {
        return;
    }
    DestroyInterstitialAd();
    interstitialAd = platform.ads.CreateInterstitial(adUnitId);
    // Listening before the load starts, so that not even a quick answer is missed.
    interstitialAd->SetListener([this](AdNotification notification, const std::string& message) {
        OnInterstitialNotification(notification, message);
    });
    interstitialAd->LoadAd(GetAddRequest());
    platform.analytics.LogEvent("AdMob - Interstitial create ad");
}

void GamePage::RequestFullScreenAdIfNeeded() {
    if (ShowInterstitialAdInCurrentLevel()) {
        RequestFullScreenAd();
    }
}

void GamePage::ShowInterstitialAdIfLoaded() {
    // The null test must stand before IsLoaded, since no ad exists until a request has got
    // through.
    if (!ShowInterstitialAdInCurrentLevel() || !interstitialAd || !interstitialAd->IsLoaded()) {
        return;
    }
    GetPlatform().analytics.LogEvent("AdMob - Interstitial showd");
    // The next level is built right after this; its banner must wait until the ad has closed.
    m_fullScreenAdOnScreen = true;
    interstitialAd->Show();
}

void GamePage::DestroyInterstitialAd() {
    interstitialAd.reset();
    m_fullScreenAdOnScreen = false;
}

void GamePage::OnBannerNotification(AdNotification notification, const std::string& message) {
    Platform& platform = GetPlatform();
    AdNotifications::Report(platform, AdKind::Banner, notification, message);
    if (notification == AdNotification::Opening) {
        GameAnalytics::LogSignUp(platform, 2);
    }
}

void GamePage::OnInterstitialNotification(AdNotification notification, const std::string& message) {
    Platform& platform = GetPlatform();
    // Covers the screen state from the ad's own side: the flag is set again harmlessly after
    // ShowInterstitialAdIfLoaded, and a banner already visible is hidden.
    if (notification == AdNotification::Opening) {
        m_fullScreenAdOnScreen = true;
        HideBannerAd();
    } else if (notification == AdNotification::Closed) {
        // The listener runs from a copy, so the ad that is closing may be destroyed here.
        m_fullScreenAdOnScreen = false;
        ShowBannerAd();
        DestroyInterstitialAd();
    }
    AdNotifications::Report(platform, AdKind::FullScreen, notification, message);
    // Tested a second time so that the sign-up event follows the report; it passes 1 here, where
    // the banner passes 2.
    if (notification == AdNotification::Opening) {
        GameAnalytics::LogSignUp(platform, 1);
    }
}

}  // namespace pellmark
