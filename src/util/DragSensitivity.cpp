/*
 * Turns the screen's density into a whole-pixel drag distance and hands it to the current event
 * system when the component wakes.
 */
#include "util/DragSensitivity.h"

#include "platform/render/Screen.h"
#include "platform/ui/EventSystem.h"
#include "toolkit/Log.h"

namespace brindo {

int DragSensitivity::DragThresholdFor(float dpi)
{
    // The cast drops the fraction: 160 dpi gives 31.49, so 31.
    return static_cast<int>(dpi * DRAG_CENTIMETRES / CENTIMETRES_PER_INCH);
}

void DragSensitivity::Awake()
{
    EventSystem* events = EventSystem::current();
    if (events == nullptr) {
        Log::Warning("DragSensitivity", "no event system to set the drag threshold of");
        return;
    }
    events->pixelDragThreshold = DragThresholdFor(Screen::dpi());
}

} // namespace brindo
