#include "platform/ui/EventSystem.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Graphic.h"

#include <algorithm>

namespace brindo {
namespace {

EventSystem* g_current = nullptr;

bool Contains(const std::optional<Rect>& clip, Vector2 point)
{
    return !clip || (point.x >= clip->x && point.x <= clip->XMax() && point.y >= clip->y && point.y <= clip->YMax());
}

bool IsAncestorOrSelf(const GameObject* ancestor, const GameObject* object)
{
    for (; object != nullptr; object = object->parent()) {
        if (object == ancestor) return true;
    }
    return false;
}

GameObject* CommonRoot(GameObject* a, GameObject* b)
{
    for (GameObject* candidate = a; candidate != nullptr; candidate = candidate->parent()) {
        if (IsAncestorOrSelf(candidate, b)) return candidate;
    }
    return nullptr;
}

bool ShouldStartDrag(const PointerEventData& pointer, int threshold)
{
    if (!pointer.useDragThreshold) return true;
    const Vector2 moved = pointer.position - pointer.pressPosition;
    return moved.x * moved.x + moved.y * moved.y >= static_cast<float>(threshold * threshold);
}

} // namespace

EventSystem::EventSystem(Engine& engine) : _engine(engine), _previous(g_current)
{
    _engine.AddSystem(*this);
    g_current = this;
}

EventSystem::~EventSystem()
{
    _engine.RemoveSystem(*this);
    if (g_current == this) g_current = _previous;
}

EventSystem* EventSystem::current() { return g_current; }

void EventSystem::OnFrame(FramePhase phase)
{
    if (phase != FramePhase::Update) return;
    Process(_engine.input().touches());
    const InputState& input = _engine.input();
    if (sendNavigationEvents && (input.GetKeyDown(KeyCode::Return) || input.GetKeyDown(KeyCode::Space))) Submit();
}

void EventSystem::Submit()
{
    // A control that touches cannot reach now (under a view in transition, say) takes no submit either.
    GameObject* selected = _selected.Get();
    if (selected == nullptr || !CanvasGroup::AllowsRaycasts(*selected)) return;
    ExecuteEvents::Execute<ISubmitHandler>(selected, &ISubmitHandler::OnSubmit);
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const
{
    results.clear();
    for (Canvas* canvas : Canvas::LayersInDrawingOrder()) {
        canvas->Walk([&](Graphic& graphic, const ElementState& state) {
            if (!graphic.raycastTarget || !state.blocksRaycasts || !Contains(state.clip, screenPoint)) return;
            if (graphic.Raycast(screenPoint)) results.push_back({&graphic.gameObject(), &graphic});
        });
    }
    std::reverse(results.begin(), results.end());
}

GameObject* EventSystem::RaycastTopmost(Vector2 screenPoint) const
{
    std::vector<RaycastResult> results;
    RaycastAll(screenPoint, results);
    return results.empty() ? nullptr : results.front().gameObject.Get();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const
{
    for (const Touch& touch : _engine.input().touches()) {
        if (touch.fingerId == pointerId) return RaycastTopmost(touch.position) != nullptr;
    }
    return false;
}

void EventSystem::Process(const std::vector<Touch>& touches)
{
    if (!sendPointerEvents) {
        CancelAll();
        return;
    }
    const std::vector<Touch> frame = touches;  // handlers may feed input
    for (auto it = _pointers.begin(); it != _pointers.end();) {
        const bool stillDown = std::any_of(frame.begin(), frame.end(),
                                           [&](const Touch& touch) { return touch.fingerId == it->first; });
        if (stillDown) {
            ++it;
            continue;
        }
        Release(it->second, nullptr, true);
        it = _pointers.erase(it);
    }
    for (const Touch& touch : frame) {
        auto [entry, isNew] = _pointers.try_emplace(touch.fingerId);
        PointerEventData& pointer = entry->second;
        pointer.pointerId = touch.fingerId;
        pointer.delta = isNew ? Vector2{} : touch.position - pointer.position;
        pointer.position = touch.position;
        GameObject* over = RaycastTopmost(touch.position);
        if (touch.phase == TouchPhase::Canceled) {
            if (!isNew) Release(pointer, over, true);
            _pointers.erase(touch.fingerId);
            continue;
        }
        if (touch.phase == TouchPhase::Began && !isNew) Release(pointer, over, true);
        if (touch.phase == TouchPhase::Began || isNew) {
            Press(pointer, over);
        } else {
            Move(pointer, over);
        }
        if (touch.phase == TouchPhase::Ended) {
            Release(pointer, over, false);
            _pointers.erase(touch.fingerId);
        }
    }
}

void EventSystem::CancelAll()
{
    for (auto& [id, pointer] : _pointers) Release(pointer, nullptr, true);
    _pointers.clear();
}

void EventSystem::Press(PointerEventData& pointer, GameObject* over)
{
    pointer.delta = {};
    pointer.pressPosition = pointer.position;
    pointer.eligibleForClick = true;
    pointer.dragging = false;
    pointer.useDragThreshold = true;
    pointer.pointerCurrentRaycast = over;
    EnterAndExit(pointer, over);
    // A press elsewhere than the selected control ends the selection; a control selects itself when pressed.
    if (ExecuteEvents::GetEventHandler<ISubmitHandler>(over) != _selected.Get()) _selected = nullptr;

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, pointer,
                                                                               &IPointerDownHandler::OnPointerDown);
    if (pressed == nullptr) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    pointer.pointerPress = pressed;
    pointer.rawPointerPress = over;
    pointer.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(pointer.pointerDrag.Get(), pointer,
                                                            &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::Move(PointerEventData& pointer, GameObject* over)
{
    pointer.pointerCurrentRaycast = over;
    EnterAndExit(pointer, over);
    GameObject* drag = pointer.pointerDrag.Get();
    if (drag == nullptr || !pointer.IsPointerMoving()) return;
    if (!pointer.dragging && ShouldStartDrag(pointer, pixelDragThreshold)) {
        ExecuteEvents::Execute<IBeginDragHandler>(drag, pointer, &IBeginDragHandler::OnBeginDrag);
        pointer.dragging = true;
    }
    if (!pointer.dragging) return;
    if (GameObject* pressed = pointer.pointerPress.Get(); pressed != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(pressed, pointer, &IPointerUpHandler::OnPointerUp);
        pointer.eligibleForClick = false;
        pointer.pointerPress = nullptr;
        pointer.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(pointer.pointerDrag.Get(), pointer, &IDragHandler::OnDrag);
}

void EventSystem::Release(PointerEventData& pointer, GameObject* over, bool canceled)
{
    pointer.pointerCurrentRaycast = over;
    GameObject* pressed = pointer.pointerPress.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, pointer, &IPointerUpHandler::OnPointerUp);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    if (!canceled && pressed != nullptr && pressed == clickHandler && pointer.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(pressed, pointer, &IPointerClickHandler::OnPointerClick);
    }
    if (pointer.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(pointer.pointerDrag.Get(), pointer, &IEndDragHandler::OnEndDrag);
    }
    pointer.dragging = false;
    pointer.eligibleForClick = false;
    pointer.pointerPress = nullptr;
    pointer.rawPointerPress = nullptr;
    pointer.pointerDrag = nullptr;
    EnterAndExit(pointer, nullptr);
}

void EventSystem::EnterAndExit(PointerEventData& pointer, GameObject* entered)
{
    GameObject* previous = pointer.pointerEnter.Get();
    if (previous == entered && entered != nullptr) return;
    GameObject* common = entered != nullptr && previous != nullptr ? CommonRoot(previous, entered) : nullptr;
    const std::vector<Handle<GameObject>> hovered = pointer.hovered;
    pointer.hovered.clear();
    for (const Handle<GameObject>& handle : hovered) {
        GameObject* object = handle.Get();
        if (object == nullptr) continue;
        if (common != nullptr && IsAncestorOrSelf(object, common)) {
            pointer.hovered.push_back(handle);
            continue;
        }
        ExecuteEvents::Execute<IPointerExitHandler>(object, pointer, &IPointerExitHandler::OnPointerExit);
    }
    pointer.pointerEnter = entered;
    std::vector<Handle<GameObject>> added;
    for (GameObject* object = entered; object != nullptr && object != common; object = object->parent()) {
        added.emplace_back(object);
    }
    pointer.hovered.insert(pointer.hovered.begin(), added.begin(), added.end());
    for (const Handle<GameObject>& handle : added) {
        ExecuteEvents::Execute<IPointerEnterHandler>(handle.Get(), pointer, &IPointerEnterHandler::OnPointerEnter);
    }
}

} // namespace brindo
