// Button: a selectable that raises onClick when it is clicked (pressed and
// released over it without dragging away) or submitted (Enter or Space
// while it is selected) while it is interactable.
#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace brindo {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit() override;

protected:
    // Raises onClick if the button is active and interactable.
    void Press();
};

} // namespace brindo
