// SubmitButton: the result popup's way back to the tournament platform. Once
// revealed it counts down (a ring that empties over autoSubmitTime seconds
// of game time) and submits by itself when the count ends, unless the
// player pressed it first.
#pragma once

#include "platform/engine/Component.h"
#include "platform/rx/Subscription.h"
#include "platform/ui/UIEvent.h"

#include <functional>

namespace brindo {

class Button;
class Image;
class TweenAnimation;

class SubmitButton : public Component {
public:
    // Reveals the button: rewound by Initialize, played by StartTimer (set in the scene).
    TweenAnimation* ani = nullptr;
    Button* button = nullptr;
    // The countdown ring, fill 1 → 0 (set in the scene).
    Image* autoSubmitTimeImage = nullptr;
    float autoSubmitTime = 15;
    UIEvent<> onSubmit;
    bool isSubmitDuringTimeOver = true;
    std::function<void()> onTimeOver;

    void Awake() override;
    void OnDisable() override;

    // Full ring, button hidden (its object inactive).
    void Initialize();
    // Shows and reveals the button and starts the countdown.
    void StartTimer();
    void StopTimer();
    void OnTimeOver();
    // Ends the countdown and raises onSubmit.
    void OnClick();

private:
    Subscription _autoSubmitDisposable;
};

} // namespace brindo
