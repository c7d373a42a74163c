// PopupController: a view on the popup layer that hands a result to its
// opener. The opener awaits WaitForPopAsync(); the popup calls SetResult
// before it closes; the result (Close when none was set) arrives when the
// pop completes. A popup destroyed before that cancels the waiting task.
#pragma once
#include "navigation/NavigationEnums.h"
#include "navigation/ViewController.h"
#include "platform/async/CompletionSource.h"
#include <memory>
#include <optional>

namespace brindo {

class Button;

class PopupController : public ViewController {
public:
    // Closes the popup when clicked; set in the template, may be absent.
    Button* _closeButton = nullptr;

    [[nodiscard]] Task<DialogResult> WaitForPopAsync();

protected:
    void OnCreated() override;
    void OnTeardown() override;
    void OnPush(Parameters& parameters) override;
    void OnPopComplete() override;
    void SetResult(DialogResult endCode) { _endCode = endCode; }
    // Pops this popup without waiting.
    virtual void OnClickClose();

private:
    std::optional<DialogResult> _endCode;
    std::unique_ptr<CompletionSource<DialogResult>> _promise;
};

// SystemDialogController: a popup on the system layer, closed through the system stack.
class SystemDialogController : public PopupController {
protected:
    void OnClickClose() override;
};

// DialogController: a plain view that is neither page nor popup.
class DialogController : public ViewController {};

} // namespace brindo
