// ToastMessageController: show, wait the term, hide.
#include "navigation/ToastMessageController.h"
#include "navigation/ViewControllerEffector.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace brindo {

void ToastMessageController::Awake() { _cts = std::make_unique<CancellationTokenSource>(); }

void ToastMessageController::OnDestroy()
{
    if (!_cts) return;
    _cts->Cancel();
    _cts.reset();
}

void ToastMessageController::Show(const std::string& message, float term)
{
    if (msgText != nullptr) msgText->text = message;
    StopAllRoutines();
    _running = StartRoutine(ShowRoutine(term == 0 ? disableTerm : term));
}

Task<> ToastMessageController::WaitForShow(std::string message, float term)
{
    Show(message, term);
    // Its own show: a later toast that cuts this one off ends the wait too.
    const RoutineHandle mine = _running;
    while (mine.IsRunning()) co_await NextFrame();
}

Task<> ToastMessageController::ShowRoutine(float term)
{
    // NOTE: the term counts from one frame after the show starts, not from its end.
    if (contentEffector != nullptr) contentEffector->ShowAsync(_cts->Token()).Forget();
    co_await NextFrame();
    co_await Delay(term);
    if (contentEffector != nullptr) contentEffector->HideAsync(_cts->Token()).Forget();
    co_await NextFrame();
}

void ToastMessageController::ForceShow()
{
    if (contentEffector != nullptr) contentEffector->ForceShow();
}

void ToastMessageController::ForceHide()
{
    if (contentEffector != nullptr) contentEffector->ForceHide();
}

void ToastMessageController::SetBgColor(Color color)
{
    if (contentBg != nullptr) contentBg->color = color;
}

void ToastMessageController::SetTextColor(Color color)
{
    if (msgText != nullptr) msgText->color = color;
}

} // namespace brindo
