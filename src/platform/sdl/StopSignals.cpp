// StopSignals: sigaction without SA_RESTART, and the one value a handler may safely write.
#include "platform/sdl/StopSignals.h"

namespace pellmark::sdl {
namespace {

// A signal handler can reach nothing but a value of static storage; this is that value.
volatile std::sig_atomic_t g_stopSignal = 0;

void RecordStop(int signal) {
    g_stopSignal = signal;
}

}  // namespace

StopSignals::StopSignals() {
    g_stopSignal = 0;
    struct sigaction action {};
    action.sa_handler = RecordStop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGTERM, &action, &m_previousTerm);
    sigaction(SIGINT, &action, &m_previousInt);
}

StopSignals::~StopSignals() {
    sigaction(SIGTERM, &m_previousTerm, nullptr);
    sigaction(SIGINT, &m_previousInt, nullptr);
}

bool StopSignals::Received() const {
    return g_stopSignal != 0;
}

int StopSignals::Signal() const {
    return static_cast<int>(g_stopSignal);
}

}  // namespace pellmark::sdl
