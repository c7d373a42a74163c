/*
 * Answers touch questions straight from the platform's current touch list, storing nothing between
 * calls, so the answers change as that list does.
 */
#include "util/InputHelper.h"

#include "platform/engine/Input.h"
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <cstddef>

namespace brindo {
namespace {

bool FirstTouchIs(TouchPhase phase)
{
    // The count is checked first because touch 0 exists only when there is a touch; without one,
    // every phase question is false.
    return Input::TouchCount() > 0 && Input::GetTouch(0).phase == phase;
}

// How many of the current touches fit into `capacity` slots.
std::size_t Fitting(std::size_t capacity) { return std::min(capacity, Input::Touches().size()); }

} // namespace

bool InputHelper::GetDown() { return FirstTouchIs(TouchPhase::Began); }

bool InputHelper::GetUp() { return FirstTouchIs(TouchPhase::Ended); }

// Began and Ended are left out, so this is false while GetDown or GetUp is true.
bool InputHelper::GetPress() { return FirstTouchIs(TouchPhase::Moved) || FirstTouchIs(TouchPhase::Stationary); }

bool InputHelper::IsInput() { return Input::TouchCount() > 0; }

bool InputHelper::IsCancel() { return FirstTouchIs(TouchPhase::Canceled); }

Vector2 InputHelper::GetPosition() { return IsInput() ? Input::GetTouch(0).position : Vector2::Zero(); }

int InputHelper::GetPositions(std::span<Vector2> positions)
{
    // With five touches and room for two, the first two are written; with room to spare, the
    // remaining slots keep their old contents.
    const std::size_t count = Fitting(positions.size());
    for (std::size_t i = 0; i < count; ++i) positions[i] = Input::Touches()[i].position;
    return static_cast<int>(count);
}

int InputHelper::GetTouches(std::span<InputTouch> touches)
{
    const std::size_t count = Fitting(touches.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Touch& touch = Input::Touches()[i];
        touches[i] = {touch.fingerId, touch.phase, touch.position};
    }
    return static_cast<int>(count);
}

bool InputHelper::IsPointerOverUIElement(const EventSystem& eventSystem)
{
    return eventSystem.IsPointerOverGameObject(0);
}

} // namespace brindo
