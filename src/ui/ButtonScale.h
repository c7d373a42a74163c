// ButtonScale: grows the control on its object while it is pressed (if the
// control is interactable) and shrinks it back to its scale at creation
// when released.
#pragma once

#include "platform/core/Math.h"
#include "platform/engine/Component.h"
#include "platform/ui/EventHandlers.h"
#include "ui/PressScale.h"

namespace brindo {

class ButtonScale : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    Vector3 _scale{1.2f, 1.2f, 1};
    float _duration = 0.1f;

    void Awake() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

private:
    [[nodiscard]] bool SelectableIsInteractable() const;

    PressScale _press;
};

} // namespace brindo
