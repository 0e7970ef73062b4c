// GameAnalytics: the answer of the analytics set-up in the log, and the level-solved event.
#include "services/GameAnalytics.h"

#include <gtest/gtest.h>

#include "support/FakePlatform.h"

namespace pellmark {
namespace {

using test::LoggedEvent;

// Runs the analytics set-up and the level-solved event against a fake platform and compares its
// log and its recorded events with exact lists. The set-up only asks its question; the test then
// gives the answer by hand through AnswerDependencyCheck. Each status must yield one log line and
// no event.
TEST(GameAnalyticsTest, TheDependencyCheckAnswerIsOnlyLogged) {
    const struct {
        DependencyStatus status;
        const char* line;
    } cases[] = {
        {DependencyStatus::Available, "Firebase configured"},
        {DependencyStatus::UnavailableMissing,
         "Could not resolve all Firebase dependencies: UnavailableMissing"},
        {DependencyStatus::UnavailableUpdateRequired,
         "Could not resolve all Firebase dependencies: UnavailableUpdateRequired"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        test::FakePlatform fake;
        GameAnalytics::InitAnalytics(fake.platform());
        EXPECT_TRUE(fake.log.lines.empty()) << "the answer comes later";

        fake.analytics.AnswerDependencyCheck(c.status);
        EXPECT_EQ(fake.log.lines, std::vector<std::string>{c.line});
        EXPECT_TRUE(fake.analytics.events.empty());
    }
}

TEST(GameAnalyticsTest, LevelUpCarriesTheLevelNumberTwiceAndTheMinutes) {
    test::FakePlatform fake;
    GameAnalytics::LogLevelUp(fake.platform(), 3, 12);

    // Level 3 goes out as both level and level_id, and the 12 as resolved_at. An extra or missing
    // parameter fails the comparison.
    EXPECT_EQ(fake.analytics.events,
              (std::vector<LoggedEvent>{{"level_up",
                                         {{"level", std::int64_t{3}},
                                          {"level_id", std::int64_t{3}},
                                          {"resolved_at", std::int64_t{12}}}}}));
}

}  // namespace
}  // namespace pellmark
