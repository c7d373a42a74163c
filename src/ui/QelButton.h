// QelButton: a button that grows while it is pressed and ignores presses
// for a cool-down after it clicked. The cool-down counts unscaled time, so
// it also runs out while the game is paused. cooldownPoint chooses what
// clicks: the full click (Click), the press (Down: always cools down) or the
// release (Up: with scaling, once the button has shrunk back, without a
// cool-down). A press that starts a cool-down is still released (its scale
// and pressed look go back) without a click.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Task.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "ui/PressScale.h"

namespace brindo {

enum class CooldownPoint { Click = 0, Down = 1, Up = 2 };

class QelButton : public Button {
public:
    bool scaleEnable = true;
    Vector3 scaleToValue{1.2f, 1.2f, 1};
    float scaleDuration = 0.1f;
    bool cooldownEnable = true;
    // Seconds of unscaled time during which presses, releases, clicks and submits are ignored.
    float cooldownDuration = 0.5f;
    CooldownPoint cooldownPoint = CooldownPoint::Click;

    [[nodiscard]] bool IsCoolingDown() const { return _coolDowned; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit() override;

private:
    void StartCooldown();
    Task<> CoCooldown();
    void ScaleBack();

    PressScale _scale;
    bool _coolDowned = false;
    bool _buttonDowned = false;
};

} // namespace brindo
