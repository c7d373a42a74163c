// EventTrigger: callbacks by pointer event type on one object, for code
// that wants a press or a drag without writing a component:
//
//   trigger.Get(EventTriggerType::PointerDown).AddListener([](PointerEventData&) { ... });
#pragma once

#include "platform/ui/UIBehaviour.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/UIEvent.h"

#include <vector>

namespace brindo {

enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    InitializePotentialDrag,
    BeginDrag,
    Drag,
    EndDrag,
};

class EventTrigger : public UIBehaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    struct Entry {
        EventTriggerType eventID;
        UIEvent<PointerEventData&> callback;
    };

    std::vector<Entry> triggers;

    // The callbacks of this event type; an entry is added when there is none.
    UIEvent<PointerEventData&>& Get(EventTriggerType type);

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

private:
    void Raise(EventTriggerType type, PointerEventData& eventData) const;
};

} // namespace brindo
