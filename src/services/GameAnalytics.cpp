// GameAnalytics: event names and parameters, as the reports are kept under them.
#include "services/GameAnalytics.h"

namespace pellmark {

void GameAnalytics::InitAnalytics(Platform& platform) {
    // The callback captures the log itself, not the platform parameter. The reference stays valid
    // after this function returns, but the log must outlive a late answer.
    ILog& log = platform.log;
    platform.analytics.CheckAndFixDependencies([&log](DependencyStatus status) {
        if (status == DependencyStatus::Available) {
            log.Write("Firebase configured");
        } else {
            log.Write(std::string("Could not resolve all Firebase dependencies: ") +
                      DependencyStatusName(status));
        }
    });
}

void GameAnalytics::LogCampaignDetails(Platform& platform, const std::string& campaign) {
    platform.analytics.LogEvent(IAnalytics::EventCampaignDetails, IAnalytics::ParameterCampaign,
                                campaign);
}

void GameAnalytics::LogSignUp(Platform& platform, int method) {
    // The value goes out under two keys. Widening int to std::int64_t inside braces is accepted
    // because it cannot lose a value.
    platform.analytics.LogEvent(
        IAnalytics::EventSignUp,
        {{IAnalytics::ParameterSignUpMethod, std::int64_t{method}}, {"abc", std::int64_t{method}}});
}

void GameAnalytics::LogLevelUp(Platform& platform, int levelNumber, int minutes) {
    // The level number is sent twice, as the level parameter and as "level_id", while
    // "resolved_at" holds a duration, not a time of day. Level 3 solved in 7 minutes sends 3, 3
    // and 7.
    platform.analytics.LogEvent(IAnalytics::EventLevelUp,
                                {{IAnalytics::ParameterLevel, std::int64_t{levelNumber}},
                                 {"level_id", std::int64_t{levelNumber}},
                                 {"resolved_at", std::int64_t{minutes}}});
}

void GameAnalytics::LogOpenOtherPuzzles(Platform& platform) {
    platform.analytics.LogEvent("Open Other Puzzles");
}

void GameAnalytics::LogKestrinDisplayOtherPuzzles(Platform& platform) {
    platform.analytics.LogEvent("Kestrin - display Other Puzzles");
}

}  // namespace pellmark
