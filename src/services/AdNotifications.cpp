// AdNotifications: one table of event names per kind of ad; both kinds share the log lines.
#include "services/AdNotifications.h"

#include <array>

namespace pellmark {
namespace {

// In the order of AdNotification: loaded, failed to load, opening, closed, leaving the app.
constexpr std::array kBannerEvents{"AdMob - Ad loaded", "AdMob - Failed to receided add",
                                   "AdMob - Ad opended", "AdMob - Ad Closed",
                                   "AdMob - Ad leaving app"};
// Needs exactly as many entries as kBannerEvents. Both deduce to std::array<const char*, 5>, which
// lets EventName bind one reference to either table; a sixth entry here alone would stop that from
// compiling.
constexpr std::array kFullScreenEvents{
    "AdMob - Interstitial Ad loaded", "AdMob - Interstitial Failed to receided add",
    "AdMob - Interstitial Ad opended", "AdMob - Interstitial Ad Closed",
    "AdMob - Interstitial Ad leaving app"};
// The second entry ends in a colon and a space because LogLine appends the service's message to
// it.
constexpr std::array kLogLines{
    "HandleAdLoaded event received",
    "HandleFailedToReceiveAd event received with message: ", "HandleAdOpened event received",
    "HandleAdClosed event received", "HandleAdLeavingApplication event received"};

// The enumerator's value is the index into the three tables, so reordering AdNotification means
// reordering them too.
size_t IndexOf(AdNotification notification) {
    return static_cast<size_t>(notification);
}

}  // namespace

void AdNotifications::Report(Platform& platform, AdKind kind, AdNotification notification,
                             const std::string& message) {
    platform.analytics.LogEvent(EventName(kind, notification));
    platform.log.Write(LogLine(notification, message));
}

const char* AdNotifications::EventName(AdKind kind, AdNotification notification) {
    const auto& events = kind == AdKind::Banner ? kBannerEvents : kFullScreenEvents;
    // at() throws std::out_of_range for a value past the fifth entry instead of reading beyond the
    // table.
    return events.at(IndexOf(notification));
}

std::string AdNotifications::LogLine(AdNotification notification, const std::string& message) {
    std::string line = kLogLines.at(IndexOf(notification));
    // For the other notifications the message is dropped, whatever the caller passes.
    if (notification == AdNotification::FailedToLoad) {
        line += message;
    }
    return line;
}

}  // namespace pellmark
