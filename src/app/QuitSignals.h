// QuitSignals: SIGINT and SIGTERM ask the game to quit as the exit popup
// does, so the run ends cleanly and the settings are saved. The handlers
// only set a flag, which the frame loop reads; a second signal ends the
// program at once. The previous handlers come back when this is destroyed.
// One instance at a time.
#pragma once

#include <csignal>

namespace brindo {

class QuitSignals {
public:
    QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;
    ~QuitSignals();

    // True once either signal arrived after this was created.
    [[nodiscard]] static bool Received();

private:
    struct sigaction _previousInterrupt {};
    struct sigaction _previousTerminate {};
};

} // namespace brindo
