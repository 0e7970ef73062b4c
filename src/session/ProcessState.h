// ProcessState: the one owner of what the game keeps at class level for the whole process: the
// screen metrics, the app variant, the catalogue and save store (XML_Manager), the progression's
// pending choice, the sound manager and the scenes' hand-over record. A session binds them all to
// its platform in one fixed order and lets go of them in the reverse order; tests do the same
// through their fake platform. It is the only place that binds them, and one lives at a time.
#pragma once

#include "platform/Platform.h"

namespace pellmark {

class ProcessState {
public:
    // Starts from fresh state bound to `platform`, whose services must outlive this object.
    // Throws std::logic_error while another ProcessState lives: two would bind the same
    // singletons to different platforms, and the first to go would reset the other's.
    explicit ProcessState(Platform& platform);
    // Drops every singleton and puts every class-level field back (Reset).
    ~ProcessState();
    ProcessState(const ProcessState&) = delete;
    ProcessState& operator=(const ProcessState&) = delete;

    // As if the process ended and started again on the same platform and data: Reset, then
    // bound again.
    void Relaunch();

    // Every class-level field of the game back to its value at the start of a run, the singletons
    // dropped, in the reverse order of the binding: sound manager, progression, catalogue and save
    // store, app variant, screen metrics, then the hand-over record.
    static void Reset();

private:
    // Binds, in this order, the screen metrics, the app variant, the catalogue and save store and
    // the sound manager to the platform's services. The singletons themselves are made at their
    // first use.
    void Bind();

    Platform& m_platform;
    // Whether a ProcessState lives, so that a second one is refused.
    static inline bool s_alive = false;
};

}  // namespace pellmark
