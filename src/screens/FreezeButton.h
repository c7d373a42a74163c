// FreezeButton: a button that can ignore further presses for a while after
// it fired (in real time, so a paused game does not lengthen the freeze),
// grow while it is held, and fire on the full click, on the press or on the
// release. Its colour tint reaches every graphic below the target graphic.
#pragma once

#include "platform/core/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"

#include <vector>

namespace brindo {

class Graphic;
class Tween;

class FreezeButton : public Button {
public:
    enum class PointOfCall { Click = 0, Down = 1, Up = 2 };

    bool scaleEnable = false;
    Vector3 scaleToValue{1.2f, 1.2f, 1};
    float scaleDuration = 0.1f;
    bool freezeEnable = true;
    // Seconds of unscaled time during which presses are ignored.
    float freezeDuration = 0.5f;
    PointOfCall pointOfCall = PointOfCall::Click;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    // A keyboard or controller submit.
    void OnSubmit();

    [[nodiscard]] bool IsFrozen() const { return _froze; }
    // The target graphic and every graphic below it, collected on first use.
    [[nodiscard]] const std::vector<Graphic*>& Graphics();

protected:
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    void StartFreeze();
    Task<> CoFreeze();
    void KillScaleTween();

    Vector3 _originalScale{1, 1, 1};
    bool _froze = false;
    bool _downed = false;
    bool _graphicsCollected = false;
    std::vector<Graphic*> m_graphics;
    Handle<Tween> _scaleTween;
};

} // namespace brindo
