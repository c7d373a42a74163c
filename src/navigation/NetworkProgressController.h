// NetworkProgressController: the blocker with a spinning icon shown while
// the game waits for the network. Off, blocking (background only, during a
// lazy start's delay) or spinning (background and icon).
#pragma once
#include "platform/core/Cancellation.h"
#include "platform/engine/Component.h"
#include <memory>

namespace brindo {

class NetworkProgressController : public Component {
public:
    static constexpr float LAZY_DELAY = 2.0f;
    static constexpr float SPIN_PERIOD = 1.0f;

    // Full-screen touch blocker.
    GameObject* backgroundObject = nullptr;
    // The spinner.
    GameObject* iconObject = nullptr;
    bool enablePunchScale = false;

    void Awake() override;
    void OnDestroy() override;

    // Blocks touches at once; the icon spins at once, or after 2 s of real time when lazy.
    void Play(bool lazy);
    // Ends the indicator and lets touches through again.
    void Stop();

private:
    Task<> ShowIconAsync(bool lazy, CancellationToken token);
    void CancelRunning();

    std::unique_ptr<CancellationTokenSource> _cts;
};

} // namespace brindo
