// PopupController: the result protocol of popups and system dialogs.
#include "navigation/PopupController.h"
#include "platform/ui/Button.h"

namespace brindo {

// The first call creates the promise and later calls reuse it until the pop completes, so ask
// before then.
Task<DialogResult> PopupController::WaitForPopAsync()
{
    if (!_promise) _promise = std::make_unique<CompletionSource<DialogResult>>();
    return _promise->Wait();
}

void PopupController::OnCreated()
{
    ViewController::OnCreated();
    if (_closeButton != nullptr) _closeButton->onClick.AddListener([this] { OnClickClose(); });
}

void PopupController::OnTeardown()
{
    ViewController::OnTeardown();
    // OnPopComplete has already taken the promise after a finished pop, so only an earlier
    // teardown cancels a waiter.
    if (_promise) _promise->TrySetCanceled();
    _promise.reset();
}

void PopupController::OnPush(Parameters& parameters)
{
    ViewController::OnPush(parameters);
    // A popup pushed again must not report the result of its previous opening.
    _endCode.reset();
}

void PopupController::OnPopComplete()
{
    if (!_promise) return;
    // The member is emptied before the result is set, so a waiter resuming at once finds the
    // exchange finished and OnTeardown has nothing left to cancel.
    auto promise = std::move(_promise);
    promise->TrySetResult(_endCode.value_or(DialogResult::Close));
}

void PopupController::OnClickClose()
{
    if (Navigation != nullptr) Navigation->PopAsync(true, TransitionType::None).Forget();
}

void SystemDialogController::OnClickClose()
{
    if (Navigation != nullptr) Navigation->PopSystemAsync().Forget();
}

} // namespace brindo
