/*
 * Drains SDL's queue and sends each event on to the engine, the display or the input state. Mouse
 * and finger events both end as Press, Move and Release calls with a touch number and a screen
 * position. The _fingers map carries a finger's number from its down event to its up event. Keys
 * go through KeyOf first, and those it does not know are dropped.
 */
#include "platform/input/InputPump.h"

#include "platform/render/Display.h"
#include "platform/render/Screen.h"

#include <optional>
#include <set>

namespace brindo {
namespace {

// Finger numbers start one above this, so a finger never shares the mouse's touch.
constexpr int MOUSE_TOUCH = 0;

// Matches the key code of the keyboard layout, not the physical position of the key.
std::optional<KeyCode> KeyOf(const SDL_Keysym& key)
{
    switch (key.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_BACKQUOTE: return KeyCode::BackQuote;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return KeyCode::Shift;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_1:
    case SDLK_KP_1: return KeyCode::Alpha1;
    case SDLK_2:
    case SDLK_KP_2: return KeyCode::Alpha2;
    case SDLK_3:
    case SDLK_KP_3: return KeyCode::Alpha3;
    case SDLK_4:
    case SDLK_KP_4: return KeyCode::Alpha4;
    case SDLK_5:
    case SDLK_KP_5: return KeyCode::Alpha5;
    default: return std::nullopt;
    }
}

} // namespace

InputPump::InputPump(Display& display, Engine& engine) : _display(display), _engine(engine) {}

void InputPump::Poll()
{
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Handle(event);
}

void InputPump::Handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: _engine.Quit(); break;
    case SDL_WINDOWEVENT:
        // SDL sends SIZE_CHANGED for resizes by the user and by the program alike, while RESIZED
        // would miss the latter.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) _display.RefreshSize();
        if (event.window.event == SDL_WINDOWEVENT_LEAVE) _engine.input().ClearHover();
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED) _display.InvalidateFrame();
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: HandleMouse(event); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: HandleFinger(event); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: HandleKey(event.key); break;
    default: break;
    }
}

void InputPump::HandleMouse(const SDL_Event& event)
{
    InputState& input = _engine.input();
    if (event.type == SDL_MOUSEMOTION) {
        // SDL also reports touches as made-up mouse events under this id; without the check one
        // finger would act as touch 0 too.
        if (event.motion.which == SDL_TOUCH_MOUSEID) return;
        const Vector2 position =
            _display.WindowToScreen({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
        // The state holds the buttons that are down, so moving with only the right button held
        // still hovers.
        if ((event.motion.state & SDL_BUTTON_LMASK) == 0) {
            input.Hover(position);
        } else {
            input.Move(MOUSE_TOUCH, position);
        }
        return;
    }
    const SDL_MouseButtonEvent& button = event.button;
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
    const Vector2 position = _display.WindowToScreen({static_cast<float>(button.x), static_cast<float>(button.y)});
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        input.Press(MOUSE_TOUCH, position);
    } else {
        input.Release(MOUSE_TOUCH, position);
    }
}

Vector2 InputPump::FingerPosition(const SDL_TouchFingerEvent& finger) const
{
    const Vector2 size = Screen::size();
    // SDL gives finger positions as fractions from the top left, so y is flipped: on a 1000 by 500
    // screen, (0.25, 0.2) becomes (250, 400).
    return {finger.x * size.x, (1 - finger.y) * size.y};
}

void InputPump::HandleFinger(const SDL_Event& event)
{
    InputState& input = _engine.input();
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (event.type == SDL_FINGERDOWN) {
        std::set<int> used;
        for (const auto& entry : _fingers) used.insert(entry.second);
        // Takes the lowest free number: with 1 and 3 in use, the new finger gets 2.
        int id = MOUSE_TOUCH + 1;
        while (used.contains(id)) ++id;
        _fingers[finger.fingerId] = id;
        input.Press(id, FingerPosition(finger));
        return;
    }
    auto found = _fingers.find(finger.fingerId);
    // A finger whose press was not seen here has no number, so its events are dropped.
    if (found == _fingers.end()) return;
    if (event.type == SDL_FINGERMOTION) {
        input.Move(found->second, FingerPosition(finger));
        return;
    }
    input.Release(found->second, FingerPosition(finger));
    // Erased only after the release has used the number, which the next finger may then take.
    _fingers.erase(found);
}

void InputPump::HandleKey(const SDL_KeyboardEvent& event)
{
    const std::optional<KeyCode> key = KeyOf(event.keysym);
    if (!key) return;
    if (event.type == SDL_KEYUP) {
        _engine.input().KeyUp(*key);
    } else if (event.repeat == 0) {
        _engine.input().KeyDown(*key);
    }
}

} // namespace brindo
