// StopSignals: SIGTERM and SIGINT as a request to stop that a run's loop acts on between frames,
// so that the game can save before it ends. The handler only records the signal.
#pragma once

#include <csignal>

namespace pellmark::sdl {

class StopSignals {
public:
    // Installs the handler for both signals; a blocking read (a script on standard input) is
    // interrupted by them rather than resumed. One instance at a time.
    StopSignals();
    // Puts back the handlers there were before.
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    bool Received() const;
    // The signal that came, 0 while none has.
    int Signal() const;
    // The exit status of a run that a signal stopped: 128 + the signal's number, as shells
    // report it.
    int ExitStatus() const { return 128 + Signal(); }

private:
    struct sigaction m_previousTerm {};
    struct sigaction m_previousInt {};
};

}  // namespace pellmark::sdl
