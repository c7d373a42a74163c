// NetworkProgressController: blocker plus an endless real-time spinner.
#include "navigation/NetworkProgressController.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/TransformTweens.h"

namespace brindo {

// Play turns the blocker on and starts a coroutine that brings in the icon; Stop cancels that
// coroutine and hides both. The current run's cancellation source is kept in _cts, so a newer
// Play, a Stop or the component's destruction can call off a lazy start that is still waiting.
void NetworkProgressController::Awake()
{
    if (backgroundObject != nullptr) backgroundObject->SetActive(false);
    if (iconObject != nullptr) iconObject->SetActive(false);
}

void NetworkProgressController::OnDestroy() { CancelRunning(); }

void NetworkProgressController::Play(bool lazy)
{
    if (backgroundObject != nullptr) backgroundObject->SetActive(true);
    CancelRunning();
    _cts = std::make_unique<CancellationTokenSource>();
    ShowIconAsync(lazy, _cts->Token()).Forget();
}

Task<> NetworkProgressController::ShowIconAsync(bool lazy, CancellationToken token)
{
    if (lazy) co_await Delay(LAZY_DELAY, DelayType::Realtime, token);
    // Checked again after the wait, so a Stop one second into the two-second delay does not let
    // the icon appear afterwards.
    if (iconObject == nullptr || token.IsCancellationRequested()) co_return;
    iconObject->SetActive(true);
    Transform& icon = iconObject->transform();
    // Each loop adds a full turn at constant speed, so the loops join without a jump. Unscaled
    // time keeps the icon turning while the game's time scale is zero.
    DOLocalRotate(icon, 360, SPIN_PERIOD)
        .SetRelative()
        .SetLoops(Tween::INFINITE_LOOPS)
        .SetEase(Ease::Linear)
        .SetUpdate(TweenTime::Unscaled);
    if (enablePunchScale) {
        DOPunchScale(icon, {0.3f, 0.3f, 0.3f}, SPIN_PERIOD, 2, 1)
            .SetLoops(Tween::INFINITE_LOOPS)
            .SetUpdate(TweenTime::Unscaled);
    }
}

void NetworkProgressController::Stop()
{
    CancelRunning();
    if (iconObject != nullptr) {
        iconObject->SetActive(false);
        // The tweens loop endlessly and would not finish by themselves, so they are killed through
        // their target.
        DOTween::Kill(iconObject->transform());
    }
    if (backgroundObject != nullptr) backgroundObject->SetActive(false);
}

void NetworkProgressController::CancelRunning()
{
    if (!_cts) return;
    _cts->Cancel();
    _cts.reset();
}

} // namespace brindo
