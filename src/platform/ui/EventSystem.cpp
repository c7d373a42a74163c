/*
 * Turns input into calls on interface components, once per update phase: touches first, then the
 * hovering mouse, then navigation keys. A record per finger id lives in _pointers from press to
 * release; Press fills it, Move starts and feeds a drag from it, and Release sends the closing
 * events and clears it. These steps and the hover share EnterAndExit, which keeps the chain of
 * entered objects. Presses, focus moves and submits meet in _selected, a handle that can turn null
 * between frames, so it is read again at each use.
 */
#include "platform/ui/EventSystem.h"

#include "platform/engine/SceneChanges.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

#include <algorithm>
#include <cmath>

namespace brindo {
namespace {

EventSystem* g_current = nullptr;

// Control centres this many pixels apart in height share a row of the reading order.
constexpr float ROW_TOLERANCE = 8;

bool IsAncestorOrSelf(const GameObject* ancestor, const GameObject* object)
{
    for (; object != nullptr; object = object->parent()) {
        if (object == ancestor) return true;
    }
    return false;
}

// Climbs from a and returns the first object that also holds b, so the result is their deepest
// shared ancestor, or null when they stand in separate trees.
GameObject* CommonRoot(GameObject* a, GameObject* b)
{
    for (GameObject* candidate = a; candidate != nullptr; candidate = candidate->parent()) {
        if (IsAncestorOrSelf(candidate, b)) return candidate;
    }
    return nullptr;
}

// Whether a touch at the point lands on the graphic where it is drawn.
bool Hits(Graphic& graphic, const ElementState& state, Vector2 point)
{
    // The flags come first, so the graphic's own Raycast runs only for one that could take the
    // touch.
    return graphic.raycastTarget && state.blocksRaycasts && state.Shows(point) && graphic.Raycast(point);
}

bool ShouldStartDrag(const PointerEventData& pointer, int threshold)
{
    if (!pointer.useDragThreshold) return true;
    const Vector2 moved = pointer.position - pointer.pressPosition;
    // Both sides are squared to spare the root: with a threshold of 10, a move of (6, 8) gives 36
    // + 64 = 100 and starts the drag. The distance counts from the press, so slow movement adds up
    // over frames.
    return moved.x * moved.x + moved.y * moved.y >= static_cast<float>(threshold * threshold);
}

} // namespace

// The initializer list saves the current instance in _previous before the body replaces it.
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
    // Touches go first, so a press has already changed the selection when the keys of the same
    // frame act on it.
    Process(_engine.input().touches());
    ProcessHover();
    if (sendNavigationEvents) ProcessNavigationKeys();
}

void EventSystem::ProcessNavigationKeys()
{
    const InputState& input = _engine.input();
    static constexpr struct {
        KeyCode key;
        FocusMove move;
    } ARROWS[] = {{KeyCode::UpArrow, FocusMove::Up},
                  {KeyCode::DownArrow, FocusMove::Down},
                  {KeyCode::LeftArrow, FocusMove::Left},
                  {KeyCode::RightArrow, FocusMove::Right}};
    if (input.GetKeyDown(KeyCode::Tab)) MoveFocus(input.GetKey(KeyCode::Shift) ? FocusMove::Previous : FocusMove::Next);
    for (const auto& arrow : ARROWS) {
        if (input.GetKeyDown(arrow.key)) MoveFocus(arrow.move);
    }
    // Submit comes after the focus moves, so Tab and Enter in one frame submit the newly focused
    // control.
    if (input.GetKeyDown(KeyCode::Return) || input.GetKeyDown(KeyCode::Space)) Submit();
}

// The mouse over the window with no button down enters and leaves controls
// as a touch would, so they show their highlighted state; a press takes over.
void EventSystem::ProcessHover()
{
    const std::optional<Vector2>& hover = _engine.input().hover();
    const auto& touches = _engine.input().touches();
    // Finger id 0 stands for the pressed mouse here; while it is down, the touch path alone enters
    // and leaves elements for it.
    const bool mouseDown = std::any_of(touches.begin(), touches.end(), [](const Touch& touch) { return touch.fingerId == 0; });
    GameObject* over = nullptr;
    if (hover && !mouseDown && sendPointerEvents) {
        _hover.position = *hover;
        over = HoverTarget(*hover);
    }
    _hover.pointerId = -1;
    // A null target is passed on too: it makes whatever the mouse had entered receive its exit.
    EnterAndExit(_hover, over);
}

// A still mouse over a scene where nothing moved, showed, hid or changed
// what catches touches is over the same element: the raycast is spared.
GameObject* EventSystem::HoverTarget(Vector2 point)
{
    const std::uint64_t changes = SceneChanges::Count();
    // A miss is remembered as well, as a null handle, so a mouse resting over empty space costs no
    // raycast either.
    if (_hoverRaycast && _hoverRaycast->point == point && _hoverRaycast->changes == changes) {
        return _hoverRaycast->over.Get();
    }
    _hoverRaycast = HoverRaycast{point, changes, RaycastTopmost(point)};
    return _hoverRaycast->over.Get();
}

std::vector<GameObject*> EventSystem::FocusCandidates() const
{
    std::vector<std::pair<Vector2, GameObject*>> found;
    for (Selectable* control : Selectable::AllActive()) {
        GameObject& object = control->gameObject();
        // IsReachable casts a ray for each interactable control, so building this list is costly;
        // it is done on a focus move, not every frame.
        if (!control->IsInteractable() || !IsReachable(object)) continue;
        // The static_cast relies on IsReachable, which has already turned away objects without a
        // RectTransform.
        found.emplace_back(static_cast<const RectTransform&>(object.transform()).WorldRect().Center(), &object);
    }
    // Reading order: rows of controls from the top down, each left to right.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        if (std::abs(a.first.y - b.first.y) > ROW_TOLERANCE) return a.first.y > b.first.y;
        return a.first.x < b.first.x;
    });
    std::vector<GameObject*> controls;
    for (const auto& entry : found) controls.push_back(entry.second);
    return controls;
}

bool EventSystem::MovedWithin(GameObject& focused, FocusMove move)
{
    if (move == FocusMove::Next || move == FocusMove::Previous) return false;
    // Next and Previous have returned above, so the last arm can only mean Right.
    const MoveDirection direction = move == FocusMove::Up     ? MoveDirection::Up
                                    : move == FocusMove::Down ? MoveDirection::Down
                                    : move == FocusMove::Left ? MoveDirection::Left
                                                              : MoveDirection::Right;
    bool taken = false;
    // The call stands left of the || on purpose: with taken first, a handler that took the arrow
    // would keep the later ones from being called.
    ExecuteEvents::ForEachHandler<IMoveHandler>(&focused, [&](IMoveHandler& handler) { taken = handler.OnMove(direction) || taken; });
    return taken;
}

void EventSystem::MoveFocus(FocusMove move)
{
    const std::vector<GameObject*> controls = FocusCandidates();
    if (controls.empty()) return;
    _focusShown = true;
    GameObject* current = _selected.Get();
    const auto at = std::find(controls.begin(), controls.end(), current);
    if (at == controls.end()) {
        // Nothing is selected, or the selected object is no longer a candidate: Previous starts
        // from the end, and any other move, arrows included, from the beginning.
        _selected = move == FocusMove::Previous ? controls.back() : controls.front();
        return;
    }
    const std::size_t index = static_cast<std::size_t>(at - controls.begin());
    // An arrow the control uses itself leaves the focus where it is.
    if (MovedWithin(*current, move)) return;
    if (move == FocusMove::Next || move == FocusMove::Previous) {
        // Adding size - 1 steps back by one without an unsigned value going below zero: with 3
        // controls at index 0, (0 + 2) % 3 selects index 2.
        const std::size_t step = move == FocusMove::Next ? 1 : controls.size() - 1;
        _selected = controls[(index + step) % controls.size()];
        return;
    }
    const Vector2 direction = move == FocusMove::Up     ? Vector2{0, 1}
                              : move == FocusMove::Down ? Vector2{0, -1}
                              : move == FocusMove::Left ? Vector2{-1, 0}
                                                        : Vector2{1, 0};
    const Vector2 from = static_cast<const RectTransform&>(current->transform()).WorldRect().Center();
    GameObject* best = nullptr;
    float bestCost = 0;
    for (GameObject* control : controls) {
        const Vector2 offset = static_cast<const RectTransform&>(control->transform()).WorldRect().Center() - from;
        const float along = offset.x * direction.x + offset.y * direction.y;
        // Drops controls level with or behind the start, and the current control itself, whose
        // offset is zero.
        if (along <= 0) continue;
        // Straight ahead is nearer than the same distance to the side.
        const float aside = std::abs(offset.x * direction.y - offset.y * direction.x);
        // A control 100 ahead and 30 to the side costs 160, so one 150 straight ahead is chosen
        // over it.
        const float cost = along + 2 * aside;
        // The strict comparison gives a tie to the control that comes first in reading order.
        if (best == nullptr || cost < bestCost) {
            best = control;
            bestCost = cost;
        }
    }
    // With no control in that direction the selection stays; arrows do not wrap round as Tab does.
    if (best != nullptr) _selected = best;
}

void EventSystem::Submit()
{
    // A control that touches cannot reach now (under a view in transition, say) takes no submit either.
    GameObject* selected = _selected.Get();
    // No ray is cast here, unlike in SubmitIfReachable: a selected control that is merely covered
    // still takes the submit.
    if (selected == nullptr || !CanvasGroup::AllowsRaycasts(*selected)) return;
    ExecuteEvents::Execute<ISubmitHandler>(selected, &ISubmitHandler::OnSubmit);
}

bool EventSystem::IsReachable(const GameObject& control) const
{
    const auto* rect = dynamic_cast<const RectTransform*>(&control.transform());
    if (rect == nullptr || !control.activeInHierarchy()) return false;
    GameObject* hit = RaycastTopmost(rect->WorldRect().Center());
    // The hit is often a child such as a label, so its nearest press handler is compared, not the
    // hit itself. A child at the centre that handles presses makes the control unreachable.
    return hit != nullptr && ExecuteEvents::GetEventHandler<IPointerDownHandler>(hit) == &control;
}

bool EventSystem::SubmitIfReachable(GameObject& control)
{
    if (!IsReachable(control)) return false;
    ExecuteEvents::Execute<ISubmitHandler>(&control, &ISubmitHandler::OnSubmit);
    // True means that a tap could reach the control, not that a submit handler was found: the
    // result of Execute is dropped.
    return true;
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const
{
    results.clear();
    for (Canvas* canvas : Canvas::LayersInDrawingOrder()) {
        canvas->Walk([&](Graphic& graphic, const ElementState& state) {
            if (Hits(graphic, state, screenPoint)) results.push_back({&graphic.gameObject(), &graphic});
        });
    }
    // The walk meets graphics in drawing order, bottom first; callers expect the topmost first.
    std::reverse(results.begin(), results.end());
}

// The first hit walking from the top down is the topmost: the walk stops there.
GameObject* EventSystem::RaycastTopmost(Vector2 screenPoint) const
{
    const std::vector<Canvas*> layers = Canvas::LayersInDrawingOrder();
    const auto hits = [screenPoint](Graphic& graphic, const ElementState& state) { return Hits(graphic, state, screenPoint); };
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        if (Graphic* hit = (*layer)->TopmostAt(screenPoint, hits)) return &hit->gameObject();
    }
    return nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const
{
    for (const Touch& touch : _engine.input().touches()) {
        if (touch.fingerId == pointerId) return RaycastTopmost(touch.position) != nullptr;
    }
    // An id without a touch this frame gives false, even when the mouse hovers over an element.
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
        // The touch vanished without an Ended phase: its press is cancelled, so handlers get their
        // up, end of drag and exit, but no click.
        Release(it->second, nullptr, true);
        it = _pointers.erase(it);
    }
    for (const Touch& touch : frame) {
        auto [entry, isNew] = _pointers.try_emplace(touch.fingerId);
        PointerEventData& pointer = entry->second;
        pointer.pointerId = touch.fingerId;
        // Must be worked out before position is overwritten; a new record has no earlier position,
        // so its delta is zero.
        pointer.delta = isNew ? Vector2{} : touch.position - pointer.position;
        pointer.position = touch.position;
        GameObject* over = RaycastTopmost(touch.position);
        if (touch.phase == TouchPhase::Canceled) {
            if (!isNew) Release(pointer, over, true);
            _pointers.erase(touch.fingerId);
            continue;
        }
        // A second Began for a known finger means its end was missed: the old press is cancelled
        // before the new one reuses the record.
        if (touch.phase == TouchPhase::Began && !isNew) Release(pointer, over, true);
        // A finger first seen in a later phase is pressed too, so Move and Release always find a
        // filled record.
        if (touch.phase == TouchPhase::Began || isNew) {
            Press(pointer, over);
        } else {
            Move(pointer, over);
        }
        // Checked after Press or Move, so a touch that begins and ends within one frame still gets
        // its press and can click.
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
    // Reset on each press before the potential-drag handlers run; one that clears it lets the drag
    // begin without the distance test.
    pointer.useDragThreshold = true;
    pointer.pointerCurrentRaycast = over;
    EnterAndExit(pointer, over);
    _focusShown = false;
    // A press elsewhere than the selected control ends the selection; a control selects itself when pressed.
    if (ExecuteEvents::GetEventHandler<ISubmitHandler>(over) != _selected.Get()) _selected = nullptr;

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, pointer,
                                                                               &IPointerDownHandler::OnPointerDown);
    // Without a press handler the nearest click handler counts as pressed, so that Release can
    // still click it.
    if (pressed == nullptr) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    pointer.pointerPress = pressed;
    pointer.rawPointerPress = over;
    // The drag handler may be a parent of the pressed object, as with a list around its buttons.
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
        // Set after OnBeginDrag, whose handlers still see dragging as false; the same call then
        // goes on to the first OnDrag.
        pointer.dragging = true;
    }
    if (!pointer.dragging) return;
    // When the drag belongs to another object, the press gets its up event now and can no longer
    // click. On later moves pressed is null and Execute does nothing.
    if (GameObject* pressed = pointer.pointerPress.Get(); pressed != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(pressed, pointer, &IPointerUpHandler::OnPointerUp);
        pointer.eligibleForClick = false;
        pointer.pointerPress = nullptr;
        pointer.rawPointerPress = nullptr;
    }
    // The handle is read again because the handlers above may have destroyed the drag object.
    ExecuteEvents::Execute<IDragHandler>(pointer.pointerDrag.Get(), pointer, &IDragHandler::OnDrag);
}

void EventSystem::Release(PointerEventData& pointer, GameObject* over, bool canceled)
{
    pointer.pointerCurrentRaycast = over;
    GameObject* pressed = pointer.pointerPress.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, pointer, &IPointerUpHandler::OnPointerUp);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // Both ends are compared by handler, so pressing a button's label and releasing on its icon
    // still clicks the button.
    if (!canceled && pressed != nullptr && pressed == clickHandler && pointer.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(pressed, pointer, &IPointerClickHandler::OnPointerClick);
    }
    if (pointer.dragging) {
        // Sent on cancellation too, so a drag that has begun is also ended.
        ExecuteEvents::Execute<IEndDragHandler>(pointer.pointerDrag.Get(), pointer, &IEndDragHandler::OnEndDrag);
    }
    // The record is cleared only after these events, so their handlers can still read the press
    // and drag objects.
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
    // Null against null goes on: the entered object may have been destroyed while its parents in
    // hovered still await their exit.
    if (previous == entered && entered != nullptr) return;
    GameObject* common = entered != nullptr && previous != nullptr ? CommonRoot(previous, entered) : nullptr;
    const std::vector<Handle<GameObject>> hovered = pointer.hovered;
    pointer.hovered.clear();
    for (const Handle<GameObject>& handle : hovered) {
        GameObject* object = handle.Get();
        if (object == nullptr) continue;
        // Objects at or above the shared ancestor stay entered: going from one button to another
        // in a panel exits the first and enters the second, and the panel hears nothing.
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
    // The new objects go in front, which keeps the chain ordered from the innermost outwards. It
    // is complete before any enter handler runs.
    pointer.hovered.insert(pointer.hovered.begin(), added.begin(), added.end());
    for (const Handle<GameObject>& handle : added) {
        ExecuteEvents::Execute<IPointerEnterHandler>(handle.Get(), pointer, &IPointerEnterHandler::OnPointerEnter);
    }
}

} // namespace brindo
