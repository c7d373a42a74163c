// EventSystem: turns the frame's touches into pointer events on interface
// elements. Each touch hits the topmost raycast target under it (across
// canvases by sorting order, within a canvas by drawing order); a press
// goes to the nearest handler at or above it, a release over the same
// element clicks it, enter and exit follow the touch while it is down, and
// a drag begins once the touch has moved pixelDragThreshold pixels from
// where it was pressed (a drag that begins elsewhere than the press
// releases the press, so scrolling a list does not click its buttons).
// A pressed control becomes the selected element; Enter or Space submits
// it (a button clicks, a toggle flips). Tab (Shift+Tab backwards) and the
// arrows move the selection as a keyboard focus over the controls a tap
// could reach now: Tab in reading order (top to bottom, left to right), an
// arrow to the nearest control that way (unless the focused control takes
// the arrow: a slider steps its value along its axis). The mouse hovering over a control
// in a window enters it as a touch would (its highlighted state). It runs in
// the update phase of every frame while it lives.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/ui/PointerEventData.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace brindo {

class Graphic;

enum class FocusMove { Next, Previous, Up, Down, Left, Right };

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
    // While off, Enter, Space, Tab and the arrows submit and move nothing.
    bool sendNavigationEvents = true;

    void OnFrame(FramePhase phase) override;
    // Dispatches the events of these touches (the update phase does it with the frame's touches).
    void Process(const std::vector<Touch>& touches);

    // The element that Enter and Space submit (the control pressed last), or null.
    [[nodiscard]] GameObject* currentSelectedGameObject() const { return _selected.Get(); }
    void SetSelectedGameObject(GameObject* selected) { _selected = selected; }
    // The selection came from the keyboard (Tab or an arrow) and no touch has pressed since: it is shown.
    [[nodiscard]] bool IsFocusShown() const { return _focusShown && _selected.Get() != nullptr; }
    // Moves the keyboard focus (Tab and the arrows do it in the update phase).
    void MoveFocus(FocusMove move);
    // Sends a submit to the selected element (Enter or Space does it in the update phase),
    // unless a canvas group above it lets no touches through.
    void Submit();
    // Whether a tap on the centre of the control would reach it now: it takes
    // the press of the topmost target there (nothing covers it).
    [[nodiscard]] bool IsReachable(const GameObject& control) const;
    // Submits the control as a tap on it would press it; false (and nothing
    // sent) when a tap could not reach it.
    bool SubmitIfReachable(GameObject& control);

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
    void ProcessHover();
    // The topmost target under the hovering mouse (the last answer while neither it nor the scene changed).
    [[nodiscard]] GameObject* HoverTarget(Vector2 point);
    void ProcessNavigationKeys();
    // The focused control took the arrow itself (a slider steps its value).
    static bool MovedWithin(GameObject& focused, FocusMove move);
    // The controls a tap could reach now, in reading order.
    [[nodiscard]] std::vector<GameObject*> FocusCandidates() const;

    Engine& _engine;
    EventSystem* _previous = nullptr;
    std::map<int, PointerEventData> _pointers;
    Handle<GameObject> _selected;
    bool _focusShown = false;
    PointerEventData _hover;
    struct HoverRaycast {
        Vector2 point;
        std::uint64_t changes = 0;  // SceneChanges::Count() when it was cast
        Handle<GameObject> over;
    };
    std::optional<HoverRaycast> _hoverRaycast;
};

} // namespace brindo
