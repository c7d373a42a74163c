// Input: the touches and keys of the current frame. The platform's event
// pump feeds mouse and touch events in; game code reads touches by phase.
// Escape is the back key; Tab, the arrows, Enter and Space move and press
// the keyboard focus; the digit keys 1 to 5 are the kept dice. The mouse's
// place while no button is down is the hover point (windows only).
#pragma once

#include "platform/core/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace brindo {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;     // screen pixels, origin at the bottom left
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode {
    Escape,
    BackQuote,
    Space,
    Return,
    Tab,
    Shift,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Count
};

// The key of a script's or a test's name ("Space", "Enter", "Tab", "Up", "1"...), if it is one.
[[nodiscard]] std::optional<KeyCode> KeyCodeFromName(const std::string& name);

class InputState {
public:
    // Starts a frame: ended and cancelled touches go, the others become stationary.
    void BeginFrame();

    void Press(int fingerId, Vector2 position);
    void Move(int fingerId, Vector2 position);
    void Release(int fingerId, Vector2 position);
    void Cancel(int fingerId);
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    // The mouse moved to this point with no button down; ClearHover when it leaves the window.
    void Hover(Vector2 position) { _hover = position; }
    void ClearHover() { _hover.reset(); }

    [[nodiscard]] const std::vector<Touch>& touches() const { return _touches; }
    [[nodiscard]] bool GetKeyDown(KeyCode key) const { return _down[static_cast<int>(key)]; }
    // Whether any key went down this frame.
    [[nodiscard]] bool AnyKeyDown() const;
    [[nodiscard]] bool GetKey(KeyCode key) const { return _held[static_cast<int>(key)]; }
    [[nodiscard]] const std::optional<Vector2>& hover() const { return _hover; }

private:
    Touch* FindTouch(int fingerId);

    std::vector<Touch> _touches;
    bool _down[static_cast<int>(KeyCode::Count)] = {};
    bool _held[static_cast<int>(KeyCode::Count)] = {};
    std::optional<Vector2> _hover;
};

class Input {
public:
    [[nodiscard]] static int TouchCount();
    [[nodiscard]] static const Touch& GetTouch(int index);
    [[nodiscard]] static const std::vector<Touch>& Touches();
    [[nodiscard]] static bool GetKeyDown(KeyCode key);
    [[nodiscard]] static bool AnyKeyDown();
    [[nodiscard]] static bool GetKey(KeyCode key);
};

} // namespace brindo
