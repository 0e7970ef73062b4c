// StandInAnalytics: events as log lines, and the dependency check's deferred answer.
#include "platform/sdl/StandInAnalytics.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace pellmark::sdl {

void StandInAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) {
    m_pendingChecks.push_back(std::move(answer));
}

void StandInAnalytics::LogEvent(const std::string& name,
                                const std::vector<AnalyticsParameter>& parameters) {
    if (m_logEvents) {
        m_log.Write(EventLine(name, parameters));
    }
}

void StandInAnalytics::BeginFrame() {
    for (auto& answer : std::exchange(m_pendingChecks, {})) {
        if (answer) {
            answer(DependencyStatus::Available);
        }
    }
}

std::string StandInAnalytics::EventLine(const std::string& name,
                                        const std::vector<AnalyticsParameter>& parameters) {
    // JSON quoting keeps names and strings with spaces or quotes readable and unambiguous.
    std::string line = "analytics event " + nlohmann::json(name).dump();
    for (const auto& p : parameters) {
        line += " " + p.name + "=";
        if (const auto* number = std::get_if<std::int64_t>(&p.value)) {
            line += std::to_string(*number);
        } else {
            line += nlohmann::json(std::get<std::string>(p.value)).dump();
        }
    }
    return line;
}

}  // namespace pellmark::sdl
