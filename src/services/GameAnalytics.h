// GameAnalytics: the analytics events of the game outside the ads' own notifications, and the
// analytics set-up at the menu's start.
#pragma once

#include <string>

#include "platform/Platform.h"

namespace pellmark {

class GameAnalytics {
public:
    // Asks the service to check its dependencies; the answer, whenever it comes, is only logged.
    // It touches nothing but the log, so it may arrive after the scene that asked has ended.
    static void InitAnalytics(Platform& platform);

    // The campaign-details event with its campaign parameter.
    static void LogCampaignDetails(Platform& platform, const std::string& campaign);
    // The sign-up event with the method parameter and "abc" both set to `method`.
    static void LogSignUp(Platform& platform, int method);
    // A level solved: its number counted from 1 and the whole minutes it took.
    static void LogLevelUp(Platform& platform, int levelNumber, int minutes);

    // The main menu opened the other-games window.
    static void LogOpenOtherPuzzles(Platform& platform);
    // The next-level panel opened the maker's developer page.
    static void LogKestrinDisplayOtherPuzzles(Platform& platform);
};

}  // namespace pellmark
