// ToastMessageController: a banner that shows a text for a while and hides
// itself. A new toast cuts off the one showing and restarts the timing.
#pragma once
#include "platform/core/Cancellation.h"
#include "platform/core/Math.h"
#include "platform/engine/Component.h"
#include <memory>
#include <string>

namespace brindo {

class Image;
class Text;
class ViewControllerEffector;

// A message and how long it shows.
struct ToastMessage {
    ToastMessage(std::string message, float duration) : Message(std::move(message)), Duration(duration) {}
    std::string Message;
    float Duration;
};

// Marks the object that carries the toast banner.
class ToastMessageHelper : public Component {};

class ToastMessageController : public Component {
public:
    ViewControllerEffector* contentEffector = nullptr;
    Image* contentBg = nullptr;
    Text* msgText = nullptr;
    // Seconds a toast shows when it is given a term of 0.
    float disableTerm = 2.0f;

    void Awake() override;
    void OnDestroy() override;

    // Shows the text for `term` seconds of game time (disableTerm when 0).
    void Show(const std::string& message, float term = 0);
    // As Show; completes when the toast has hidden again.
    Task<> WaitForShow(std::string message, float term = 0);
    void ForceShow();
    void ForceHide();
    void SetBgColor(Color color);
    void SetTextColor(Color color);

private:
    Task<> ShowRoutine(float term);

    std::unique_ptr<CancellationTokenSource> _cts;
    RoutineHandle _running;
};

} // namespace brindo
