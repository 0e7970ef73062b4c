// Ads: the names of the ad notifications, for logs and test messages.
#include "platform/Ads.h"

#include <array>

namespace pellmark {

const char* AdNotificationName(AdNotification notification) {
    static constexpr std::array kNames{"Loaded", "FailedToLoad", "Opening", "Closed",
                                       "LeavingApplication"};
    return kNames.at(static_cast<size_t>(notification));
}

}  // namespace pellmark
