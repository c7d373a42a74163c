#include "app/QuitSignals.h"

namespace brindo {
namespace {

volatile std::sig_atomic_t quitRequested = 0;

// Only async-signal-safe work here: the frame loop does the rest.
void RequestQuit(int /*signal*/) { quitRequested = 1; }

} // namespace

QuitSignals::QuitSignals()
{
    quitRequested = 0;
    struct sigaction action {};
    action.sa_handler = RequestQuit;
    sigemptyset(&action.sa_mask);
    // Restarts interrupted system calls (file writes, waits) rather than
    // failing them; a second signal finds the default handler and ends a run
    // that no longer reaches its frame loop.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigaction(SIGINT, &action, &_previousInterrupt);
    sigaction(SIGTERM, &action, &_previousTerminate);
}

QuitSignals::~QuitSignals()
{
    sigaction(SIGINT, &_previousInterrupt, nullptr);
    sigaction(SIGTERM, &_previousTerminate, nullptr);
}

bool QuitSignals::Received() { return quitRequested != 0; }

} // namespace brindo
