// PointerEventData: what the event system knows about one touch while it
// lasts: where it is and was pressed, what it is over, what it pressed and
// drags. Objects are held by handle, so a handler may destroy them.
#pragma once

#include "platform/core/Math.h"
#include "platform/engine/GameObject.h"

#include <vector>

namespace brindo {

class PointerEventData {
public:
    int pointerId = 0;
    Vector2 position;       // screen pixels, origin at the bottom left
    Vector2 delta;          // movement since the last frame
    Vector2 pressPosition;
    bool eligibleForClick = false;
    bool dragging = false;
    // A potential drag handler may turn this off to start dragging at the first movement.
    bool useDragThreshold = true;

    Handle<GameObject> pointerCurrentRaycast;  // the topmost element under the touch
    Handle<GameObject> pointerEnter;           // the element the touch entered last
    Handle<GameObject> pointerPress;           // the element that took the press (or the click)
    Handle<GameObject> rawPointerPress;        // the element under the touch when it was pressed
    Handle<GameObject> pointerDrag;            // the element that drags with the touch
    std::vector<Handle<GameObject>> hovered;   // every element the touch is inside, innermost first

    [[nodiscard]] bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
};

} // namespace brindo
