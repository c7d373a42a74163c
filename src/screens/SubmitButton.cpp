/*
 * Runs a frame-by-frame countdown that ends in a submit. Initialize refills the ring and hides the
 * button, StartTimer shows it and subscribes to the frame updates, and a press, the end of the
 * count or disabling the object disposes of that subscription. An automatic submit goes through
 * OnClick, so it raises the same event as a press.
 */
#include "screens/SubmitButton.h"

#include "platform/engine/Time.h"
#include "platform/rx/FrameObservable.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <memory>

namespace brindo {

void SubmitButton::Awake()
{
    if (button != nullptr) button->onClick.AddListener([this] { OnClick(); });
}

void SubmitButton::OnDisable() { StopTimer(); }

void SubmitButton::Initialize()
{
    if (autoSubmitTimeImage != nullptr) autoSubmitTimeImage->fillAmount = 1;
    if (ani != nullptr) ani->DORewind();
    // Out of the way (and of scripts waiting for it) until it is revealed.
    gameObject().SetActive(false);
}

void SubmitButton::StartTimer()
{
    gameObject().SetActive(true);
    if (ani != nullptr) ani->DOPlay();
    // The count lives on the heap because the frame callback outlasts this call; each start makes
    // a new one from autoSubmitTime.
    auto remaining = std::make_shared<float>(autoSubmitTime);
    _autoSubmitDisposable = FrameObservable::EveryUpdate().Subscribe([this, remaining](long) {
        if (*remaining > 0) {
            *remaining -= Time::DeltaTime();
            if (autoSubmitTimeImage != nullptr) autoSubmitTimeImage->fillAmount = *remaining / autoSubmitTime;
        }
        if (*remaining <= 0) OnTimeOver();
    });
}

void SubmitButton::StopTimer() { _autoSubmitDisposable.Dispose(); }

void SubmitButton::OnTimeOver()
{
    // Disposed before the callbacks run, so the count cannot end a second time on a later frame.
    _autoSubmitDisposable.Dispose();
    if (onTimeOver) onTimeOver();
    if (isSubmitDuringTimeOver) OnClick();
}

void SubmitButton::OnClick()
{
    _autoSubmitDisposable.Dispose();
    onSubmit.Invoke();
}

} // namespace brindo
