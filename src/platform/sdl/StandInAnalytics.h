// StandInAnalytics: the analytics service of desktop and headless runs, offline: the dependency
// check answers "available" at the start of the next frame, and events are written to the log
// only when the run asked for a log file.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Analytics.h"
#include "platform/AppServices.h"
#include "platform/Engine.h"

namespace pellmark::sdl {

class StandInAnalytics : public IAnalytics, public EngineHook {
public:
    StandInAnalytics(ILog& log, bool logEvents) : m_log(log), m_logEvents(logEvents) {}

    void AttachTo(Engine& engine) { engine.AddHook(*this); }

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) override;
    using IAnalytics::LogEvent;
    void LogEvent(const std::string& name,
                  const std::vector<AnalyticsParameter>& parameters) override;

    // Answers the dependency checks asked before this frame.
    void BeginFrame() override;

    // How an event stands in the log: analytics event "level_up" level=3 campaign="x".
    static std::string EventLine(const std::string& name,
                                 const std::vector<AnalyticsParameter>& parameters);

private:
    ILog& m_log;
    bool m_logEvents;
    std::vector<std::function<void(DependencyStatus)>> m_pendingChecks;
};

}  // namespace pellmark::sdl
