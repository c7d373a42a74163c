// EventSystem: turns the frame's touches into pointer events on interface
// elements. Each touch hits the topmost raycast target under it (across
// canvases by sorting order, within a canvas by drawing order); a press
// goes to the nearest handler at or above it, a release over the same
// element clicks it, enter and exit follow the touch while it is down, and
// a drag begins once the touch has moved pixelDragThreshold pixels from
// where it was pressed (a drag that begins elsewhere than the press
// releases the press, so scrolling a list does not click its buttons).
// A pressed control becomes the selected element; Enter or Space submits
// it (a button clicks, a toggle flips). It runs in the update phase of every frame while it lives.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/ui/PointerEventData.h"

#include <map>
#include <vector>

namespace brindo {

class Graphic;

struct RaycastResult {
    Handle<GameObject> gameObject;
    Handle<Graphic> graphic;
};

class EventSystem : public FrameSystem {
public:
    static constexpr int DEFAULT_DRAG_THRESHOLD = 10;

    explicit EventSystem(Engine& engine = Engine::Current());
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;
    ~EventSystem() override;

    // The event system created last that is still alive, or null.
    [[nodiscard]] static EventSystem* current();

    int pixelDragThreshold = DEFAULT_DRAG_THRESHOLD;
    // While off, touches reach no element (touches that were down are cancelled).
    bool sendPointerEvents = true;
    // While off, Enter and Space submit nothing.
    bool sendNavigationEvents = true;

    void OnFrame(FramePhase phase) override;
    // Dispatches the events of these touches (the update phase does it with the frame's touches).
    void Process(const std::vector<Touch>& touches);

    // The element that Enter and Space submit (the control pressed last), or null.
    [[nodiscard]] GameObject* currentSelectedGameObject() const { return _selected.Get(); }
    void SetSelectedGameObject(GameObject* selected) { _selected = selected; }
    // Sends a submit to the selected element (Enter or Space does it in the update phase),
    // unless a canvas group above it lets no touches through.
    void Submit();

    // Every raycast target under a screen point, topmost first.
    void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const;
    // The topmost raycast target under a screen point, or null.
    [[nodiscard]] GameObject* RaycastTopmost(Vector2 screenPoint) const;
    // Whether the touch with this id is down over an interface element now.
    [[nodiscard]] bool IsPointerOverGameObject(int pointerId = 0) const;

private:
    void Press(PointerEventData& pointer, GameObject* over);
    void Move(PointerEventData& pointer, GameObject* over);
    void Release(PointerEventData& pointer, GameObject* over, bool canceled);
    void EnterAndExit(PointerEventData& pointer, GameObject* entered);
    void CancelAll();

    Engine& _engine;
    EventSystem* _previous = nullptr;
    std::map<int, PointerEventData> _pointers;
    Handle<GameObject> _selected;
};

} // namespace brindo
