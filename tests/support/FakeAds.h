// FakeAds: the recording fake of the ad and analytics services: what the game created, loaded,
// showed and sent, kept after the game has destroyed its ads; a test fires the notifications and
// answers the dependency check itself.
#pragma once

#include <deque>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "platform/Ads.h"
#include "platform/Analytics.h"

namespace pellmark::test {

// One ad the game made, as the service saw it.
struct FakeAdRecord {
    bool fullScreen = false;
    std::string adUnitId;
    AdSize size;  // banners only
    AdPosition position = AdPosition::Bottom;
    std::vector<AdRequest> requests;
    bool loaded = false;
    // Banners: after Show until Hide. Full-screen ads: after a Show while loaded, until Closed.
    bool shown = false;
    int showCalls = 0;
    bool destroyed = false;
    AdListener listener;

    // Delivers a notification as the service would; Loaded marks the ad loaded, and Closed takes a
    // full-screen ad off the screen for good. Nothing reaches the game once the ad is destroyed.
    void Fire(AdNotification notification, const std::string& message = "");
};

class FakeAds : public IAds {
public:
    std::vector<std::string> initializedWith;
    // In creation order; a deque keeps every record where it is while the game adds more.
    std::deque<FakeAdRecord> banners;
    std::deque<FakeAdRecord> interstitials;
    float bannerHeight = 75.0f;

    void Initialize(const std::string& applicationId) override {
        initializedWith.push_back(applicationId);
    }
    std::unique_ptr<IBannerView> CreateBanner(const std::string& adUnitId, AdSize size,
                                              AdPosition position) override;
    std::unique_ptr<IInterstitialAd> CreateInterstitial(const std::string& adUnitId) override;

    // The record of the ad made last; the test fails with a message when there is none.
    FakeAdRecord& LastBanner();
    FakeAdRecord& LastInterstitial();
};

struct LoggedEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
    friend bool operator==(const LoggedEvent&, const LoggedEvent&) = default;
};

std::ostream& operator<<(std::ostream& os, const LoggedEvent& event);

class FakeAnalytics : public IAnalytics {
public:
    std::vector<LoggedEvent> events;
    std::vector<std::function<void(DependencyStatus)>> pendingChecks;

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) override {
        pendingChecks.push_back(std::move(answer));
    }
    using IAnalytics::LogEvent;
    void LogEvent(const std::string& name,
                  const std::vector<AnalyticsParameter>& parameters) override {
        events.push_back({name, parameters});
    }

    // Answers every check asked so far.
    void AnswerDependencyCheck(DependencyStatus status);
    std::vector<std::string> EventNames() const;
};

}  // namespace pellmark::test
