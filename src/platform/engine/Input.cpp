/*
 * Turns the events fed in during a frame into a state that can be read by polling. Press, Move,
 * Release and Cancel update one touch per finger, found by its id, and BeginFrame ages these
 * touches and clears the key presses of the last frame. The static Input functions forward to the
 * current engine's state, so an engine must exist when they are called.
 */
#include "platform/engine/Input.h"

#include "platform/engine/Engine.h"

#include <algorithm>
#include <cassert>

namespace brindo {

std::optional<KeyCode> KeyCodeFromName(const std::string& name)
{
    static const struct {
        const char* name;
        KeyCode key;
    } NAMES[] = {
        {"Escape", KeyCode::Escape}, {"Space", KeyCode::Space},     {"Enter", KeyCode::Return},
        {"Return", KeyCode::Return}, {"Tab", KeyCode::Tab},         {"Shift", KeyCode::Shift},
        {"Up", KeyCode::UpArrow},    {"Down", KeyCode::DownArrow},  {"Left", KeyCode::LeftArrow},
        {"Right", KeyCode::RightArrow}, {"1", KeyCode::Alpha1},     {"2", KeyCode::Alpha2},
        {"3", KeyCode::Alpha3},      {"4", KeyCode::Alpha4},        {"5", KeyCode::Alpha5},
    };
    for (const auto& entry : NAMES) {
        // The match is exact and case-sensitive: "space" gives nullopt, while "Enter" and "Return"
        // both give Return.
        if (name == entry.name) return entry.key;
    }
    return std::nullopt;
}

// Must run before the new frame's events are fed in, or it would wipe them. _held is left alone,
// as a key stays held until KeyUp.
void InputState::BeginFrame()
{
    std::erase_if(_touches, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    std::fill(std::begin(_down), std::end(_down), false);
}

bool InputState::AnyKeyDown() const { return std::any_of(std::begin(_down), std::end(_down), [](bool down) { return down; }); }

Touch* InputState::FindTouch(int fingerId)
{
    auto found = std::find_if(_touches.begin(), _touches.end(),
                              [fingerId](const Touch& touch) { return touch.fingerId == fingerId; });
    return found == _touches.end() ? nullptr : &*found;
}

void InputState::Press(int fingerId, Vector2 position)
{
    // A finger that is still listed, for instance one released earlier in the same frame, starts
    // over in its old slot, so an id never appears twice.
    if (Touch* touch = FindTouch(fingerId)) {
        *touch = {fingerId, position, {}, TouchPhase::Began};
        return;
    }
    _touches.push_back({fingerId, position, {}, TouchPhase::Began});
}

void InputState::Move(int fingerId, Vector2 position)
{
    Touch* touch = FindTouch(fingerId);
    if (touch == nullptr) return;
    // Adds up over the frame: moves from x 10 to 13 and then to 18 leave a delta of 8.
    touch->deltaPosition += position - touch->position;
    touch->position = position;
    // A new touch that moves in its first frame still reads as Began, so the press is not lost.
    if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
}

void InputState::Release(int fingerId, Vector2 position)
{
    Touch* touch = FindTouch(fingerId);
    if (touch == nullptr) return;
    touch->deltaPosition += position - touch->position;
    touch->position = position;
    // The touch stays in the list until the next BeginFrame, so this frame can still read the
    // release.
    touch->phase = TouchPhase::Ended;
}

void InputState::Cancel(int fingerId)
{
    if (Touch* touch = FindTouch(fingerId)) touch->phase = TouchPhase::Canceled;
}

void InputState::KeyDown(KeyCode key)
{
    _down[static_cast<int>(key)] = true;
    _held[static_cast<int>(key)] = true;
}

// Leaves _down set, so a key pressed and released within one frame still shows in GetKeyDown.
void InputState::KeyUp(KeyCode key) { _held[static_cast<int>(key)] = false; }

int Input::TouchCount() { return static_cast<int>(Touches().size()); }

// The reference points into the touch list, so don't keep it across frames or new presses.
const Touch& Input::GetTouch(int index)
{
    const auto& touches = Touches();
    assert(index >= 0 && index < static_cast<int>(touches.size()) && "touch index out of range");
    return touches[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::Touches() { return Engine::Current().input().touches(); }
bool Input::GetKeyDown(KeyCode key) { return Engine::Current().input().GetKeyDown(key); }
bool Input::AnyKeyDown() { return Engine::Current().input().AnyKeyDown(); }
bool Input::GetKey(KeyCode key) { return Engine::Current().input().GetKey(key); }

} // namespace brindo
