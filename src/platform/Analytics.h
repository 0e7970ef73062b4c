// Analytics: the mobile analytics service as the game sees it: a dependency check that answers
// later, and events by name with named integer or string parameters.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace pellmark {

// The answer of the dependency check.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

const char* DependencyStatusName(DependencyStatus status);

struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, std::string> value;
    friend bool operator==(const AnalyticsParameter&, const AnalyticsParameter&) = default;
};

class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    // The names the service predefines for some events and parameters; its reports treat them
    // specially.
    static constexpr const char* EventCampaignDetails = "campaign_details";
    static constexpr const char* EventSelectContent = "select_content";
    static constexpr const char* EventSignUp = "sign_up";
    static constexpr const char* EventLevelUp = "level_up";
    static constexpr const char* ParameterCampaign = "campaign";
    static constexpr const char* ParameterItemName = "item_name";
    static constexpr const char* ParameterSignUpMethod = "method";
    static constexpr const char* ParameterLevel = "level";

    // Checks, and where it can fixes, what the service needs on the device. The answer comes
    // later, on the game's frame loop. Events may be sent before it, whatever it says.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) = 0;

    virtual void LogEvent(const std::string& name,
                          const std::vector<AnalyticsParameter>& parameters) = 0;
    void LogEvent(const std::string& name) { LogEvent(name, std::vector<AnalyticsParameter>{}); }
    void LogEvent(const std::string& name, const std::string& parameterName,
                  const std::string& value) {
        LogEvent(name, {{parameterName, value}});
    }
};

}  // namespace pellmark
