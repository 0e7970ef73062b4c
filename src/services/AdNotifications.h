// AdNotifications: the log line and the analytics event that each notification of the game's
// banner and full-screen ads leaves behind.
#pragma once

#include <string>

#include "platform/Platform.h"

namespace pellmark {

enum class AdKind { Banner, FullScreen };

class AdNotifications {
public:
    // Sends the notification's analytics event, then writes its log line; a failure to load
    // carries the service's message in the log line.
    static void Report(Platform& platform, AdKind kind, AdNotification notification,
                       const std::string& message);

    static const char* EventName(AdKind kind, AdNotification notification);
    static std::string LogLine(AdNotification notification, const std::string& message);
};

}  // namespace pellmark
