/*
 * Keeps a list of callbacks keyed by event type; every handler method passes its event to Raise,
 * which invokes the matching entries in list order.
 */
#include "platform/ui/EventTrigger.h"

namespace brindo {

// Returns the first entry of the type. The reference points into the triggers vector, so it must
// not be kept across a call that adds an entry.
UIEvent<PointerEventData&>& EventTrigger::Get(EventTriggerType type)
{
    for (Entry& entry : triggers) {
        if (entry.eventID == type) return entry.callback;
    }
    return triggers.emplace_back(Entry{type, {}}).callback;
}

// Entries sharing a type are all invoked. The size is read on each pass, so a matching entry
// appended by a callback runs in the same raise.
void EventTrigger::Raise(EventTriggerType type, PointerEventData& eventData) const
{
    // By index: a callback may add entries, which moves them.
    for (std::size_t i = 0; i < triggers.size(); ++i) {
        if (triggers[i].eventID == type) triggers[i].callback.Invoke(eventData);
    }
}

void EventTrigger::OnPointerEnter(PointerEventData& eventData) { Raise(EventTriggerType::PointerEnter, eventData); }
void EventTrigger::OnPointerExit(PointerEventData& eventData) { Raise(EventTriggerType::PointerExit, eventData); }
void EventTrigger::OnPointerDown(PointerEventData& eventData) { Raise(EventTriggerType::PointerDown, eventData); }
void EventTrigger::OnPointerUp(PointerEventData& eventData) { Raise(EventTriggerType::PointerUp, eventData); }
void EventTrigger::OnPointerClick(PointerEventData& eventData) { Raise(EventTriggerType::PointerClick, eventData); }
void EventTrigger::OnInitializePotentialDrag(PointerEventData& eventData)
{
    Raise(EventTriggerType::InitializePotentialDrag, eventData);
}
void EventTrigger::OnBeginDrag(PointerEventData& eventData) { Raise(EventTriggerType::BeginDrag, eventData); }
void EventTrigger::OnDrag(PointerEventData& eventData) { Raise(EventTriggerType::Drag, eventData); }
void EventTrigger::OnEndDrag(PointerEventData& eventData) { Raise(EventTriggerType::EndDrag, eventData); }

} // namespace brindo
